#!/bin/sh
# Checks `zumorin-probe print` from outside: the sheets listed, the plan
# sheets and the general-items sheet printed where they place their texts,
# and its usage.
# Usage: print_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# Sheets print at 420 dpi, where the printable width of portrait A4 gives
# PageScale 1.0 (a layout unit is a device pixel) and that of landscape A4 1.4.
dpi=420

# at PDF WORD X Y: page 1 of PDF has the word WORD with its top-left corner
# within 2 points of the layout position (X, Y) from the printable area's corner.
at() {
    pdftotext -bbox -f 1 -l 1 "$1" - |
        sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*">\(.*\)<\/word>/\1 \2 \3/p' |
        awk -v w="$2" -v x="$3" -v y="$4" -v m="$pdf_margin" -v dpi=$dpi '
            function abs(v) { return v < 0 ? -v : v }
            $3 == w && abs($1 - m - x * 72 / dpi) < 2 && abs($2 - m - y * 72 / dpi) < 2 { found = 1 }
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
# the lattice point (X[3], Y[4]); the printable height of 4771 pixels gives
# PageScale 1.4, so X[3] = Trunc(3 * 107.48 * 1.4) = 451 and
# Y[4] = Trunc(240 * 1.4) = 336.
general_sheet() {
    pdfinfo "$2" | grep -q '^Pages: *3$' || fail "$1: not three pages"
    pdfinfo "$2" | grep -q '595.* x 842.* pts (A4)' || fail "$1: not A4 portrait"
    at "$2" 一般事項・補強方針 451 336 || fail "$1: title"
}

# Before any calculation the menu lists the general items and the plans:
# five items for a one-storey house, eight for a two-storey one. Each sheet
# prints, one file each.
run one_storey 0 print "$data/check_complete.zm2" "$tmp/one" none --dpi $dpi
[ -s "$tmp/one_storey.err" ] && fail "one_storey: standard error"
printf '1\t%s\t%s\t%s\n' 0 一般事項・補強方針 "$tmp/one/1-00.pdf" 1 1階柱・壁伏図 "$tmp/one/1-01.pdf" \
    2 1階壁仕様伏図 "$tmp/one/1-02.pdf" 3 1階軸組要素伏図 "$tmp/one/1-03.pdf" 4 基礎伏図 "$tmp/one/1-04.pdf" |
    cmp -s - "$tmp/one_storey.out" || fail "one_storey: printed items"
general_sheet one_general "$tmp/one/1-00.pdf"
plan_sheet one_1F_walls "$tmp/one/1-01.pdf" １階壁・柱 １階壁・柱 2616
plan_sheet one_1F_specs "$tmp/one/1-02.pdf" １階･壁仕様 1階壁仕様 2600
plan_sheet one_1F_framing "$tmp/one/1-03.pdf" １階軸組要素伏図 １階軸組要素伏図 2600
plan_sheet one_foundation "$tmp/one/1-04.pdf" 基礎伏図 基礎伏図 2600

run two_storey 0 print "$data/rows_two_storey.zm2" "$tmp/two" none --dpi $dpi
[ -s "$tmp/two_storey.err" ] && fail "two_storey: standard error"
[ "$(wc -l <"$tmp/two_storey.out")" -eq 8 ] || fail "two_storey: printed items"
general_sheet two_general "$tmp/two/1-00.pdf"
plan_sheet two_1F_walls "$tmp/two/1-01.pdf" １階壁・柱 １階壁・柱 2616
plan_sheet two_foundation "$tmp/two/1-04.pdf" 基礎伏図 基礎伏図 2600
plan_sheet two_2F_walls "$tmp/two/1-05.pdf" ２階柱・壁 2階柱・壁 2616
plan_sheet two_2F_specs "$tmp/two/1-06.pdf" ２階壁仕様 2階壁仕様 2600
plan_sheet two_2F_framing "$tmp/two/1-07.pdf" ２階軸組要素伏図 ２階軸組要素伏図 2600

# A calculation runs as calc runs it.
run score 0 print "$data/score_one_storey.zm2" "$tmp/score" score
# Every sheet of a calculated one-storey house prints without a word on standard error.
[ -s "$tmp/score.err" ] && fail "score: standard error"
# With the storeys calculated the menu lists the calculation sheets too.
grep -q "	偏心率と床仕様低減シート	$tmp/score/1-" "$tmp/score.out" || fail "score: calculation sheets"
# The wall strength sheet prints on landscape A4.
grep -q "^1	5	1階耐力剛性　  シート	$tmp/score/1-05.pdf\$" "$tmp/score.out" || fail "score: wall strength item"
pdfinfo "$tmp/score/1-05.pdf" | grep -q '842.* x 595.* pts (A4)' || fail "score: wall strength sheet not landscape A4"

# Checks that stop the calculation: the memo, status 1.
run fault 1 print "$data/merge_runs.zm2" "$tmp/fault" score
grep -qx '評点算定を中止します！' "$tmp/fault.out" || fail "fault: memo"

# The N-value tab after an N-value run of a two-storey house, without snow
# and, with a snow depth of 1.0m ticked 現況, with snow: both
# hardware plans, then one sheet per frame line, each titled for its case.
LC_ALL=C sed '131s/^.*\r$/1.0m\r/' "$data/nvalue_two_storey.zm2" >"$tmp/nvalue_snow.zm2"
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

# The limit-strength sheets after a score run (portrait scale 1.0, landscape 1.4): every non-empty cell the calculation leaves in a grid
# stands at its place on its sheet, first word of its text, within 3 points.
# words PDF PAGE: the page's words as "x y word" in points.
words() {
    pdftotext -bbox -f "$2" -l "$2" "$1" - |
        sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*">\(.*\)<\/word>/\1 \2 \3/p'
}
# grid CALC NAME: the rows of a grid section of `calc` output, titles first.
grid() {
    awk -v n="# Fes.$2 " 'index($0, n) == 1 { on = 1; next } /^# / { on = 0 } on' "$1"
}
# cells PDF PAGE SCALE ROWS X0 DX XOFF Y0 DY FIRST LAST SLOT COLS: grid rows
# FIRST..LAST of the columns COLS (c1,c2,...) at x T(X0 + DX c) + T(XOFF),
# y T(Y0 + DY (SLOT + r - FIRST)).
cells() {
    words "$1" "$2" >"$tmp/words"
    awk -F '\t' -v s="$3" -v x0="$5" -v dx="$6" -v xo="$7" -v y0="$8" -v dy="$9" \
        -v first="${10}" -v last="${11}" -v slot="${12}" -v cols="${13}" -v m="$pdf_margin" -v dpi=$dpi '
        function abs(v) { return v < 0 ? -v : v }
        NR == FNR { split($0, a, " "); wx[NR] = a[1]; wy[NR] = a[2]; ww[NR] = a[3]; nw = NR; next }
        {
            r = FNR - 1
            if (r < first || r > last) next
            n = split(cols, cs, ",")
            for (i = 1; i <= n; i++) {
                c = cs[i]; split($(c + 1), t, " ")
                if (t[1] == "") continue
                x = int((x0 + dx * c) * s) + int(xo * s); y = int((y0 + dy * (slot + r - first)) * s)
                found = 0
                for (k = 1; k <= nw; k++)
                    if (ww[k] == t[1] && abs(wx[k] - m - x * 72 / dpi) < 3 && abs(wy[k] - m - y * 72 / dpi) < 3) found = 1
                if (!found) { print "missing " t[1] " at " x " " y; bad = 1 }
                checked++
            }
        }
        END { exit bad || !checked }' "$tmp/words" "$4"
}
# word_at PDF PAGE SCALE WORD X Y
word_at() {
    words "$1" "$2" | awk -v s="$3" -v w="$4" -v x="$5" -v y="$6" -v m="$pdf_margin" -v dpi=$dpi '
        function abs(v) { return v < 0 ? -v : v }
        $3 == w && abs($1 - m - int(x * s) * 72 / dpi) < 3 && abs($2 - m - int(y * s) * 72 / dpi) < 3 { f = 1 }
        END { exit !f }'
}
# sheet PDF PAGES SIZE: page count and "842 x 595" (landscape) or "595 x 842".
sheet() {
    pdfinfo "$1" | grep -q "^Pages: *$2\$" && pdfinfo "$1" | grep -q "$3 pts (A4)"
}
# The one-storey fixture's site offers no snow case.
for run_case in one two two--snow; do
        house=${run_case%%-*} snow=${run_case#$house}
        key=limit_$run_case
        if [ -z "$snow" ]; then case=雪なし; else case=積雪時; fi
        in=$data/eccentricity_${house}_storey.zm2
        run "$key.calc" 0 calc "$in" score $snow
        run "$key" 0 print "$in" "$tmp/$key" score $snow --dpi $dpi
        calc=$tmp/$key.calc.out
        file() { grep "	$1	" "$tmp/$key.out" | cut -f 4; }
        if [ $house = one ]; then storeys=1; else storeys="1 2"; fi
        for st in $storeys; do
            g=$((60 + st)); rows=$(grid "$calc" StringGrid$g | wc -l)
            f=$(file "${st}階骨格曲線")
            pages=$(( (rows - 1 + 30) / 31 )); [ $pages -gt 0 ] || pages=1
            sheet "$f" $pages "842 x 595" || fail "$key: pages of ${st}階骨格曲線"
            word_at "$f" 1 1.4 "${st}階の骨格曲線（$case）" 260 120 || fail "$key: title of ${st}階骨格曲線"
            grid "$calc" StringGrid$g >"$tmp/rows"
            cells "$f" 1 1.4 "$tmp/rows" 180 190 0 300 60 0 0 0 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 &&
                cells "$f" 1 1.4 "$tmp/rows" 180 190 0 300 60 1 31 1 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 ||
                fail "$key: cells of ${st}階骨格曲線"
            g=$((62 + st))
            f=$(file "${st}階荷重変形曲線")
            sheet "$f" 1 "842 x 595" || fail "$key: pages of ${st}階荷重変形曲線"
            word_at "$f" 1 1.4 "${st}階の荷重変形曲線（$case）" 260 120 || fail "$key: title of ${st}階荷重変形曲線"
            grid "$calc" StringGrid$g >"$tmp/rows"
            cells "$f" 1 1.4 "$tmp/rows" 180 250 0 300 60 0 31 0 0,1,2,3,4,5,6,7,8,9,10,11,12 ||
                fail "$key: cells of ${st}階荷重変形曲線"
        done
        for dir in X Y; do
            if [ $house = one ]; then
                f=$(file "応答計算(平屋${dir}方向)") g=$([ $dir = X ] && echo 65 || echo 66) dy=120
                title="制震なし応答（平屋${dir}方向・$case)"
            else
                f=$(file "応答計算(2階建${dir}方向)") g=$([ $dir = X ] && echo 67 || echo 68) dy=110
                title="応答計算（２階建${dir}方向・$case)"
            fi
            sheet "$f" 1 "595 x 842" || fail "$key: pages of the $dir response"
            word_at "$f" 1 1 "$title" 260 180 || fail "$key: title of the $dir response"
            grid "$calc" StringGrid$g >"$tmp/rows"
            cells "$f" 1 1 "$tmp/rows" 460 403 0 500 $dy 0 40 0 0 &&
                cells "$f" 1 1 "$tmp/rows" 460 403 280 500 $dy 0 40 0 2,3,4,5 || fail "$key: cells of the $dir response"
            # 1/200 is printed nowhere: its title stands only in the grid.
            words "$f" 1 | grep -q ' 1/200$' && fail "$key: 1/200 printed on the $dir response"
            if [ $house = one ]; then
                e=$([ $dir = X ] && echo 1 || echo 3)
                score=$(sed -n "s/^Fes.Edit$e	//p" "$calc") verdict=$(sed -n "s/^Fes.Edit$((e + 1))	//p" "$calc")
                word_at "$f" 1 1 "評点${dir}方向" 1869 3150 && word_at "$f" 1 1 "$score" 2475 3150 &&
                    word_at "$f" 1 1 "$verdict" 2878 3150 || fail "$key: score line of the $dir response"
            else
                grid "$calc" StringGrid$((g + 2)) >"$tmp/rows"
                cells "$f" 1 1 "$tmp/rows" 460 350 0 4130 110 0 2 0 0,1,2,3,4,5,6,7 ||
                    fail "$key: storey table of the $dir response"
            fi
        done
done

# With damping devices the damped sheets take the places of the responses;
# "制震補強-1(X方向)" and "制震補強-3(Y方向)" print the responses without
# devices as far as a damped run fills them: rows 1 to 15, no storey table.
run limit_damped_one 0 print "$data/eccentricity_one_storey.zm2" "$tmp/damped_one" score --damping --dpi $dpi
f=$(grep '	制震補強(平屋)	' "$tmp/limit_damped_one.out" | cut -f 4)
sheet "$f" 1 "595 x 842" && word_at "$f" 1 1 "制震応答（平屋・雪なし)" 260 180 &&
    word_at "$f" 1 1 "[耐力壁+制震]・Y方向" 1600 1280 || fail "limit_damped_one: 制震補強(平屋)"
run limit_damped_one.calc 0 calc "$data/eccentricity_one_storey.zm2" score --damping
calc=$tmp/limit_damped_one.calc.out
for half in "71 420 72 400 5 775 1075" "73 1680 74 1650 7 1990 2310"; do
    set -- $half
    grid "$calc" StringGrid$1 >"$tmp/rows"
    cells "$f" 1 1 "$tmp/rows" "$2" 700 0 1380 110 0 40 0 0,1 || fail "limit_damped_one: cells of grid $1"
    grid "$calc" StringGrid$3 >"$tmp/rows"
    cells "$f" 1 1 "$tmp/rows" "$4" 525 0 500 110 0 40 0 0,1 || fail "limit_damped_one: cells of grid $3"
    score=$(sed -n "s/^Fes.Edit$5	//p" "$calc") verdict=$(sed -n "s/^Fes.Edit$(($5 + 1))	//p" "$calc")
    word_at "$f" 1 1 "$score" "$6" 3910 && word_at "$f" 1 1 "$verdict" "$7" 3910 ||
        fail "limit_damped_one: score of Edit$5"
done
run limit_damped_two.calc 0 calc "$data/eccentricity_two_storey.zm2" score --damping
run limit_damped_two 0 print "$data/eccentricity_two_storey.zm2" "$tmp/damped_two" score --damping --dpi $dpi
for item in 制震補強-1 制震補強-2 制震補強-3 制震補強-4; do
    case $item in
        制震補強-1) dir=X title="応答計算（２階建X方向・雪なし)" ;;
        制震補強-2) dir=X title="制震補強-2（X方向・雪なし)" ;;
        制震補強-3) dir=Y title="応答計算（２階建Y方向・雪なし)" ;;
        制震補強-4) dir=Y title="制震補強-4（Y方向・雪なし)" ;;
    esac
    f=$(grep "	$item($dir方向)	" "$tmp/limit_damped_two.out" | cut -f 4)
    sheet "$f" 1 "595 x 842" && word_at "$f" 1 1 "$title" 260 180 || fail "limit_damped_two: $item"
done
f=$(grep '	制震補強-1(X方向)	' "$tmp/limit_damped_two.out" | cut -f 4)
grid "$tmp/limit_damped_two.calc.out" StringGrid67 >"$tmp/rows"
cells "$f" 1 1 "$tmp/rows" 460 403 280 500 110 0 15 0 2,3,4,5 || fail "limit_damped_two: cells of 制震補強-1"
f=$(grep '	制震補強-4(Y方向)	' "$tmp/limit_damped_two.out" | cut -f 4)
for table in "79 460 940 500 0,1" "80 2250 350 500 0,1" "81 2250 700 3360 0,1" "82 460 350 4350 0,1,2,3,4,5,6,7"; do
    set -- $table
    grid "$tmp/limit_damped_two.calc.out" StringGrid$1 >"$tmp/rows"
    cells "$f" 1 1 "$tmp/rows" "$2" "$3" 0 "$4" 110 0 40 0 "$5" || fail "limit_damped_two: cells of grid $1"
done

# Runs into one folder at once, as designers who print the same plan into one
# shared folder start them: no run fails because of another (whose temporary
# files stand beside its own meanwhile), every file is a whole PDF, and no
# temporary file is left. Twelve at once, five times over: when the writes
# did not yet take care of each other, about one run in ten failed.
together=$tmp/together
for round in 1 2 3 4 5; do
    for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
        at="$tmp/together.$round.$n"
        { "$probe" print "$data/check_complete.zm2" "$together" none --dpi 50 >"$at.out" 2>"$at.err"
          echo $? >"$at.status"; } &
    done
    wait
done
for status in "$tmp"/together.*.status; do
    at=${status%.status}
    [ "$(cat "$status")" = 0 ] || fail "together: ${at##*/} ended with $(cat "$status"): $(cat "$at.err")"
done
for f in "$together"/1-00.pdf "$together"/1-01.pdf "$together"/1-02.pdf "$together"/1-03.pdf "$together"/1-04.pdf; do
    pdfinfo "$f" >/dev/null 2>&1 || fail "together: $f not a whole PDF"
done
[ "$(ls -A "$together" | wc -l)" -eq 5 ] || fail "together: more than the five sheets left: $(ls -A "$together")"

# A disk that fills up (200 KB, mounted where that is permitted): the run ends
# at the sheet that does not fit, with status 1, its file not left behind and
# every file listed a whole PDF; standard error names that file, the cause
# and the sheets written.
mkdir "$tmp/disk"
if mount -t tmpfs -o size=200k tmpfs "$tmp/disk" 2>/dev/null; then
    trap 'umount "$tmp/disk"; rm -rf "$tmp"' EXIT
    run full_disk 1 print "$data/score_one_storey.zm2" "$tmp/disk" score
    written=$(wc -l <"$tmp/full_disk.out")
    next=$(printf '%s/1-%02d.pdf' "$tmp/disk" "$written")
    cut -f 4 "$tmp/full_disk.out" >"$tmp/full_disk.listed"
    find "$tmp/disk" -type f | sort | cmp -s - "$tmp/full_disk.listed" || fail "full_disk: files left other than those listed"
    while read -r f; do pdfinfo "$f" >/dev/null 2>&1 || fail "full_disk: $f not a whole PDF"; done <"$tmp/full_disk.listed"
    { printf 'ファイル %s に書き込めません。\nディスクの空き容量が足りません\n\n' "$next"
      printf '印刷したシート（21 シート中 %d シート）：\n' "$written"
      cut -f 3 "$tmp/full_disk.out" | sed 's/^/　/'
    } | cmp -s - "$tmp/full_disk.err" || fail "full_disk: message"
    [ "$written" -gt 0 ] && [ "$written" -lt 21 ] || fail "full_disk: $written sheets written"

    # The disk full to the last byte, over the file of an earlier run, once
    # the file itself and once a link to one in a folder of its own: the
    # first sheet is not written, the earlier file stays byte for byte, the
    # link stays a link, and nothing half-written is left.
    rm -rf "$tmp/disk"/*
    mkdir "$tmp/disk/kept"
    for way in file link; do
        rm -f "$tmp/disk/1-00.pdf" "$tmp/disk/filler"
        earlier="$tmp/disk/1-00.pdf"
        if [ $way = link ]; then
            earlier="$tmp/disk/kept/first.pdf"
            ln -s kept/first.pdf "$tmp/disk/1-00.pdf"
        fi
        printf 'the designer'"'"'s earlier %s' $way >"$earlier"
        dd if=/dev/zero of="$tmp/disk/filler" bs=4096 2>/dev/null
        run "earlier_$way" 1 print "$data/score_one_storey.zm2" "$tmp/disk" none
        [ ! -s "$tmp/earlier_$way.out" ] || fail "earlier_$way: sheets listed as written"
        printf 'ファイル %s/1-00.pdf に書き込めません。\nディスクの空き容量が足りません\n' "$tmp/disk" |
            cmp -s - "$tmp/earlier_$way.err" || fail "earlier_$way: message"
        printf 'the designer'"'"'s earlier %s' $way | cmp -s - "$earlier" || fail "earlier_$way: earlier file changed"
        if [ $way = link ]; then
            [ "$(readlink "$tmp/disk/1-00.pdf")" = kept/first.pdf ] || fail "earlier_link: the link is gone"
        fi
        [ -z "$(find "$tmp/disk" -name '.*' -type f)" ] || fail "earlier_$way: a temporary file is left"
    done
else
    echo "full_disk: skipped, mounting a tmpfs is not permitted here"
fi

# The input sheets print U-1 typed 2.50 at 1/120 (120 x 2.50 = 300) and the
# built-in D1 (5.07; 120 x 5.07 = 608.4) as the user-element grid defines
# them, before any run and after a score run alike: the general-items sheet's
# rows on its third page, and the 1F wall-specification legend.
LC_ALL=C sed '236s/^.*\r$/2.50\r/' "$data/damping_wall_one_storey.zm2" >"$tmp/user_element.zm2"
for kind in none score; do
    name=user_element_$kind
    run "$name" 0 print "$tmp/user_element.zm2" "$tmp/$name" $kind --dpi 150
    rows=$(pdftotext -layout -f 3 -l 3 "$tmp/$name/1-00.pdf" -)
    for row in 'U-1 2.50 300' 'U-2 0.00 0' 'D1 5.07 608' 'D2 10.14 1217'; do
        printf '%s\n' "$rows" | tr -s ' ' | grep -qx " $row" || fail "$name: general items row $row"
    done
    legend=$(pdftotext -layout "$tmp/$name/1-02.pdf" -)
    for line in '基準耐力 2.5 kN/m' '基準剛性 300 kN/Rad/m' '基準耐力 5.1 kN/m' '基準剛性 608 kN/Rad/m'; do
        printf '%s\n' "$legend" | grep -qF "$line" || fail "$name: legend $line"
    done
done

# Wrong usage.
run usage_kind 2 print "$data/check_complete.zm2" "$tmp/u" plan
run usage_args 2 print "$data/check_complete.zm2" none
run usage_dpi 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi 0
run usage_dpi_word 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi many
# Resolutions past these would overflow the page set-up's sizes in pixels.
for dpi in 49 2401 238609295; do
    run "usage_dpi_$dpi" 2 print "$data/check_complete.zm2" "$tmp/u" none --dpi "$dpi"
    grep -qx -- "--dpi takes 50 to 2400, not $dpi" "$tmp/usage_dpi_$dpi.err" || fail "usage_dpi_$dpi: message"
done
[ -e "$tmp/u" ] && fail "usage: an output folder made"
run usage_damping 2 print "$data/check_complete.zm2" "$tmp/u" nvalue --damping

exit $failed
