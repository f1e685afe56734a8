#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them all; extra arguments go to every
# benchmark program (for example --benchmark_filter=pagePaint). LibreOffice Calc is installed for the print
# benchmark's peer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh libreoffice-calc-nogui
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDA_BENCH=ON -DQUENDA_TESTS=OFF >/dev/null
cmake --build build-bench --target GridPageBench GridMemoryBench GridPrintBench BidFilesBench BidNodeClickBench \
    BidPageKindsBench BidFileCommandsBench ProgramStartBench
export QT_QPA_PLATFORM=offscreen
for program in build-bench/bench/GridPageBench build-bench/bench/GridMemoryBench build-bench/bench/GridPrintBench \
    build-bench/bench/BidFilesBench build-bench/bench/BidNodeClickBench build-bench/bench/BidPageKindsBench \
    build-bench/bench/BidFileCommandsBench build-bench/bench/ProgramStartBench; do
  "$program" "$@"
done
