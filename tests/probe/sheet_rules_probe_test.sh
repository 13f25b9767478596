#!/bin/sh
# Checks from outside that every printed sheet lies on its PDF page: for the
# one- and two-storey fixtures, plain, with snow and with damping devices (and
# the N-value runs), every sheet the print menu lists is printed at the
# probe's 600 dpi; each names this program and no other in its header, and
# the outer rules that lie nearest the page edges are drawn on the rendered
# page: the right rule of the skeleton-curve and load-deformation sheets and
# the bottom rule of the rigidity-centre and torsion tables.
# Usage: sheet_rules_probe_test.sh PROBE DATA_DIR
. "$(dirname "$0")/probe_test_lib.sh"

# At 600 dpi the printable width of landscape A4 (6824 pixels) gives
# PageScale 2.0 and that of portrait A4 (4760 pixels) 1.4. Pages are rendered
# at 100 dpi without smoothing, where a rule of one device pixel is one pixel.
render_dpi=100

# ruled PDF SCALE X1 Y1 X2 Y2: page 1 has a dark line from the layout point
# (X1, Y1) to (X2, Y2), horizontal or vertical, on at least 95 % of its length.
ruled() {
    pdftoppm -gray -r $render_dpi -aa no -aaVector no -f 1 -l 1 "$1" "$tmp/page" || return 1
    pgm=$tmp/page-1.pgm
    [ -f "$pgm" ] || pgm=$tmp/page-01.pgm
    header=$(head -n 3 "$pgm" | wc -c)
    width=$(head -n 2 "$pgm" | tail -n 1 | cut -d ' ' -f 1)
    tail -c +$((header + 1)) "$pgm" | od -An -tu1 -v -w"$width" |
        awk -v s="$2" -v x1="$3" -v y1="$4" -v x2="$5" -v y2="$6" -v m="$pdf_margin" -v r=$render_dpi '
            # A layout unit as a pixel of the rendering: the device pixel at
            # 600 dpi, from the corner of the printable area.
            function px(v) { return int((m + int(v * s) * 72 / 600) * r / 72 + 0.5) }
            BEGIN { ax = px(x1); ay = px(y1); bx = px(x2); by = px(y2)
                    if (ax > bx) { t = ax; ax = bx; bx = t } if (ay > by) { t = ay; ay = by; by = t } }
            {
                y = NR - 1
                if (ax == bx) {  # vertical: one dark pixel within 1 of the column per row
                    if (y < ay || y > by) next
                    n++
                    for (c = ax - 1; c <= ax + 1; c++) if ($(c + 1) < 128) { dark++; break }
                } else if (y >= ay - 1 && y <= ay + 1) {  # horizontal: rows within 1
                    for (c = ax; c <= bx; c++) if ($(c + 1) < 128) seen[c] = 1
                }
            }
            END {
                if (ax != bx) { n = bx - ax + 1; for (c in seen) dark++ }
                exit !(n > 0 && dark >= 0.95 * n)
            }'
}

# sheet RUN TEXT: the file printed for the menu item TEXT.
sheet() {
    awk -F '\t' -v t="$2" '$3 == t { print $4 }' "$tmp/$1.out"
}

for run_case in eccentricity_one eccentricity_one--damping eccentricity_two eccentricity_two--snow \
    eccentricity_two--damping nvalue_one nvalue_two; do
    house=${run_case%%-*} option=${run_case#$house}
    kind=score
    case $house in nvalue_*) kind=nvalue ;; esac
    run "$run_case" 0 print "$data/${house}_storey.zm2" "$tmp/$run_case" $kind $option
    [ -s "$tmp/$run_case.out" ] || fail "$run_case: no sheets"
    while IFS='	' read -r tab index item file; do
        text=$(pdftotext "$file" -)
        printf '%s\n' "$text" | grep -q Velkaro && fail "$run_case: $item names another product"
        printf '%s\n' "$text" | grep -q Zumorin || fail "$run_case: $item does not name Zumorin"
    done <"$tmp/$run_case.out"
    [ $kind = score ] || continue
    case $house in *_one) storeys=1 ;; *) storeys="1 2" ;; esac
    for st in $storeys; do
        for curves in 骨格曲線 荷重変形曲線; do
            f=$(sheet "$run_case" "${st}階$curves")
            ruled "$f" 2.0 3370 230 3370 2220 || fail "$run_case: right rule of ${st}階$curves"
            ruled "$f" 2.0 120 2220 3370 2220 || fail "$run_case: bottom rule of ${st}階$curves"
        done
        for plan in "剛心算定  伏図" ねじり剛性伏図; do
            f=$(sheet "$run_case" "${st}階$plan")
            ruled "$f" 1.4 2600 4760 3294 4760 || fail "$run_case: bottom rule of ${st}階$plan"
            ruled "$f" 1.4 3294 931 3294 4760 || fail "$run_case: right rule of ${st}階$plan"
        done
    done
done

exit $failed
