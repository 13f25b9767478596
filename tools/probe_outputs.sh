#!/usr/bin/env bash
# Every output of zumorin-probe on the fixtures in tests/data (and on any
# further project files named), one folder per file, so that two builds can
# be compared byte for byte: the standard output, standard error and exit
# status of roundtrip (with the file it writes), rows, check, calc and print
# in each of their variants, and the text of every printed sheet with the
# place of each word (pdftotext -bbox).
#
#   tools/probe_outputs.sh PROBE OUTDIR [PROJECT.zm2 ...]
#       writes the outputs of PROBE into OUTDIR.
#   tools/probe_outputs.sh --compare OLD_PROBE NEW_PROBE [PROJECT.zm2 ...]
#       writes the outputs of both and lists every difference; exit status 0
#       when there is none.
#
# Not part of CI: it takes a minute or two. To compare a change with main,
# build main's probe elsewhere (a worktree at main) and pass both probes.
set -uo pipefail
export QT_QPA_PLATFORM=offscreen
root=$(cd "$(dirname "$0")/.." && pwd)

# probe_run PROBE DIR NAME ARGS...: keeps what one command gives.
probe_run() {
    local probe=$1 dir=$2 name=$3
    shift 3
    "$probe" "$@" >"$dir/$name.out" 2>"$dir/$name.err"
    echo $? >"$dir/$name.status"
}

# dump_file PROBE DIR PROJECT
dump_file() {
    local probe=$1 dir=$2 in=$3
    mkdir -p "$dir"
    probe_run "$probe" "$dir" roundtrip roundtrip "$in" "$dir/roundtrip.zm2"
    local flags kind
    for flags in "" --snow --damping "--snow --damping"; do
        # shellcheck disable=SC2086
        probe_run "$probe" "$dir" "rows${flags// /}" rows "$in" $flags
    done
    for flags in "" --damping; do
        probe_run "$probe" "$dir" "check$flags" check "$in" $flags
    done
    for kind in score detail nvalue; do
        for flags in "" --snow; do
            probe_run "$probe" "$dir" "calc-$kind$flags" calc "$in" "$kind" $flags
        done
    done
    for flags in --damping "--snow --damping"; do
        # shellcheck disable=SC2086
        probe_run "$probe" "$dir" "calc-score${flags// /}" calc "$in" score $flags
    done
    local variants=("none" "score" "score --snow" "score --damping" "score --snow --damping"
                    "detail" "detail --snow" "nvalue" "nvalue --snow")
    local v name sheets
    for v in "${variants[@]}"; do
        name="print-${v// /}"
        sheets="$dir/$name.sheets"
        # shellcheck disable=SC2086
        probe_run "$probe" "$dir" "$name" print "$in" "$sheets" $v --dpi 300
        # The listing names the sheet files, which lie in this run's folder.
        sed -i "s|$sheets/||" "$dir/$name.out"
        if [ -d "$sheets" ]; then
            for pdf in "$sheets"/*.pdf; do
                [ -e "$pdf" ] || continue
                # Words and their places; not the time of printing, which
                # the page heads show.
                pdftotext -bbox "$pdf" - 2>/dev/null | grep -v CreationDate |
                    sed -E 's#>[0-9]{4}/[0-9]{2}/[0-9]{2}<#>DATE<#; s#>(am|pm)<#>AMPM<#; s#>[0-9]{2}:[0-9]{2}:[0-9]{2}<#>TIME<#' >"${pdf%.pdf}.txt"
                rm -f "$pdf"
            done
        fi
    done
}

# dump PROBE OUTDIR PROJECTS...
dump() {
    local probe=$1 out=$2
    shift 2
    mkdir -p "$out"
    probe_run "$probe" "$out" new new "$out/new.zm2"
    local f
    for f in "$root"/tests/data/*.zm2 "$@"; do
        dump_file "$probe" "$out/$(basename "$f" .zm2)" "$f"
    done
}

if [ "${1:-}" = --compare ]; then
    [ $# -ge 3 ] || { echo "usage: $0 --compare OLD_PROBE NEW_PROBE [PROJECT.zm2 ...]" >&2; exit 2; }
    old=$2 new=$3
    shift 3
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    dump "$old" "$tmp/old" "$@"
    dump "$new" "$tmp/new" "$@"
    if diff -r "$tmp/old" "$tmp/new"; then
        echo "no difference: $(find "$tmp/new" -type f | wc -l) outputs"
    else
        exit 1
    fi
else
    [ $# -ge 2 ] || { echo "usage: $0 PROBE OUTDIR [PROJECT.zm2 ...]" >&2; exit 2; }
    probe=$1 out=$2
    shift 2
    dump "$probe" "$out" "$@"
fi
