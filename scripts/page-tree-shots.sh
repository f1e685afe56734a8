#!/bin/sh
# Takes the screenshots of person and machinery pages shown from the page tree on a real X server (Xvfb) and
# leaves them in build-test/test-output/pagetrees-*.png to look at. Builds the window's tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 BidDocumentWindowTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/document/BidDocumentWindowTests --gtest_filter='PagesShots.*'
ls build-test/test-output/pagetrees-*.png
