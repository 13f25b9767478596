#!/bin/sh
# Checks the N-value blocks of `zumorin-probe calc IN nvalue` on two fixtures
# against blocks worked out independently (tests/data/nvalue_probe_expected.py
# from the fixture's wall rows, columns and rectangles).
#
# Both fixtures are the complete one-storey project check_complete.zm2 (grid
# 940, a box of four by four modules, one gravity rectangle; here planned for
# the present state, its floor-spec rectangles with horizontal brace 12 and a
# roof specification on the second storey, so that the score steps before the
# N values calculate) with:
#   nvalue_one_storey.zm2: line Y4 a wall X0-X2 and a window X2-X4, line Y0 a
#     wall X0-X4 with brace R3 (grade 1), line X4 a wall with crossed braces
#     R2; "告示" columns but at X0-Y4 (VP), and one at X2-Y4.
#   nvalue_two_storey.zm2: the same first storey under a second storey with
#     line Y0 a wall X0-X2 with brace R1 (grade 2), so that its column at X2
#     stands between the first storey's columns at X0 and X4; line Y4 a wall
#     X0-X4; line X0 a wall, and line X2 a wall Y0-Y2 over no first-storey
#     line; columns of mixed joint types; one gravity rectangle over the box.
# Usage: nvalue_probe_test.sh PROBE DATA_DIR
probe=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

for fixture in nvalue_one_storey nvalue_two_storey; do
    "$probe" calc "$data/$fixture.zm2" nvalue >"$tmp/$fixture.out" 2>/dev/null
    status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: $fixture: exit status $status"; failed=1; }
    # The N-value blocks, and of the values the row counts.
    awk '/^# Nchi.StringGrid1 /{on=1} /^# values /{on=0; v=1; next} on{print} v&&/^NValueRowCount_/{print}' \
        "$tmp/$fixture.out" >"$tmp/$fixture.blocks"
    if ! cmp -s "$data/$fixture.expected" "$tmp/$fixture.blocks"; then
        echo "FAIL: $fixture: blocks differ"
        diff "$data/$fixture.expected" "$tmp/$fixture.blocks" | head -20
        failed=1
    fi
done
exit $failed
