#!/bin/sh
# Times a whole diagnosis against the bare open of the same project, on a
# two-storey plan with every element list at its capacity that passes the
# input check (made from the general items of tests/data/score_two_storey.zm2
# by `zumorin-probe full`), and on the same kind of plan with half of each
# list. Each time is the median of seven runs, in milliseconds:
#   open                   the open command
#   diagnosis              open, input check, score (no snow, no devices),
#                          input check, N values
#   damped diagnosis       open, input check, score in the snow case, damping
#                          reinforcement, score with the devices
#   diagnosis/open, damped/open
#   work(100%)/work(50%)   (diagnosis - open) on the full plan over the same
#                          on the half plan; 2.0 where the work grows linearly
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
"$probe" full "$root/tests/data/score_two_storey.zm2" "$tmp/half.zm2" --half
# What the runs show in message boxes goes to standard error.
QT_QPA_PLATFORM=offscreen "$probe" bench "$tmp/full.zm2" "$tmp/half.zm2" 2>"$tmp/messages" ||
    { cat "$tmp/messages" >&2; exit 1; }
