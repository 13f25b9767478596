# Sourced by the benches over Debian's openprinting-ppds: the bench server
# and reader of cups_bench_server.sh, every description of the package
# unpacked into $tmp/ppd, and each_driver to run a text over them. Wants
# $root and $build, as cups_bench_server.sh does.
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

# Runs the shell text $1 for every driver, $runs at a time, each on a queue
# of its own ($queue; $n its number, $file the description, $path its place
# in the package), taken away after; a driver the server refuses is the line
# "- not-added PATH".
each_driver() {
    export reader tmp
    find "$tmp/ppd" -type f | sort | awk '{ print NR, $0 }' | xargs -d '\n' -n 1 -P "$runs" sh -c '
        n=${1%% *}
        file=${1#* }
        path=${file#$tmp/ppd/}
        queue=bench$n
        lpadmin -p "$queue" -E -v file:///dev/null -P "$file" 2>/dev/null || { echo "- not-added $path"; exit 0; }
        eval "$0"
        lpadmin -x "$queue"
    ' "$1"
}
