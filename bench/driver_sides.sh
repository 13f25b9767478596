#!/bin/sh
# The driver reader's sides option over every driver of Debian's
# openprinting-ppds, each on a queue of a CUPS server of the bench's own:
# how many drivers have an option CUPS maps the sides to (Duplex, JCLDuplex,
# EFDuplex, EFDuplexing, KD03Duplex), how many a two-sided option of their
# own that the reader found by what its choices do, and how many none; then
# a table of the drivers' own options found, by vendor, with the choices
# taken for one side, the long and the short edge (and the edge option), and
# every choice the option has, so that an option taken wrongly (one whose
# choices are not two-sided printing) shows.
# Not a test and not part of CI.
# Usage: bench/driver_sides.sh [BUILD_DIR] [PARALLEL_RUNS]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-4}
. "$root/bench/openprinting_server.sh"

# Each driver: "path<TAB>sides-option record<TAB>every choice of the option".
each_driver '
    "$reader" "$queue" | awk -F "\t" -v path="$path" "
        \$1 == \"sides-option\" { keyword = \$2; record = \$2 \" \" \$3 \",\" \$4 \",\" \$5 (\$6 == \"\" ? \"\" : \" + \" \$6 \" \" \$7 \",\" \$8) }
        \$1 == \"option\" { listing = (\$2 == keyword) }
        \$1 == \"choice\" && listing { choices = choices \" \" \$2 }
        END { printf \"%s\t%s\t%s\n\", path, record, choices }"
' >"$tmp/sides"

awk -F '\t' '
    /^- not-added / { refused++; next }
    { drivers++ }
    $2 == "" { none++; next }
    $2 ~ /^(Duplex|JCLDuplex|EFDuplex|EFDuplexing|KD03Duplex) / { mapped++; next }
    { own++; split($1, path, "/"); row[path[3] "\t" $2 "\t" $3]++ }
    END {
        printf "drivers %d (refused by the server: %d)\n", drivers + refused, refused
        printf "a sides option CUPS maps: %d; one of their own: %d; none: %d\n", mapped, own, none
        print "drivers\tvendor\toption one,long,short [+ edge option long,short]\tevery choice of the option"
        for (r in row) printf "%d\t%s\n", row[r], r | "sort -t \"\t\" -k2"
    }' "$tmp/sides"
