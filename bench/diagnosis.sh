#!/bin/sh
# Times a whole diagnosis against the bare open of the same project: a
# two-storey project with every element list at capacity (made from the
# general items of tests/data/score_two_storey.zm2), the open command alone
# and open + input-check command + the steps of the score and N-value
# branches (run whatever the check reports), each the median of seven runs.
# Not a test and not part of CI. Usage: bench/diagnosis.sh [BUILD_DIR]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
QT_QPA_PLATFORM=offscreen cmake --build "$build" -j4 --target zumorin-probe >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
probe="$build/tests/zumorin-probe"
"$probe" full "$root/tests/data/score_two_storey.zm2" "$tmp/full.zm2"
QT_QPA_PLATFORM=offscreen "$probe" bench "$tmp/full.zm2"
