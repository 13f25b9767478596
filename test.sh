#!/usr/bin/env bash
# Builds Zumorin with its tests (installing what is missing) and runs every
# test headless.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
