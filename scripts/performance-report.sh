#!/usr/bin/env bash
# Builds, measures the program in a virtual X server of its own and writes the performance report,
# by default to docs/performance.md. --quick measures briefly and leaves out the soak.
#   bash scripts/performance-report.sh [--quick] [output]
# FRW_REPORT_CORE_SETS="10-14 10-11" measures on other cores than 0-4 and 0-1.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=()
if [[ "${1:-}" == "--quick" ]]; then
    quick=(--quick)
    shift
fi
output="${1:-docs/performance.md}"
bash scripts/build.sh
python3 tools/performance-report/performance_report.py build "$output" "${quick[@]}"
