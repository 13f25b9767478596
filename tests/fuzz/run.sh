#!/usr/bin/env bash
# Builds the project-file fuzz target with clang and runs a campaign of
# SECONDS (default 600) from the seeds. See README.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_FUZZ=ON
fi
cmake --build build-fuzz -j"$(nproc)" --target zm_project_file_fuzz
mkdir -p build-fuzz/corpus
cp -n tests/data/*.zm2 tests/fuzz/seeds/* build-fuzz/corpus/
cd build-fuzz
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=../tests/leak_suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  tests/fuzz/zm_project_file_fuzz corpus -max_total_time="${1:-600}" -timeout=20 -max_len=400000 \
  -dict=../tests/fuzz/project_file.dict -print_final_stats=1
