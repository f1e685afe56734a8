#!/bin/sh
# Takes the print preview's screenshots on a real X server (Xvfb): a grid page and a slope diagram at fit, at
# 1.25 and scrolled to the far corner, left in build-test/test-output/preview-*.png to look at. Builds the
# preview's tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 BidPreviewTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/preview/BidPreviewTests --gtest_filter='PreviewShots.*'
ls build-test/test-output/preview-*.png
