#!/bin/sh
# Checks `zumorin-probe print` from outside: the sheets listed, named on
# standard error while their routines are not built, and its usage.
# Usage: print_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# Before any calculation the menu lists the plans: five for a one-storey
# house, eight for a two-storey one; no sheet is built yet, so each is named
# on standard error in list order and no file is written.
run one_storey 0 print "$data/check_complete.zm2" "$tmp/one" none
printf 'not built: %s\n' 一般事項・補強方針 1階柱・壁伏図 1階壁仕様伏図 1階軸組要素伏図 基礎伏図 |
    cmp -s - "$tmp/one_storey.err" || fail "one_storey: names on standard error"
[ -s "$tmp/one_storey.out" ] && fail "one_storey: a sheet printed"
[ -n "$(ls "$tmp/one")" ] && fail "one_storey: files written"

run two_storey 0 print "$data/rows_two_storey.zm2" "$tmp/two" none --dpi 300
printf 'not built: %s\n' 一般事項・補強方針 1階柱・壁伏図 1階壁仕様伏図 1階軸組要素伏図 基礎伏図 \
    2階柱・壁伏図 2階壁仕様伏図 2階軸組要素伏図 | cmp -s - "$tmp/two_storey.err" ||
    fail "two_storey: names on standard error"

# A calculation runs as calc runs it: its skipped steps come first.
run score 0 print "$data/score_one_storey.zm2" "$tmp/score" score
head -n 1 "$tmp/score.err" | grep -q '^not built: [A-Za-z]' || fail "score: skipped steps"
tail -n 1 "$tmp/score.err" | grep -qx 'not built: 基礎伏図' || fail "score: sheets after the steps"

# Checks that stop the calculation: the memo, status 1.
run fault 1 print "$data/merge_runs.zm2" "$tmp/fault" score
grep -qx '評点算定を中止します！' "$tmp/fault.out" || fail "fault: memo"

# Wrong usage.
run usage_kind 2 print "$data/check_complete.zm2" "$tmp/u" plan
run usage_args 2 print "$data/check_complete.zm2" none
run usage_dpi 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi 0
run usage_dpi_word 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi many
run usage_damping 2 print "$data/check_complete.zm2" "$tmp/u" nvalue --damping

exit $failed
