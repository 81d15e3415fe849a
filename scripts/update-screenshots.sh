#!/usr/bin/env bash
# Takes the guided tour through the built program, in English at both window sizes and in German at
# 1600 x 900, and keeps the main state of every page in docs/screenshots/ (the pictures the README
# shows; the German ones carry "-de" in their names), then runs every page with a run to its end and
# keeps its result card there too, in both languages, as result-<page>.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
FRW_PROGRAM="$PWD/build/ferrowline" FRW_SCREENSHOTS="$PWD/build/screenshots" \
    FRW_TOUR_SCREENSHOTS="$PWD/docs/screenshots" python3 tests/e2e/test_guided_tour.py
FRW_PROGRAM="$PWD/build/ferrowline" FRW_SCREENSHOTS="$PWD/build/screenshots" \
    FRW_TOUR_SCREENSHOTS="$PWD/docs/screenshots" python3 tests/e2e/test_result_cards.py
