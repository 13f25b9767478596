# Sourced by the benches over Debian's openprinting-ppds: the bench server
# and reader of cups_bench_server.sh, every description of the package
# unpacked into $tmp/ppd, and each_driver to run a text over them. Wants
# $root and $build, as cups_bench_server.sh does.
. "$root/bench/cups_bench_server.sh"

ppds=$tmp/ppd
. "$root/bench/openprinting_ppds.sh"

# Runs the shell text $1 for every driver, $runs at a time, each on a queue
# of its own ($queue; $n its number, $file the description, $path its place
# in the package), taken away after; a driver the server refuses is the line
# "- not-added PATH".
each_driver() {
    export reader tmp
    find "$tmp/ppd" -type f | sort | awk '{ print NR, $0 }' | xargs -d '\n' -n 1 -P "$runs" sh -c '
        n=${1%% *}
        file=${1#* }
        path=${file#$tmp/ppd/}
        queue=bench$n
        lpadmin -p "$queue" -E -v file:///dev/null -P "$file" 2>/dev/null || { echo "- not-added $path"; exit 0; }
        eval "$0"
        lpadmin -x "$queue"
    ' "$1"
}
