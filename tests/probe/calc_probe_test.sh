#!/bin/sh
# Checks `zumorin-probe calc` from outside: its output, its standard error and
# its exit status on the test fixtures.
# Usage: calc_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# block NAME FILE: the block "# NAME ..." of a calc output with its rows.
block() { awk -v h="# $1 " 'index($0, h) == 1 { on = 1; print; next } /^# / { on = 0 } on' "$2"; }
# values FILE: the name<TAB>text lines of the values block.
values() { sed -n '/^# values /,$p' "$1" | tail -n +2; }

# expect_values NAME EXPECTED: every value of the hand-worked EXPECTED file
# stands in the output of run NAME as written there; expect NAME EXPECTED:
# every block too.
expect_values() {
    values "$2" >"$tmp/want"
    values "$tmp/$1.out" >"$tmp/got"
    [ -z "$(grep -vxF -f "$tmp/got" "$tmp/want")" ] || fail "$1: values"
}
expect() {
    for grid in $(grep '^# ' "$2" | grep -v '^# values ' | cut -d' ' -f2); do
        block "$grid" "$2" >"$tmp/want"
        block "$grid" "$tmp/$1.out" >"$tmp/got"
        cmp -s "$tmp/want" "$tmp/got" || fail "$1: block $grid"
    done
    expect_values "$1" "$2"
}

# A project that calculates: the results of the branch's steps, nothing on
# standard error. The N-value blocks are checked by nvalue_probe_test.sh.
for kind in score detail nvalue; do
    run "clean_$kind" 0 calc "$data/score_two_storey.zm2" "$kind"
    tail -n +2 "$tmp/clean_$kind.out" | grep -q '^# values 2 ' || fail "clean_$kind: values block"
    [ -s "$tmp/clean_$kind.err" ] && fail "clean_$kind: standard error"
done
grep -q '^# Fes.StringGrid56 ' "$tmp/clean_score.out" && fail "clean_score: snow step without snow"

# The hand-worked score results (tests/data/score_fixtures_worked.py): a
# two-storey house on a snow-area site without and with the snow case, and a
# one-storey house.
expect clean_score "$data/score_two_storey.expected"
run snow_score 0 calc "$data/score_two_storey.zm2" score --snow
expect snow_score "$data/score_two_storey_snow.expected"
run one_score 0 calc "$data/score_one_storey.zm2" score
expect one_score "$data/score_one_storey.expected"

# The centres, eccentricity, Fs, Fe and the score tables, worked out by
# tests/data/eccentricity_fixtures_worked.py: the two-storey fixture with
# weight rectangles of every kind and a flexible roof, and the one-storey
# fixture.
for storeys in two one; do
    run "ecc_$storeys" 0 calc "$data/eccentricity_${storeys}_storey.zm2" score
    expect "ecc_$storeys" "$data/eccentricity_${storeys}_storey.expected"
done

# The limit-strength grids 61 to 70, the edits and the kept values of the same
# runs, worked out by tests/data/limit_fixtures_worked.py from the wall rows
# and the hand-worked eccentricity and weights; no value left undefined.
for storeys in two one; do
    expect "ecc_$storeys" "$data/limit_${storeys}_storey.expected"
    grep -q '限界耐力計算' "$tmp/ecc_$storeys.err" && fail "ecc_$storeys: undefined values reported"
done

# A reinforcement plan whose heights are only ticked for the present state
# (check_complete.zm2 without the 補強後 ticks of its height rows): the input
# check names each height the plan lacks and a calculation reads (the sill
# height, 土台天, none reads), and nothing is calculated.
sed -e '179s/^1/0/;183s/^1/0/;187s/^1/0/;191s/^1/0/;195s/^1/0/;199s/^1/0/;203s/^1/0/;207s/^1/0/;211s/^1/0/' \
    "$data/check_complete.zm2" >"$tmp/no_height.zm2"
printf '%s\n' '最高の高さ（補強後）の入力がありません' '軒高（補強後）の入力がありません' \
    '1F階高（補強後）の入力がありません' \
    '１階妻壁勾配（補強後）の入力がありません' '１階屋根軒の出（補強後）の入力がありません' \
    '評点算定を中止します！' >"$tmp/no_height.want"
run no_height 1 calc "$tmp/no_height.zm2" score
cmp -s "$tmp/no_height.want" "$tmp/no_height.out" || fail "no_height: memo"

# A project with faults: the memo of the input-check window, exit status 1.
for fixture in merge_runs rows_two_storey; do
    run "fault_$fixture" 1 calc "$data/$fixture.zm2" score
    "$probe" check "$data/$fixture.zm2" >"$tmp/check_$fixture.out"
    cmp -s "$tmp/check_$fixture.out" "$tmp/fault_$fixture.out" || fail "fault_$fixture: memo differs from check"
done

# --damping: after the run without devices the damping command checks the
# devices and the branch with devices runs (its wall rows carry the device,
# so only the line totals differ from the run without); a run that stops
# before it never reaches the damping command.
run damping 0 calc "$data/score_one_storey.zm2" score --damping
expect_values damping "$data/score_one_storey.expected"
run no_device 1 calc "$tmp/no_height.zm2" score --damping
cmp -s "$tmp/no_height.want" "$tmp/no_device.out" || fail "no_device: the run without devices comes first"

# The responses with damping devices, worked out by
# tests/data/damping_fixtures_worked.py: two D1 devices in 1F X, one in 1F Y,
# away from the walls, so the curves of the run with devices are those
# worked out for the run without them. The input check finds nothing
# missing; one storey: the scores without devices are emptied and no storey
# strength is kept anew. The two-storey fixture has devices on both storeys
# in both directions; its run keeps the storey strengths at 1/30 rad and
# writes the building's response rows Q1 to Ts (the rows below keep their
# names alone).
for storeys in one two; do
    "$probe" check "$data/damping_${storeys}_storey.zm2" --damping >"$tmp/damp_check.out"
    [ "$(cat "$tmp/damp_check.out")" = '入力漏れはありません。計算項目を選択！' ] || fail "damp_$storeys: check memo"
    run "damp_$storeys" 0 calc "$data/damping_${storeys}_storey.zm2" score --damping
    expect "damp_$storeys" "$data/damping_${storeys}_storey.expected"
    for grid in 63 64 65 66 67 68; do
        block "Fes.StringGrid$grid" "$data/limit_${storeys}_storey.expected" |
            awk -F '\t' -v grid="$grid" 'grid >= 67 && NR > 17 { print $1 "\t\t\t\t\t"; next } 1' >"$tmp/want"
        block "Fes.StringGrid$grid" "$tmp/damp_$storeys.out" >"$tmp/got"
        cmp -s "$tmp/want" "$tmp/got" || fail "damp_$storeys: block $grid"
    done
    grep -q '限界耐力計算' "$tmp/damp_$storeys.err" && fail "damp_$storeys: undefined values reported"
done

# A device on a wall: its row carries D1 in the run with devices, so the
# skeleton and storey curves of that run (worked out from its wall rows) add
# the device's strength to the storey strength Qs, while the building's
# damping still comes from the strengths the run without devices kept.
"$probe" check "$data/damping_wall_one_storey.zm2" --damping >"$tmp/damp_check.out"
[ "$(cat "$tmp/damp_check.out")" = '入力漏れはありません。計算項目を選択！' ] || fail "damp_wall: check memo"
run damp_wall 0 calc "$data/damping_wall_one_storey.zm2" score --damping
expect damp_wall "$data/damping_wall_one_storey.expected"

# A first-storey height of 0.50 m: no storey of a house, and 1/120 of it
# rounds to 0.00 m, so the devices' stiffness could not be formed. The input
# check names the height and its range; nothing is calculated.
run damp_low 1 calc "$data/damping_low_storey.zm2" score --damping
printf '%s\n' '1F階高（現況）の「0.5」は範囲外です（1.5～6 m）' '評点算定を中止します！' >"$tmp/want"
cmp -s "$tmp/want" "$tmp/damp_low.out" || fail "damp_low: memo"

# The snow case is only offered where the snow load calls for it.
run snow 1 calc "$data/check_complete.zm2" score --snow
grep -q '積雪時' "$tmp/snow.err" || fail "snow: refusal names the choice"

# Every fixture is read, checked and calculated for each result kind (score
# also with devices) to one of the probe's own verdicts: calculated (0) or
# stopped by the check or the calculation (1). Under the sanitized build any
# report, a leak among them, ends the probe with another status.
verdict() {
    "$probe" "$@" >/dev/null 2>"$tmp/verdict.err"
    status=$?
    [ "$status" -le 1 ] || { fail "$*: exit status $status"; cat "$tmp/verdict.err"; }
}
for fixture in "$data"/*.zm2; do
    verdict calc "$fixture" score --damping
    verdict calc "$fixture" detail
    verdict calc "$fixture" nvalue
done

# Wrong usage.
run usage_kind 2 calc "$data/check_complete.zm2" plan
run usage_damping 2 calc "$data/check_complete.zm2" nvalue --damping

exit $failed
