#!/bin/sh
# Takes the main windows of Fundara, Plotara, Subrana and Subrix, each with a page typed, saved and opened
# again, on a real X server (Xvfb) and leaves them in build-test/test-output/<program>-reopened.png to look at.
# Builds the programs' tests first.
set -e
cd "$(dirname "$0")/.."
cmake --build build-test -j 3 --target PageProgramsTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/standalone/pageprograms/PageProgramsTests --gtest_filter='FourPrograms/PageShots.*'
ls build-test/test-output/fundara-*.png build-test/test-output/plotara-*.png \
    build-test/test-output/subrana-*.png build-test/test-output/subrix-*.png
