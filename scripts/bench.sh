#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them all; extra arguments go to every
# benchmark program (for example --benchmark_filter=pagePaint).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDA_BENCH=ON -DQUENDA_TESTS=OFF >/dev/null
cmake --build build-bench --target GridPageBench GridPrintBench BidFilesBench BidNodeClickBench BidPageKindsBench
export QT_QPA_PLATFORM=offscreen
for program in build-bench/bench/GridPageBench build-bench/bench/GridPrintBench build-bench/bench/BidFilesBench \
    build-bench/bench/BidNodeClickBench build-bench/bench/BidPageKindsBench; do
  "$program" "$@"
done
