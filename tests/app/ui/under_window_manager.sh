#!/bin/sh
# Runs a window test program on a display of its own with a window manager,
# as the program runs on a desktop: Xvfb at 1366 x 768, openbox managing it.
#   under_window_manager.sh PROGRAM [ARGUMENTS...]
# The program starts once openbox manages the display (openbox runs the
# command it is given at start-up only then).
set -eu
exec xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
  ready=$(mktemp -u)
  openbox --startup "touch $ready" &
  wm=$!
  while [ ! -e "$ready" ]; do
    kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  rm -f "$ready"
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill "$wm"
  exit "$status"' sh "$@"
