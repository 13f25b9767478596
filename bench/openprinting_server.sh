# Sourced by the benches over Debian's openprinting-ppds: builds the driver
# reader, unpacks every description of the package into $tmp/ppd and starts
# a CUPS server of the bench's own (configuration and spool in $tmp, a
# loopback port), which CUPS_SERVER then names; the server stops and $tmp
# goes when the bench ends. Wants $root and $build (configured here where
# it is not yet, optimised).
archive=/usr/lib/cups/driver/openprinting-ppds
[ -x "$archive" ] || { echo "openprinting-ppds is not installed" >&2; exit 1; }
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zumorin-driver-reader >/dev/null
reader="$build/src/zumorin-driver-reader"
tmp=$(mktemp -d)
chmod 755 "$tmp"
trap '[ -f "$tmp/pid" ] && kill "$(cat "$tmp/pid")"; rm -rf "$tmp"' EXIT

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

# The bench's server.
port=$((40000 + $$ % 20000))
mkdir -p "$tmp/spool" "$tmp/cache" "$tmp/state" "$tmp/log" "$tmp/tmp"
cat >"$tmp/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
Browsing No
DefaultAuthType None
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$tmp/cups-files.conf" <<EOF
ServerRoot $tmp
RequestRoot $tmp/spool
CacheDir $tmp/cache
StateDir $tmp/state
TempDir $tmp/tmp
ErrorLog $tmp/log/error_log
AccessLog $tmp/log/access_log
PageLog $tmp/log/page_log
User lp
Group lp
EOF
/usr/sbin/cupsd -f -c "$tmp/cupsd.conf" -s "$tmp/cups-files.conf" >/dev/null 2>&1 &
echo $! >"$tmp/pid"
export CUPS_SERVER=127.0.0.1:$port
until lpstat -r 2>/dev/null | grep -q "scheduler is running"; do sleep 0.2; done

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
