#!/usr/bin/env bash
# Installs what is missing, then configures and builds the demonstrator and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRW_WERROR=ON >/dev/null
cmake --build build
