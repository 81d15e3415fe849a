#!/usr/bin/env bash
# Builds the fuzz targets (the data loaders, the speed-limits simulator fed by fuzzed data, the
# replay of a fuzzed log on the shipped network) with clang and runs each for a bounded time
# (default 30 s) from its committed seed corpus; fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
bash scripts/install-dependencies.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFRW_FUZZ=ON -DFRW_BUILD_TESTS=OFF -DFRW_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets

status=0
for target in network trains positionlog speedlimits replay; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    cp -n tests/fuzz/corpus/$target/* "$corpus"/
    log=build-fuzz/fuzz_$target.log
    if build-fuzz/tests/fuzz/fuzz_$target "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -print_final_stats=1 >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
        echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, no finding."
    else
        echo "fuzz_$target: FINDING, see $log"
        tail -40 "$log"
        status=1
    fi
done
exit $status
