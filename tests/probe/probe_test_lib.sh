# Shared by the probe's shell tests, sourced with PROBE and DATA_DIR as $1, $2:
# a scratch folder, failure bookkeeping and a runner.
probe=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# The printable margin of the PDF files the probe writes, in points, on every
# side, as the program defines it: positions on a page are measured from it.
pdf_margin=$(awk "BEGIN { print $(sed -n 's/.*kPdfMarginPoints = \([^;]*\);.*/\1/p' \
    "$(dirname "$0")/../../src/print/print_target.h") }")

fail() {
    echo "FAIL: $*"
    failed=1
}

# run NAME EXPECTED_STATUS ARGS...: runs the probe, keeping its output in $tmp/NAME.out/.err.
run() {
    name=$1
    want=$2
    shift 2
    "$probe" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
    status=$?
    [ "$status" -eq "$want" ] || fail "$name: exit status $status, expected $want"
}
