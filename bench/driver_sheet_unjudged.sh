#!/bin/sh
# The options of every driver of Debian's openprinting-ppds that the
# reader's judging (src/platform/sheet_change.cpp) takes for no change of
# the sheet, though their keyword or their code speaks of a way of laying
# the sheet out otherwise (scale, zoom, fit, reduce, enlarge, negative,
# invert, combination, layout, imposition, booklet, rotate, orientation,
# mirror, n-up, poster, fold, duplex, tumble, binding, policies, shift,
# gutter, margin, offset, position): each with the
# drivers that have it, by vendor, and the code of its choices in the first
# such driver, so that an option that changes the sheet and that no rule
# knows shows. README says, kind by kind, why those listed leave the sheet
# as drawn. The descriptions are read by CUPS's library as the reader reads
# them, without a server (bench/driver_sheet_judging.cpp). Then how many
# choices of the drivers' job options the judging takes for each change.
# Not a test and not part of CI.
# Usage: bench/driver_sheet_unjudged.sh
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ppds=$tmp/ppd
. "$root/bench/openprinting_ppds.sh"
${CXX:-c++} -std=c++20 -O2 -Wno-deprecated-declarations -I"$root/src" "$root/bench/driver_sheet_judging.cpp" \
    "$root/src/platform/sheet_change.cpp" "$root/src/platform/keyword_match.cpp" -o "$tmp/judging" -lcups
(cd "$ppds" && find . -type f | sed "s|^\./||" | sort | "$tmp/judging") >"$tmp/judged"

awk -F '\t' '
    $1 == "choice" { choices++; n = split($5, w, ","); for (i = 1; i <= n; i++) byChange[w[i]]++ }
    $1 == "unreadable" { unreadable++ }
    $1 == "left" {
        split($2, path, "/"); key = $3; vendor = path[3]
        drivers[key]++
        if (!((key, vendor) in seen)) { seen[key, vendor] = 1; vendors[key] = vendors[key] " " vendor }
        if (!(key in code)) { words[key] = $4; code[key] = substr($5, 1, 400) }
    }
    END {
        printf "choices of job options: %d (descriptions not read: %d)\n", choices, unreadable
        for (c in byChange) printf "  choices that give %s: %d\n", c, byChange[c]
        print "options left as leaving the sheet whose keyword or code speaks of a layout:"
        print "drivers\toption\twords\tvendors\tits choices: code (the first driver)"
        for (k in drivers) printf "%d\t%s\t%s\t%s\t%s\n", drivers[k], k, words[k], vendors[k], code[k] | "sort -t \"\t\" -k2,2"
    }' "$tmp/judged"
