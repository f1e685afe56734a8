#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build-fuzz/) and runs them.
#   scripts/fuzz.sh [seconds] [target...]   runs each target for that long (default 60), one job each, one
#                                           target after another (FUZZ_JOBS at once, default 1), at the
#                                           lowest priority; new inputs go into fuzz/corpus/<target>, crashes
#                                           into build-fuzz/findings/<target>
#   scripts/fuzz.sh --leaks [target...]     replays every corpus and crasher with the leak checker on (the
#                                           replay programs of build-test)
#   scripts/fuzz.sh --seed                  writes the seeds (files the project writes) into the corpora
#   scripts/fuzz.sh --merge                 minimises every corpus (libFuzzer -merge=1)
# The runs leave the leak checker off: with it libFuzzer runs again every input after which the heap grew
# (Qt's caches grow all the time), which halves the speed. --leaks checks the corpus they leave instead.
# The time limit is wall time: on a loaded machine at the lowest priority one input's few seconds of work
# (a page of 600 mm drawn at zoom 3) took over sixty, so an input has five minutes before it counts as a hang.
# Targets: TableFile PropertyBag ChartStream OrgChartStream BidSections ProjectFile SoleTable LibraryFile
# IniFile StandaloneDocument. A crash found is mended, and its
# input goes into fuzz/crashers/<target>, where ctest replays it (with the corpus) in the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev

all_targets=(TableFile PropertyBag ChartStream OrgChartStream BidSections ProjectFile SoleTable LibraryFile IniFile
  StandaloneDocument)
build=build-fuzz
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

mode=run
case "${1:-}" in
  --seed) mode=seed; shift ;;
  --merge) mode=merge; shift ;;
  --leaks) mode=leaks; shift ;;
esac
seconds=60
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENDA_SANITIZE=ON -DQUENDA_FUZZ=ON -DQUENDA_TESTS=OFF >/dev/null
cmake --build "$build" -j 3 --target $(printf '%sFuzzer ' "${targets[@]}")

case $mode in
  seed)
    # The seeds come from the replay programs of the normal build, which write what the project writes.
    for target in "${targets[@]}"; do
      replay=${REPLAY_DIR:-build-test/fuzz}/${target}Replay
      [ -x "$replay" ] || { echo "$replay is not built (cmake --build build-test --target ${target}Replay)" >&2; exit 1; }
      "$replay" --write-seeds "fuzz/corpus/$target"
    done ;;
  leaks)
    # The replay programs of the normal build feed every input in one process, and the leak checker looks
    # once, at its end.
    status=0
    for target in "${targets[@]}"; do
      echo "== $target"
      folders=("fuzz/corpus/$target")
      [ ! -d "fuzz/crashers/$target" ] || folders+=("fuzz/crashers/$target")
      replay=${REPLAY_DIR:-build-test/fuzz}/${target}Replay
      [ -x "$replay" ] || { echo "$replay is not built (cmake --build build-test --target ${target}Replay)" >&2; exit 1; }
      mkdir -p "$build/findings"
      ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp nice -n 19 "$replay" "${folders[@]}" \
        >"$build/findings/$target-leaks.log" 2>&1 || status=1
      grep -E 'SUMMARY|replayed' "$build/findings/$target-leaks.log" || true
    done
    exit $status ;;
  merge)
    for target in "${targets[@]}"; do
      rm -rf "$build/merged/$target" && mkdir -p "$build/merged/$target"
      "$build/fuzz/${target}Fuzzer" -merge=1 -rss_limit_mb=4096 "$build/merged/$target" "fuzz/corpus/$target"
      rm -rf "fuzz/corpus/$target" && mv "$build/merged/$target" "fuzz/corpus/$target"
    done ;;
  run)
    pids=()
    for target in "${targets[@]}"; do
      while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-1}" ]; do wait -n || true; done
      mkdir -p "$build/findings/$target" "fuzz/corpus/$target"
      (cd "$build/findings/$target" &&
        nice -n 19 "../../fuzz/${target}Fuzzer" -max_total_time="$seconds" -timeout=300 -rss_limit_mb=2048 \
          -detect_leaks=0 -print_final_stats=1 "../../../fuzz/corpus/$target" >"../$target.log" 2>&1) &
      pids+=($!)
    done
    status=0
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    for target in "${targets[@]}"; do
      echo "== $target"; grep -E '^stat::(number_of_executed_units|peak_rss_mb)|ERROR|SUMMARY' "$build/findings/$target.log" || true
    done
    exit $status ;;
esac
