#!/usr/bin/env bash
# Shows the three library windows and their record editors, with a few entries, on an Xvfb screen and leaves a
# picture of each in <build>/test-output (library_*.png, editor_*.png) to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
shots_build_dir=$build
. scripts/shots-build.sh
shots_build 4 LibraryScreenshots
xvfb-run -a -s "-screen 0 1400x900x24" \
  env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$build/tests/bid/libraries/LibraryScreenshots"
