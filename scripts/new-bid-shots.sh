#!/bin/sh
# A new bid made, saved, closed and reopened from the recent-file menu on a real X server (Xvfb), with a
# screenshot at each step left in build-test/test-output/newbid-*.png to look at.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 NewBidShots
mkdir -p build-test/test-output
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/shell/NewBidShots build-test/test-output
ls build-test/test-output/newbid-*.png
