#!/usr/bin/env bash
# Builds the native tests with ThreadSanitizer into build-threads/ and runs them: the picture
# decoders and the scenario logs' preload run on threads of their own. Part of scripts/test.sh;
# alone it takes about 75 s here (4 min of processor time, so about 3 min on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake -S . -B build-threads -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFRW_SANITIZE_THREAD=ON -DFRW_WERROR=ON \
    -DFRW_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-threads --target native_tests frw_check_runtime
(cd build-threads && ctest --output-on-failure --parallel "$(nproc)" --label-regex native "$@")
