#!/bin/sh
# Takes the main windows of Vitaroll and Gaugery, each with a filled page saved and opened again, on a real X
# server (Xvfb) and leaves them in build-test/test-output/vitaroll-resume.png and gaugery-instruments.png to
# look at. Builds the programs' tests first.
set -e
cd "$(dirname "$0")/.."
cmake --build build-test -j 2 --target VitarollTests GaugeryTests
for program in vitaroll/VitarollTests gaugery/GaugeryTests; do
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        build-test/tests/standalone/$program --gtest_filter='*Shots.*'
done
ls build-test/test-output/vitaroll-resume.png build-test/test-output/gaugery-instruments.png
