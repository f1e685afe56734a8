#!/bin/sh
# Runs Inclina, Curvella and Planora on a real X server (Xvfb): lines drawn, saved, reopened, previewed and printed
# to PDF; leaves build-test/test-output/<program>-main.png, <program>-preview.png, <program>.pdf and the PDF's
# first page as <program>-pdf-1.png to look at. Builds the programs' tests first.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 2 ChartProgramsTests
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/standalone/chartprograms/ChartProgramsTests --gtest_filter='*ChartShots.*'
for program in inclina curvella planora; do
    pdftoppm -png -r 60 -f 1 -l 1 "build-test/test-output/$program.pdf" "build-test/test-output/$program-pdf"
done
ls build-test/test-output/inclina-* build-test/test-output/curvella-* build-test/test-output/planora-*
