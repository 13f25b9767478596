#!/bin/sh
# Times the driver reader over every driver of Debian's openprinting-ppds,
# each on a queue of a CUPS server of the bench's own (configuration and
# spool in a temporary folder, a loopback port, as the tests start one),
# against the limit the program gives it (5 s). Prints the number of drivers,
# those the reader read (its report whole, the driver not unreadable), the
# median, the 99th percentile and the longest time in seconds, and the ten
# slowest drivers with their times.
# Not a test and not part of CI.
# Usage: bench/driver_reader.sh [BUILD_DIR] [PARALLEL_RUNS]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-2}
archive=/usr/lib/cups/driver/openprinting-ppds
[ -x "$archive" ] || { echo "openprinting-ppds is not installed" >&2; exit 1; }
. "$root/bench/cups_bench_server.sh"

# Every description, out of the package's archive at once (its own program
# unpacks the whole archive for each one it hands out).
python3 - "$archive" "$tmp/ppd" <<'EOF'
import base64, importlib.machinery, importlib.util, lzma, os, sys
loader = importlib.machinery.SourceFileLoader("archive", sys.argv[1])
archive = importlib.util.module_from_spec(importlib.util.spec_from_loader("archive", loader))
loader.exec_module(archive)
index = archive.load()
data = lzma.decompress(base64.b64decode(index.pop("ARCHIVE").encode("ascii")))
for name, (start, length, *_) in index.items():
    path = os.path.join(sys.argv[2], name.split("/", 1)[1])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data[start:start + length])
EOF

# Each driver on a queue of its own, read once: "seconds read|not-read path".
export reader tmp
find "$tmp/ppd" -type f | sort | awk '{ print NR, $0 }' | xargs -d '\n' -n 1 -P "$runs" sh -c '
    n=${0%% *}
    file=${0#* }
    queue=bench$n
    report=$tmp/report$n
    lpadmin -p "$queue" -E -v file:///dev/null -P "$file" 2>/dev/null || { echo "- not-added ${file#$tmp/ppd/}"; exit 0; }
    start=$(date +%s%N)
    "$reader" "$queue" >"$report"
    end=$(date +%s%N)
    status=read
    { tail -n 1 "$report" | grep -qx end && ! grep -q "^unreadable" "$report"; } || status=not-read
    echo "$(( (end - start) / 1000000 )) $status ${file#$tmp/ppd/}"
    lpadmin -x "$queue"
    rm -f "$report"
' >"$tmp/times"

sort -n "$tmp/times" | awk -v limit=5 '
    $2 != "not-added" { ms[n] = $1; if ($2 == "read") read++; name[n++] = substr($0, length($1 $2) + 3) }
    $2 == "not-added" { refused++ }
    END {
        printf "drivers %d (refused by the server: %d), read %d\n", n + refused, refused, read
        printf "median %.3f s, 99th percentile %.3f s, longest %.3f s (limit %d s)\n",
               ms[int(n / 2)] / 1000, ms[int(n * 0.99)] / 1000, ms[n - 1] / 1000, limit
        print "slowest:"
        for (i = n - 1; i >= 0 && i >= n - 10; i--) printf "  %.3f s  %s\n", ms[i] / 1000, name[i]
    }'
grep " not-read " "$tmp/times" | sed 's/^/not read: /' || true
