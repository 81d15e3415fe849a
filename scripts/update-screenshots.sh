#!/usr/bin/env bash
# Takes the guided tour through the built program and keeps the main state of every page, at both
# window sizes, in docs/screenshots/ (the pictures the README shows).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
FRW_PROGRAM="$PWD/build/ferrowline" FRW_SCREENSHOTS="$PWD/build/screenshots" \
    FRW_TOUR_SCREENSHOTS="$PWD/docs/screenshots" python3 tests/e2e/test_guided_tour.py
