#pragma once

namespace bidlibraries {
class LibraryWindows;
}

// The main program's library windows, program-wide as its forms are: their files are the base files
// "Staff.000", "Mach.000" and "YiQi.000", their editors' templates "Staff.333", "Mach.333" and "YiQi.333", and
// their transfers copy into the main window's active document window (none while there is none).
namespace bidshell {

class frmMain;

// Start-up: the personnel and machinery windows made hidden, each reading its library; the instrument window
// waits for its first use.
void LoadLibraryWindows(frmMain &main);
// The windows, made as start-up makes them when they are not yet.
bidlibraries::LibraryWindows &LibraryForms(frmMain &main);
// The program's end: each window let go with WillSaveModel set, so that a changed library is written (a
// failed write says so), then all of them gone. Nothing when none were made.
void UnloadLibraryWindows();

} // namespace bidshell
