#!/usr/bin/env bash
# Builds Zumorin (installing what is missing) and starts it. Without a display
# it starts under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/zumorin
else
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./build/src/zumorin
fi
