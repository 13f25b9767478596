#!/bin/sh
# Checks the score method's printed sheets from outside: for the one- and
# two-storey eccentricity fixtures, without and with the snow case, at 400
# and 288 dpi, each sheet's pages and orientation (pdfinfo) and every
# non-empty cell of the result grids it prints at its place (pdftotext
# -bbox, within 3 points) with the text `zumorin-probe calc` prints for it.
# Usage: score_sheets_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# sheet_pdf RUN TEXT: the file printed for the menu item TEXT.
sheet_pdf() {
    awk -F '\t' -v t="$2" '$3 == t { print $4 }' "$tmp/$1.out"
}

# pages RUN TEXT N ORIENTATION: the sheet has N A4 pages in that orientation.
pages() {
    pdf=$(sheet_pdf "$1" "$2")
    [ -n "$pdf" ] || { fail "$1: $2 not printed"; return; }
    info=$(pdfinfo "$pdf")
    echo "$info" | grep -q "^Pages: *$3\$" || fail "$1: $2: not $3 pages"
    case $4 in
        portrait) echo "$info" | grep -q '595.* x 842.* pts (A4)' || fail "$1: $2: not A4 portrait" ;;
        landscape) echo "$info" | grep -q '842.* x 595.* pts (A4)' || fail "$1: $2: not A4 landscape" ;;
    esac
}

# cells RUN TEXT PAGE SCALE GRID C0 C1 R0 R1 XB XP YB YP [transposed]: the
# non-empty cells (c, r) of GRID, c in C0..C1 and r in R0..R1 (-1: to the
# grid's last), stand on page PAGE of the sheet at (XB + XP (c - C0),
# YB + YP (r - R0)) layout units, or transposed at (XB + XP (r - R0),
# YB + YP (c - C0)) layout units from the printable area's corner; SCALE is
# "w" or "h", the printable size PageScale follows.
# The first word of each cell is looked for; leading blanks, which
# pdftotext drops, may move it right by up to 11 points each, and the
# face writes a full-width tilde as a wave dash.
cells() {
    pdf=$(sheet_pdf "$1" "$2")
    [ -n "$pdf" ] || return
    pdftotext -bbox -f "$3" -l "$3" "$pdf" - >"$tmp/words" 2>/dev/null
    pdfinfo "$pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p' >"$tmp/size"
    awk -v grid="# Fes.$5 " -v c0="$6" -v c1="$7" -v r0="$8" -v r1="$9" \
        -v xb="${10}" -v xp="${11}" -v yb="${12}" -v yp="${13}" -v tr="${14}" -v dpi="$dpi" \
        -v scale="$4" -v what="$1: $2: $5" -v words="$tmp/words" -v size="$tmp/size" -v m="$pdf_margin" '
        function abs(v) { return v < 0 ? -v : v }
        function bandscale(d,   i) {
            split("2640 2760 0.8 3300 3500 1.0 3960 4140 1.2 4620 4830 1.4 5280 5520 1.6 5940 6210 1.8 6600 6900 2.0", b, " ")
            for (i = 1; i <= 21; i += 3) if (d > b[i] && d < b[i + 1]) return b[i + 2]
            return d / 3360
        }
        BEGIN {
            getline line < size; split(line, pt, " ")
            dim = ((scale == "w" ? pt[1] : pt[2]) - 2 * m) * dpi / 72
            s = bandscale(int(dim + 0.5))
            n = 0
            while ((getline line < words) > 0)
                if (match(line, /xMin="[0-9.]*" yMin="[0-9.]*"/)) {
                    split(substr(line, RSTART, RLENGTH), q, "\"")
                    w = line; sub(/.*">/, "", w); sub(/<\/word>.*/, "", w)
                    n++; wx[n] = q[2]; wy[n] = q[4]; wt[n] = w
                }
        }
        index($0, grid) == 1 { cols = $3; rows = $4; row = -1; inside = 1; next }
        /^# / { inside = 0 }
        inside && row < rows - 1 {
            row++
            k = split($0, f, "\t")
            if (r0 > row || (r1 >= 0 && row > r1)) next
            for (c = c0; c <= (c1 < 0 ? cols - 1 : c1) && c < k; c++) {
                text = f[c + 1]; if (text == "") continue
                lead = 0
                while (substr(text, 1, 3) == "　" || substr(text, 1, 1) == " ")
                    if (substr(text, 1, 1) == " ") { text = substr(text, 2); lead++ }
                    else { text = substr(text, 4); lead++ }
                gsub(/～/, "〜", text)
                split(text, first, " ")
                x = tr ? xb + xp * (row - r0) : xb + xp * (c - c0)
                y = tr ? yb + yp * (c - c0) : yb + yp * (row - r0)
                px = m + int(x * s) * 72 / dpi; py = m + int(y * s) * 72 / dpi
                found = 0
                for (i = 1; i <= n; i++)
                    if (abs(wy[i] - py) < 3) {
                        if (wt[i] == first[1] && wx[i] > px - 3 && wx[i] < px + 3 + 11 * lead) found = 1
                        # A text that runs into the cell from its left joins it
                        # into one word (the storey label at device x 360 does
                        # at low resolutions).
                        tail = length(wt[i]) - length(first[1])
                        if (tail > 0 && substr(wt[i], tail + 1) == first[1] && wx[i] < px) found = 1
                    }
                if (!found) { print "FAIL: " what " (" c "," row ") \"" first[1] "\" not at " x "," y; bad = 1 }
            }
        }
        END { exit bad }' "$tmp/$1.calc" || failed=1
}

for fixture in one two; do
    for snow in "" --snow; do
        for dpi in 400 288; do
            r=${fixture}${snow}_$dpi
            "$probe" calc "$data/eccentricity_${fixture}_storey.zm2" score $snow >"$tmp/$r.calc" 2>/dev/null
            "$probe" print "$data/eccentricity_${fixture}_storey.zm2" "$tmp/$r" score $snow --dpi $dpi \
                >"$tmp/$r.out" 2>"$tmp/$r.err"
            status=$?
            # The one-storey fixture's snow load does not call for the snow case.
            if [ -n "$snow" ] && [ $fixture = one ]; then
                [ $status -eq 1 ] && grep -q '積雪時' "$tmp/$r.err" || fail "$r: snow case not refused"
                continue
            fi
            [ $status -eq 0 ] || fail "$r: exit status $status"
            pages "$r" 1階平均床倍率\ \ シート 1 portrait
            pages "$r" 1階必要耐力面積シート 1 portrait
            pages "$r" 1階重心算定\ \ \ \ シート 1 portrait
            pages "$r" 1階剛心算定\ \ 伏図 1 portrait
            pages "$r" 1階ねじり剛性伏図 1 portrait
            pages "$r" 剛性率・偏心率シート 1 portrait
            pages "$r" 必要耐力・均し床荷重法 1 portrait
            pages "$r" 必要耐力・令88条法 1 portrait
            pages "$r" 偏心率と床仕様低減シート 1 landscape
            pages "$r" 補強判定・均し床荷重 1 portrait
            pages "$r" 補強判定・令88条法 1 portrait
            for method in "補強判定・均し床荷重 StringGrid1" "補強判定・令88条法 StringGrid5"; do
                set -- $method
                cells "$r" "$1" 1 h "$2" 0 0 1 8 300 0 660 240
                cells "$r" "$1" 1 h "$2" 1 4 1 8 795 375 660 240
            done
            cells "$r" 剛性率・偏心率シート 1 w StringGrid2 0 0 0 8 460 0 500 120
            cells "$r" 剛性率・偏心率シート 1 w StringGrid2 1 4 0 8 1400 470 500 120
            cells "$r" 剛性率・偏心率シート 1 w StringGrid13 0 0 9 24 460 0 1940 120
            cells "$r" 剛性率・偏心率シート 1 w StringGrid13 1 1 9 24 1400 0 1940 120
            cells "$r" 必要耐力・令88条法 1 h StringGrid57 0 0 0 -1 240 0 480 60
            cells "$r" 必要耐力・令88条法 1 h StringGrid57 1 4 0 -1 980 320 480 60
            cells "$r" 必要耐力・令88条法 1 h StringGrid58 0 3 0 1 660 320 2220 60
            cells "$r" 必要耐力・令88条法 1 h StringGrid59 0 9 0 2 240 200 2520 60
            cells "$r" 必要耐力・均し床荷重法 1 h StringGrid52 0 -1 0 1 360 640 540 60
            cells "$r" 必要耐力・均し床荷重法 1 h StringGrid52 0 -1 2 2 360 640 720 0
            cells "$r" 必要耐力・均し床荷重法 1 h StringGrid53 0 -1 0 1 360 640 960 60
            cells "$r" 必要耐力・均し床荷重法 1 h StringGrid54 0 -1 0 1 360 460 1260 60
            cells "$r" 必要耐力・均し床荷重法 1 h StringGrid55 0 -1 0 0 360 460 1740 0
            [ -n "$snow" ] && cells "$r" 必要耐力・均し床荷重法 1 h StringGrid56 0 -1 0 1 280 165 1500 60
            # The storey's rows of the floor and required-area tables below
            # the header row: the second storey's first, then the first's.
            fm2=$(awk -F '\t' '$1 == "FloorMagRowCount_2F" { print $2 }' "$tmp/$r.calc")
            fm1=$(awk -F '\t' '$1 == "FloorMagRowCount_1F" { print $2 }' "$tmp/$r.calc")
            ra2=$(awk -F '\t' '$1 == "RequiredAreaRowCount_2F" { print $2 }' "$tmp/$r.calc")
            ra1=$(awk -F '\t' '$1 == "RequiredAreaRowCount_1F" { print $2 }' "$tmp/$r.calc")
            [ $fixture = one ] && fm2=0 && ra2=0
            cells "$r" 1階平均床倍率\ \ シート 1 w StringGrid4 1 9 0 0 510 250 4100 0
            cells "$r" 1階平均床倍率\ \ シート 1 w StringGrid4 1 9 $((fm2 + 1)) $((fm2 + fm1)) 510 250 4150 50
            cells "$r" 1階必要耐力面積シート 1 w StringGrid51 1 6 0 0 610 350 4100 0
            cells "$r" 1階必要耐力面積シート 1 w StringGrid51 1 6 $((ra2 + 1)) $((ra2 + ra1)) 610 350 4150 50
            cells "$r" 1階重心算定\ \ \ \ シート 1 w StringGrid13 0 -1 0 7 260 270 4100 50 t
            cells "$r" 1階重心算定\ \ \ \ シート 1 w StringGrid13 0 -1 9 11 2420 270 4100 50 t
            if [ $fixture = two ]; then
                pages "$r" 2階平均床倍率\ \ シート 1 portrait
                pages "$r" 2階必要耐力面積シート 1 portrait
                pages "$r" 2階重心算定\ \ \ \ シート 1 portrait
                pages "$r" 2階剛心算定\ \ 伏図 1 portrait
                pages "$r" 2階ねじり剛性伏図 1 portrait
                cells "$r" 2階平均床倍率\ \ シート 1 w StringGrid4 1 9 1 "$fm2" 510 250 4150 50
                cells "$r" 2階必要耐力面積シート 1 w StringGrid51 1 6 0 0 560 300 4100 0
                cells "$r" 2階必要耐力面積シート 1 w StringGrid51 1 6 1 "$ra2" 560 300 4150 50
                cells "$r" 剛性率・偏心率シート 1 w StringGrid23 0 0 9 24 1870 0 1940 120
                cells "$r" 剛性率・偏心率シート 1 w StringGrid23 1 1 9 24 2810 0 1940 120
                cells "$r" 2階重心算定\ \ \ \ シート 1 w StringGrid23 0 -1 0 7 260 270 4100 60 t
                cells "$r" 2階重心算定\ \ \ \ シート 1 w StringGrid23 0 -1 9 11 2420 270 4100 60 t
            fi
        done
    done
done

exit $failed
