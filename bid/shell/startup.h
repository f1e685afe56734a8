#pragma once

#include <QString>

// The main program's start, before any window exists, and the forms every part of the program reaches.
namespace bidshell {

class frmMain;
class frmSplash;

// The one splash and About window and the one main window, made on first use as forms are; endForms() ends
// them with the program, and the library windows too, which Main makes hidden (libraryforms.h).
frmSplash &splashForm();
frmMain &mainForm();
void endForms();

// Builds the base paths beside the program and checks the required files in order: at the first one missing
// it shows the fatal message and returns False, with no window shown and nothing written. Otherwise it puts
// the splash window up, centred on the screen and above the other windows, with clicks on it ignored
// (CanUnloadAbout False), lets it paint, sets IniFilePath to "Ini000.ini" beside the program and shows the
// main window, whose load event (MDIForm_Load) opens the document named on the program's command line or a new
// bid and takes the splash down; True.
bool Main();
// The same for a program in programFolder, with its command line (the arguments after the program's name,
// joined by blanks; empty for none).
bool Main(const QString &programFolder, const QString &commandLine = {});
// Start-up's splash window, shared with the standalone programs: centred on the screen, above the other
// windows, clicks on it ignored (CanUnloadAbout False), painted once.
frmSplash &putUpSplash();

} // namespace bidshell
