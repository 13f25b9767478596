#!/bin/sh
# Checks `zumorin-probe calc` from outside: its output, its standard error and
# its exit status on the test fixtures.
# Usage: calc_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# A clean project: no result block yet, no values, every step not built named
# once on standard error in the order of the branch. The N-value steps are
# built: their blocks are checked by nvalue_probe_test.sh.
for kind in score detail nvalue; do
    run "clean_$kind" 0 calc "$data/check_complete.zm2" "$kind"
    if [ "$kind" != nvalue ]; then
        printf '# values 2 0\n' | cmp -s - "$tmp/clean_$kind.out" || fail "clean_$kind: output"
    fi
    [ "$(sort "$tmp/clean_$kind.err" | uniq -d)" = "" ] || fail "clean_$kind: a step named twice"
    head -n 3 "$tmp/clean_$kind.err" >"$tmp/head.err"
    printf 'not built: CalcPartUnitWeights\nnot built: CalcPartAreas\nnot built: ClearRequiredStrengthGrids\n' |
        cmp -s - "$tmp/head.err" || fail "clean_$kind: first skipped steps"
done
grep -qx 'not built: CalcLimitResponse_OneStorey_Y' "$tmp/clean_score.err" || fail "clean_score: limit steps"
grep -q 'NValue' "$tmp/clean_nvalue.err" && fail "clean_nvalue: an N-value step not built"
grep -q 'FillSnowGrid' "$tmp/clean_score.err" && fail "clean_score: snow step without snow"

# A project with faults: the memo of the input-check window, exit status 1.
for fixture in merge_runs rows_two_storey; do
    run "fault_$fixture" 1 calc "$data/$fixture.zm2" score
    "$probe" check "$data/$fixture.zm2" >"$tmp/check_$fixture.out"
    cmp -s "$tmp/check_$fixture.out" "$tmp/fault_$fixture.out" || fail "fault_$fixture: memo differs from check"
done

# --damping: after the run without devices the damping command checks the
# devices; a one-storey project without any stops there.
run damping 1 calc "$data/check_complete.zm2" score --damping
printf '1階制震装置の入力が不十分です\n評点算定を中止します！\n' | cmp -s - "$tmp/damping.out" || fail "damping: memo"

# The snow case is only offered where the snow load calls for it.
run snow 1 calc "$data/check_complete.zm2" score --snow
grep -q '積雪時' "$tmp/snow.err" || fail "snow: refusal names the choice"

# Wrong usage.
run usage_kind 2 calc "$data/check_complete.zm2" plan
run usage_damping 2 calc "$data/check_complete.zm2" nvalue --damping

exit $failed
