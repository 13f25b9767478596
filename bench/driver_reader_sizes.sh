#!/bin/sh
# Times the driver reader on descriptions made to size, each on a queue of
# a CUPS server of the bench's own, against the limit the program gives it
# (5 s): the generic PDF driver with one option of 60,000 choices (the
# tests' two megabytes), and with 5,000 to 40,000 options more. CUPS's
# parser takes a time that grows with the square of the options, so the
# tests give such descriptions all the time they take, and read the reader's
# limit off a description far past it. Prints each one's size, time and
# whether it was read whole within the limit (a reader stopped there says
# the driver takes too long to read).
# Not a test and not part of CI.
# Usage: bench/driver_reader_sizes.sh [BUILD_DIR]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
. "$root/bench/cups_bench_server.sh"

python3 - "$tmp/sizes" <<'EOF'
import os, sys
os.makedirs(sys.argv[1])
head = open("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd", "rb").read()
def write(name, body):
    with open(os.path.join(sys.argv[1], name + ".ppd"), "wb") as f:
        f.write(head + body)
write("choices-60000", b'*OpenUI *MediaType/Media Type: PickOne\n*DefaultMediaType: Plain\n*MediaType Plain: ""\n' +
      b"".join(b'*MediaType Paper%d/Paper %d: ""\n' % (i, i) for i in range(1, 60000)) + b"*CloseUI: *MediaType\n")
for n in (5000, 10000, 20000, 40000):
    write("options-%05d" % n, b"".join(b'*OpenUI *Opt%d/Option %d: PickOne\n*DefaultOpt%d: A\n*Opt%d A/A: ""\n'
                                       b'*Opt%d B/B: ""\n*CloseUI: *Opt%d\n' % ((i,) * 6) for i in range(n)))
EOF

echo "description       bytes      seconds  read within 5 s"
for file in "$tmp"/sizes/*.ppd; do
    name=$(basename "$file" .ppd)
    lpadmin -p "$name" -E -v file:///dev/null -P "$file" 2>/dev/null
    start=$(date +%s%N)
    timeout 600 "$reader" "$name" >"$tmp/report" || true
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    within=no
    if [ "$ms" -le 5000 ] && tail -n 1 "$tmp/report" | grep -qx end && ! grep -q "^unreadable" "$tmp/report"; then
        within=yes
    fi
    printf "%-15s %9d  %8d.%03d  %s\n" "$name" "$(stat -c %s "$file")" $((ms / 1000)) $((ms % 1000)) "$within"
    lpadmin -x "$name"
done
