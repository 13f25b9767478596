# Sourced by the benches of the driver reader, with "$root" (the tree) and
# "$build" (its build folder, configured here if it is not yet): the reader
# built there ("$reader"), a temporary folder ("$tmp", taken away at the
# end), and a CUPS server of the bench's own, its configuration and spool
# there, on a loopback port, which CUPS_SERVER names to the clients and the
# reader (stopped at the end).
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zumorin-driver-reader >/dev/null
reader="$build/src/zumorin-driver-reader"
tmp=$(mktemp -d)
chmod 755 "$tmp"
trap '[ -f "$tmp/pid" ] && kill "$(cat "$tmp/pid")"; rm -rf "$tmp"' EXIT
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
