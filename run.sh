#!/usr/bin/env bash
# Builds the program alone (installing what is missing; ./test.sh builds the
# tests) and starts it. Without a display it starts under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh zumorin
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/zumorin
else
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./build/src/zumorin
fi
