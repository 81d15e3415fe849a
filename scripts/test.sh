#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: all of them on the normal build, then the
# native ones and a short run of the program again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the native ones under ThreadSanitizer,
# then the loaders' fuzzers, then a short performance report into build/, so that the report's
# measuring keeps working, and last the Windows build and its tests under Wine, all but the guided
# tours, where the cross toolchain is in the cache (building that takes longer than a test run may:
# scripts/windows.sh does it once).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$(nproc)" "$@")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFRW_SANITIZE=ON -DFRW_WERROR=ON >/dev/null
cmake --build build-sanitize --target native_tests frw_check_runtime ferrowline frw_keep_loaded
(cd build-sanitize && ctest --output-on-failure --parallel "$(nproc)" --label-regex "native|sanitize" "$@")

bash scripts/test-threads.sh "$@"

bash scripts/fuzz.sh 30

python3 tools/performance-report/performance_report.py build build/performance.md --quick

if missing=$(bash scripts/windows-toolchain.sh --check); then
    bash scripts/windows.sh --quick
else
    echo "Windows tests under Wine skipped: $missing (bash scripts/windows.sh builds it once)."
fi
