#!/bin/sh
# Times the parse of the driver reader's report (ParseDriverReport) on
# reports of 5,000 to 80,000 options a member of a class of two
# (bench/driver_report.cpp), built with the optimiser and, where clang is
# installed, with the address and undefined-behaviour sanitizers as the
# checking build has it. The parse needs nothing but the standard library
# and the words of a sheet change, so the bench compiles those alone. Not a test and not part of CI.
# Usage: bench/driver_report.sh
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sources="$root/bench/driver_report.cpp $root/src/platform/driver_description.cpp $root/src/platform/sheet_change.cpp
         $root/src/platform/keyword_match.cpp"
${CXX:-c++} -std=c++20 -O2 -I"$root/src" $sources -o "$tmp/optimised"
echo "optimised (-O2):"
"$tmp/optimised"
if command -v clang++ >/dev/null; then
    clang++ -std=c++20 -O0 -g -fsanitize=address,undefined -fno-omit-frame-pointer -I"$root/src" $sources \
        -o "$tmp/sanitized"
    echo "sanitized (clang, Debug, -fsanitize=address,undefined):"
    "$tmp/sanitized"
fi
