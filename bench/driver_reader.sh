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
. "$root/bench/openprinting_server.sh"

# Each driver read once: "seconds read|not-read path".
each_driver '
    report=$tmp/report$n
    start=$(date +%s%N)
    "$reader" "$queue" >"$report"
    end=$(date +%s%N)
    status=read
    { tail -n 1 "$report" | grep -qx end && ! grep -q "^unreadable" "$report"; } || status=not-read
    echo "$(( (end - start) / 1000000 )) $status $path"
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
