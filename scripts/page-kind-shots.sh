#!/bin/sh
# Takes the page-kind screenshots of the main window on a real X server (Xvfb): a filled person page, a filled
# machinery page and the slope diagram with its band, left in build-test/test-output/pagekinds-*.png to look at.
# Builds the shell's tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 BidShellTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/shell/BidShellTests --gtest_filter='PageKindShots.*'
ls build-test/test-output/pagekinds-*.png
