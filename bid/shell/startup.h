#pragma once

#include <QString>

class QTranslator;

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
// What every program does first, before its start-up proper: Qt's dialogs in Chinese (loadQtTranslations) and
// the file dialogs' start folders kept in its ini file (dialogfolders.h).
void prepareApplication();
// Qt's own dialogs and buttons (the file dialog, the message boxes' 确定, 是, 否) in Simplified Chinese, from the
// system's Qt translations; every program loads them before its first window. The translator is the
// application's; none when the system lacks the translations, and the dialogs then keep Qt's English.
QTranslator *loadQtTranslations();
// Start-up's splash window, shared with the standalone programs: centred on the screen, above the other
// windows, clicks on it ignored (CanUnloadAbout False), painted once.
frmSplash &putUpSplash();

} // namespace bidshell
