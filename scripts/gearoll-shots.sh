#!/bin/sh
# Takes Gearoll's main window with two filled machinery pages, their preview at 1.0 and the library window on
# a real X server (Xvfb) and leaves them in build-test/test-output/gearoll-*.png to look at. Builds the program's tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 GearollTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/standalone/gearoll/GearollTests --gtest_filter='GearollShots.*'
ls build-test/test-output/gearoll-*.png
