#!/bin/sh
# The main program's library windows with a few entries and their transfers into a new bid on a real X server
# (Xvfb), with a screenshot at each step left in build-test/test-output/libraryshots-*.png to look at.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 2 LibraryTransferShots
mkdir -p build-test/test-output
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/shell/LibraryTransferShots build-test/test-output
ls build-test/test-output/libraryshots-*.png
