#!/bin/sh
# The driver reader's judgement of what each choice does to the sheet as
# drawn, over every driver of Debian's openprinting-ppds, each on a queue of
# a CUPS server of the bench's own: for each driver the options of a job
# (not its sides option, nor that option's edge option: the set-up's own)
# with a choice that changes the sheet (two sides, a booklet, a fold, a
# poster, a turn, a mirror, several pages a sheet), and the choice that
# leaves it as drawn (the option's current one where it does, else the first
# that does; none where none does). Then the counts, and a table by vendor,
# option and what its choices change, with the choice that leaves the sheet
# and every choice with what it does, so that an option taken wrongly (a
# colour, tray, paper-type, finishing-position or quality option) shows.
# Not a test and not part of CI.
# Usage: bench/driver_sheet_options.sh [BUILD_DIR] [PARALLEL_RUNS]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-4}
. "$root/bench/openprinting_server.sh"

# Each option that changes the sheet: "path<TAB>option<TAB>changes<TAB>the
# choice that leaves it<TAB>every choice:what it does"; a driver without
# one: "path<TAB>-".
each_driver '
    "$reader" "$queue" | awk -F "\t" -v path="$path" "
        function done() {
            if (option != \"\" && changes != \"\") {
                print path \"\t\" option \"\t\" changes \"\t\" (keep == \"\" ? first : keep) \"\t\" choices
                found = 1
            }
            option = \"\"
        }
        function leaves(words) { return words !~ /two-sided|booklet|fold|poster|turn|mirror|n-up/ }
        \$1 == \"sides-option\" { sides[\$2] = 1; if (\$6 != \"\") sides[\$6] = 1 }
        \$1 == \"option\" {
            done()
            if (\$5 == \"job\" && !(\$2 in sides)) { option = \$2; current = \$4 }
            changes = \"\"; keep = \"\"; first = \"\"; choices = \"\"
        }
        \$1 == \"choice\" && option != \"\" {
            choices = choices \" \" \$2 (\$5 == \"\" ? \"\" : \":\" \$5)
            if (leaves(\$5)) { if (first == \"\") first = \$2; if (\$2 == current) keep = \$2 }
            else { n = split(\$5, w, \",\"); for (i = 1; i <= n; i++) if (w[i] != \"one-sided\" && w[i] !~ /edge/ && index(\",\" changes \",\", \",\" w[i] \",\") == 0) changes = changes (changes == \"\" ? \"\" : \",\") w[i] }
        }
        END { done(); if (!found) print path \"\t-\" }"
' >"$tmp/sheet"

awk -F '\t' '
    /^- not-added / { refused++; next }
    !($1 in drivers) { drivers[$1] = 1; count++ }
    $2 == "-" { next }
    !($1 in with) { with[$1] = 1; withCount++ }
    { options++; split($3, w, ","); for (i in w) byChange[w[i]]++ }
    $4 == "" { noKeep++; noKeepDrivers[$1] = 1 }
    { split($1, path, "/"); row[path[3] "\t" $2 "\t" $3 "\t" ($4 == "" ? "(none)" : $4) "\t" $5]++ }
    END {
        printf "drivers %d (refused by the server: %d)\n", count + refused, refused
        printf "drivers with an option that changes the sheet: %d; such options: %d\n", withCount, options
        for (c in byChange) printf "  options whose choices give %s: %d\n", c, byChange[c]
        n = 0; for (d in noKeepDrivers) n++
        printf "options without a choice that leaves the sheet: %d (in %d drivers)\n", noKeep, n
        print "drivers\tvendor\toption\tchanges\tchoice that leaves the sheet\tevery choice:what it does"
        for (r in row) printf "%d\t%s\n", row[r], r | "sort -t \"\t\" -k2,2 -k3,3 -k1,1nr"
    }' "$tmp/sheet"
