#!/bin/sh
# What a job names of the drivers' options that could change the sheet as
# drawn, over every driver of Debian's openprinting-ppds, each on a queue of
# a CUPS server of the bench's own: the reader's report of each driver,
# judged by the program's own rule (bench/driver_sheet_rule.cpp, built with
# the parse and the rule alone): for each option of a job (not the sides
# option, nor its edge option: the set-up's own) with a choice that changes
# the sheet (the sides, a booklet, a fold, a turn, a mirror, several pages
# a sheet, a scale to another paper, a negative, a shift), the choice the
# job names under one side, the long edge and the short edge where the
# driver offers them. Then the counts, and
# a table by vendor, option and what its choices change, with the choices
# named and every choice with what it does, so that an option taken wrongly
# (a colour, tray, paper-type, finishing-position or quality option) shows.
# Not a test and not part of CI.
# Usage: bench/driver_sheet_options.sh [BUILD_DIR] [PARALLEL_RUNS]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-4}
. "$root/bench/openprinting_server.sh"

${CXX:-c++} -std=c++20 -O2 -I"$root/src" "$root/bench/driver_sheet_rule.cpp" \
    "$root/src/platform/driver_description.cpp" "$root/src/platform/sheet_change.cpp" \
    "$root/src/platform/keyword_match.cpp" -o "$tmp/rule"
mkdir "$tmp/reports"
each_driver '"$reader" "$queue" >"$tmp/reports/$n"; printf "%s\t%s\n" "$path" "$tmp/reports/$n"' >"$tmp/listed"
grep -v '^- not-added ' "$tmp/listed" | "$tmp/rule" >"$tmp/sheet"

awk -F '\t' -v refused="$(grep -c '^- not-added ' "$tmp/listed" || true)" '
    !($1 in drivers) { drivers[$1] = 1; count++ }
    $2 == "unreadable" { unreadable++; next }
    $2 == "-" { next }
    !($1 in with) { with[$1] = 1; withCount++ }
    { options++; n = split($3, w, ","); for (i = 1; i <= n; i++) byChange[w[i]]++ }
    $4 ~ /\(none\)/ { noKeep++; noKeepDrivers[$1] = 1 }
    { split($1, path, "/"); row[path[3] "\t" $2 "\t" $3 "\t" $4 "\t" $5]++ }
    END {
        printf "drivers %d (refused by the server: %d; not read: %d)\n", count + refused, refused, unreadable
        printf "drivers with an option that could change the sheet: %d; such options: %d\n", withCount, options
        for (c in byChange) printf "  options with a choice that gives %s: %d\n", c, byChange[c]
        n = 0; for (d in noKeepDrivers) n++
        printf "options without a choice that keeps the sheet on some sides offered: %d (in %d drivers)\n", noKeep, n
        print "drivers\tvendor\toption\tchanges\tnamed under one side,long edge,short edge\tevery choice:what it does"
        for (r in row) printf "%d\t%s\n", row[r], r | "sort -t \"\t\" -k2,2 -k3,3 -k1,1nr"
    }' "$tmp/sheet"
