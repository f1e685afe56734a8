#!/bin/sh
# Takes the main windows of Cyclora, Weightra and Indexa, each with a filled sheet saved and opened again, and
# the print preview of each, on a real X server (Xvfb); leaves them in build-test/test-output/*-sheet*.png to look
# at. Builds the programs' tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 SheetProgramTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24" \
    build-test/tests/standalone/sheets/SheetProgramTests --gtest_filter='SheetShots.*'
ls build-test/test-output/*-sheet*.png
