#!/bin/sh
# Checks `zumorin-probe print` from outside: the sheets listed, the plan
# sheets and the general-items sheet printed where they place their texts,
# the sheets not built yet named on standard error, and its usage.
# Usage: print_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# at PDF WORD X Y: page 1 of PDF (printed at 400 dpi, where a layout unit is a
# device pixel) has the word WORD with its top-left corner within 2 points of
# the layout position (X, Y).
at() {
    pdftotext -bbox -f 1 -l 1 "$1" - |
        sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*">\(.*\)<\/word>/\1 \2 \3/p' |
        awk -v w="$2" -v x="$3" -v y="$4" '
            function abs(v) { return v < 0 ? -v : v }
            $3 == w && abs($1 - x * 72 / 400) < 2 && abs($2 - y * 72 / 400) < 2 { found = 1 }
            END { exit !found }'
}

# plan_sheet NAME PDF TITLE CAPTION LEGEND_X: one A4 portrait page with the
# title, the plan caption below the grid, "凡例" and the axis names X0, X21,
# Y34 and Y0 where the sheet puts them (first words of texts with blanks).
plan_sheet() {
    pdfinfo "$2" | grep -q '^Pages: *1$' || fail "$1: not one page"
    pdfinfo "$2" | grep -q '595.* x 842.* pts (A4)' || fail "$1: not A4 portrait"
    at "$2" "$3" 260 180 || fail "$1: title"
    at "$2" "$4" 1686 4110 || fail "$1: plan caption"
    at "$2" 凡例 "$5" 500 || fail "$1: legend"
    at "$2" X0 237 476 || fail "$1: X0"
    at "$2" X21 2388 476 || fail "$1: X21"
    at "$2" Y34 2457 524 || fail "$1: Y34"
    at "$2" Y0 2457 4007 || fail "$1: Y0"
}

# general_sheet NAME PDF: three A4 portrait pages, the title on page 1 at
# the lattice point (X[3], Y[4]); the page height of 4677 pixels at 400 dpi
# gives PageScale 1.4, so X[3] = Trunc(3 * 107.48 * 1.4) = 451 and
# Y[4] = Trunc(240 * 1.4) = 336.
general_sheet() {
    pdfinfo "$2" | grep -q '^Pages: *3$' || fail "$1: not three pages"
    pdfinfo "$2" | grep -q '595.* x 842.* pts (A4)' || fail "$1: not A4 portrait"
    at "$2" 一般事項・補強方針 451 336 || fail "$1: title"
}

# Before any calculation the menu lists the general items and the plans:
# five items for a one-storey house, eight for a two-storey one. Each sheet
# prints, one file each.
run one_storey 0 print "$data/check_complete.zm2" "$tmp/one" none --dpi 400
[ -s "$tmp/one_storey.err" ] && fail "one_storey: standard error"
printf '1\t%s\t%s\t%s\n' 0 一般事項・補強方針 "$tmp/one/1-00.pdf" 1 1階柱・壁伏図 "$tmp/one/1-01.pdf" \
    2 1階壁仕様伏図 "$tmp/one/1-02.pdf" 3 1階軸組要素伏図 "$tmp/one/1-03.pdf" 4 基礎伏図 "$tmp/one/1-04.pdf" |
    cmp -s - "$tmp/one_storey.out" || fail "one_storey: printed items"
general_sheet one_general "$tmp/one/1-00.pdf"
plan_sheet one_1F_walls "$tmp/one/1-01.pdf" １階壁・柱 １階壁・柱 2616
plan_sheet one_1F_specs "$tmp/one/1-02.pdf" １階･壁仕様 1階壁仕様 2600
plan_sheet one_1F_framing "$tmp/one/1-03.pdf" １階軸組要素伏図 １階軸組要素伏図 2600
plan_sheet one_foundation "$tmp/one/1-04.pdf" 基礎伏図 基礎伏図 2600

run two_storey 0 print "$data/rows_two_storey.zm2" "$tmp/two" none --dpi 400
[ -s "$tmp/two_storey.err" ] && fail "two_storey: standard error"
[ "$(wc -l <"$tmp/two_storey.out")" -eq 8 ] || fail "two_storey: printed items"
general_sheet two_general "$tmp/two/1-00.pdf"
plan_sheet two_1F_walls "$tmp/two/1-01.pdf" １階壁・柱 １階壁・柱 2616
plan_sheet two_foundation "$tmp/two/1-04.pdf" 基礎伏図 基礎伏図 2600
plan_sheet two_2F_walls "$tmp/two/1-05.pdf" ２階柱・壁 2階柱・壁 2616
plan_sheet two_2F_specs "$tmp/two/1-06.pdf" ２階壁仕様 2階壁仕様 2600
plan_sheet two_2F_framing "$tmp/two/1-07.pdf" ２階軸組要素伏図 ２階軸組要素伏図 2600

# A calculation runs as calc runs it; every step of a score run is built, so
# only sheets not built yet are named.
run score 0 print "$data/score_one_storey.zm2" "$tmp/score" score
grep -q '^not built: [A-Za-z]' "$tmp/score.err" && fail "score: a step not built"
tail -n 1 "$tmp/score.err" | grep -q '^not built: [^A-Za-z]' || fail "score: sheets after the steps"
# With the storeys calculated the menu lists the calculation sheets too.
grep -q "	偏心率と床仕様低減シート	$tmp/score/1-" "$tmp/score.out" || fail "score: calculation sheets"
# The wall strength sheet prints on landscape A4.
grep -q "^1	5	1階耐力剛性　  シート	$tmp/score/1-05.pdf\$" "$tmp/score.out" || fail "score: wall strength item"
pdfinfo "$tmp/score/1-05.pdf" | grep -q '842.* x 595.* pts (A4)' || fail "score: wall strength sheet not landscape A4"

# Checks that stop the calculation: the memo, status 1.
run fault 1 print "$data/merge_runs.zm2" "$tmp/fault" score
grep -qx '評点算定を中止します！' "$tmp/fault.out" || fail "fault: memo"

# The N-value tab after an N-value run of a two-storey house, without snow
# and, with the fixture's snow depth ticked to count, with snow: both
# hardware plans, then one sheet per frame line, each titled for its case.
sed '127s/^0/1/' "$data/nvalue_two_storey.zm2" >"$tmp/nvalue_snow.zm2"
for snow in "" --snow; do
    name=nvalue$snow
    if [ -z "$snow" ]; then in=$data/nvalue_two_storey.zm2 case=雪なし; else in=$tmp/nvalue_snow.zm2 case=積雪時; fi
    run "$name" 0 print "$in" "$tmp/$name" nvalue $snow --dpi 150
    grep "^2	" "$tmp/$name.out" >"$tmp/$name.tab2"
    cut -f 3 "$tmp/$name.tab2" >"$tmp/$name.items"
    printf '%s\n' 1階告示金物伏図 2階告示金物伏図 Y0.00通軸組 Y4.00通軸組 X0.00通軸組 X2.00通軸組 X4.00通軸組 |
        cmp -s - "$tmp/$name.items" || fail "$name: items of the N-value tab"
    while IFS='	' read -r tab index item file; do
        text=$(pdftotext "$file" -)
        case $item in
            *軸組) printf '%s\n' "$text" | grep -qF "($case" && printf '%s\n' "$text" | grep -qF "$item" ;;
            *) printf '%s\n' "$text" | grep -qF "$item($case)" ;;
        esac || fail "$name: title of $item"
        pdfinfo "$file" | grep -q '^Pages: *1$' || fail "$name: $item not one page"
    done <"$tmp/$name.tab2"
done
# A one-storey house: its hardware plan and its frame lines, the rows of
# every line read from its shorter grid.
run nvalue_one 0 print "$data/nvalue_one_storey.zm2" "$tmp/nvalue_one" nvalue --dpi 150
grep "^2	" "$tmp/nvalue_one.out" | cut -f 3 >"$tmp/nvalue_one.items"
printf '%s\n' 1階告示金物伏図 Y0.00通軸組 Y4.00通軸組 X0.00通軸組 X4.00通軸組 |
    cmp -s - "$tmp/nvalue_one.items" || fail "nvalue_one: items of the N-value tab"
pdftotext -bbox "$tmp/nvalue_one/2-04.pdf" - | grep -c '>X4.00</word>' | grep -qx 2 || fail "nvalue_one: rows of X4.00"

# Wrong usage.
run usage_kind 2 print "$data/check_complete.zm2" "$tmp/u" plan
run usage_args 2 print "$data/check_complete.zm2" none
run usage_dpi 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi 0
run usage_dpi_word 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi many
run usage_damping 2 print "$data/check_complete.zm2" "$tmp/u" nvalue --damping

exit $failed
