#!/usr/bin/env bash
# The demonstrator for Windows x86-64, in one command: installs what is missing, builds the
# cross toolchain if it is not in the cache yet, builds the program into build-windows/ (with the
# native build in build/ for its build-time tools and as the pictures' reference), makes the
# portable zip and the installer there, and runs the Windows tests under Wine.
#   bash scripts/windows.sh [--no-tests | --quick]
# --quick leaves out the guided tours (about four minutes here), as the test command does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
bash scripts/windows-dependencies.sh
bash scripts/windows-toolchain.sh
source scripts/windows-environment.sh

bash scripts/build.sh
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake \
    -DFRW_WINDOWS_PREFIX="$FRW_WINDOWS_PREFIX" -DFRW_HOST_BUILD="$PWD/build" -DCMAKE_BUILD_TYPE=Release \
    -DFRW_WERROR=ON >/dev/null
cmake --build build-windows
(cd build-windows && cpack -B "$PWD" >/dev/null && ls -l ferrowline-*-windows-x86_64.*)

case ${1:-} in
    --no-tests) ;;
    --quick) (cd build-windows && ctest --output-on-failure --label-regex wine --exclude-regex wine_test_tour) ;;
    *) (cd build-windows && ctest --output-on-failure --label-regex wine) ;;
esac
