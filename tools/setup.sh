#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages (only what
# is missing), then configures build/ and builds the named targets there
# (everything when none is named).
#   tools/setup.sh [--clang] [--packages-only] [TARGET...]
# --clang also installs clang with its sanitizer and fuzzer runtimes, for the
# checking builds of test.sh, and the vendor drivers the printing tests read;
# --packages-only stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev libgmock-dev
          fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n xvfb xauth openbox poppler-utils
          cups cups-client cups-ipp-utils printer-driver-cups-pdf libcups2-dev)
clang_packages=(clang libclang-rt-14-dev openprinting-ppds)

build=true
targets=()
for arg in "$@"; do
  case "$arg" in
    --clang) packages+=("${clang_packages[@]}") ;;
    --packages-only) build=false ;;
    *) targets+=("$arg") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
$build || exit 0

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
# Test discovery runs the test programs, which need a platform even without a display.
QT_QPA_PLATFORM=offscreen cmake --build build -j"$(nproc)" ${targets[@]:+--target "${targets[@]}"}
