#!/bin/sh
# The main program on a real X server (Xvfb): first Quenda itself started as a user starts it, photographed with
# its main window up; then a run of MainProgramShots (start, pages filled, saved, closed, reopened from the
# recent-file entry, everything printed into a PDF file, a page exported, the exit), with a screenshot at each
# step. Everything is left in build-test/test-output/main-*.png (the PDF's pages too) to look at.
set -e
cd "$(dirname "$0")/.."
. scripts/shots-build.sh
shots_build 3 Quenda QuendaBaset MainProgramShots
out=build-test/test-output
mkdir -p "$out"
program=$(mktemp -d)
cp build-test/bid/Quenda "$program/" && cp -r build-test/bid/Baset "$program/"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
    '$program/Quenda' & pid=\$!
    sleep 8
    import -window root '$out/main-0-quenda.png'
    kill \$pid"
rm -rf "$program"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build-test/tests/bid/shell/MainProgramShots "$out"
pdftoppm -r 40 -png "$out/main-printall.pdf" "$out/main-printall"
ls "$out"/main-*
