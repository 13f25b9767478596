#!/usr/bin/env bash
# Builds Zumorin and every test (installing what is missing) and runs every
# test headless, in two builds side by side, each in its own folder:
#   build/            g++: the program, the probe and every test; runs them all
#   build-sanitized/  clang with the address and undefined-behaviour
#                     sanitizers: the same and the project-file fuzz target;
#                     runs the tests that need no window, the driver reader's,
#                     the cut-short-job question's, the window tests of the
#                     grids and of their open cell and each fuzz seed once,
#                     where any report (a leak too) fails the test
# Each writes its output to build-logs/; a failure shows its log.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh --clang --packages-only
export QT_QPA_PLATFORM=offscreen

gcc_build() {
  bash tools/setup.sh
  cd build && ctest --output-on-failure -j"$(nproc)"
}
sanitized_build() {
  if [ ! -f build-sanitized/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZM_SANITIZE=ON
  fi
  cmake --build build-sanitized -j"$(nproc)"
  cd build-sanitized && ctest --output-on-failure -j"$(nproc)"
}

mkdir -p build-logs
checks=(gcc_build sanitized_build)
echo "Running ${checks[*]} side by side (output in build-logs/)"
pids=()
for check in "${checks[@]}"; do
  ("$check") >"build-logs/$check.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!checks[@]}"; do
  wait "${pids[$i]}" || failed+=("${checks[$i]}")
done
for check in "${checks[@]}"; do
  if [[ " ${failed[*]} " == *" $check "* ]]; then
    echo "=== $check: FAILED (build-logs/$check.log)"
    cat "build-logs/$check.log"
  else
    echo "=== $check: passed"
    tail -n 3 "build-logs/$check.log"
  fi
done
[ ${#failed[@]} -eq 0 ]
