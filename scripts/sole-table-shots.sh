#!/bin/sh
# A machinery page and a slope diagram exported from one bid and imported into another through the menus'
# commands and their file dialogs, and a file of another kind refused, on a real X server (Xvfb), with a
# screenshot at each step left in build-test/test-output/soletable-*.png to look at.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 2 SoleTableShots
mkdir -p build-test/test-output
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/shell/SoleTableShots build-test/test-output
ls build-test/test-output/soletable-*.png
