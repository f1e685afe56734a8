#!/bin/sh
# Takes the main windows of the six paged programs on a real X server (Xvfb), each with a page filled, saved and
# opened again, and leaves them in build-test/test-output to look at: vitaroll-resume.png,
# gaugery-instruments.png and <program>-reopened.png for Fundara, Plotara, Subrana and Subrix. Builds the
# programs' tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 VitarollTests GaugeryTests PageProgramsTests
shoot() {
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        build-test/tests/standalone/"$1" --gtest_filter="$2"
}
shoot vitaroll/VitarollTests '*Shots.*'
shoot gaugery/GaugeryTests '*Shots.*'
shoot pageprograms/PageProgramsTests 'FourPrograms/PageShots.*'
ls build-test/test-output/vitaroll-resume.png build-test/test-output/gaugery-instruments.png \
    build-test/test-output/fundara-*.png build-test/test-output/plotara-*.png \
    build-test/test-output/subrana-*.png build-test/test-output/subrix-*.png
