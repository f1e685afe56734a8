#pragma once

#include <QString>

// A standalone program's start and its forms.
namespace standaloneshell {

struct ProgramDescriptor;
class frmMain;

// The one main window of the program, made by Main (tests make their own); endForms() ends it and the splash
// window with the program.
frmMain *mainForm();
void endForms();

// Builds the base paths in programFolder/Baset and checks the program's required files in order: at the first
// one missing the fatal message, no window, False. Otherwise puts the splash window up, sets the ini file beside
// the program, shows the main window and runs its load with the command line; False when that failed and the
// program must end.
bool Main(const ProgramDescriptor &program, const QString &programFolder, const QString &commandLine);

// A program's whole main(): Main with the program's folder and its arguments as one command line, then the
// event loop. The exit code.
int runProgram(const ProgramDescriptor &program, int argc, char *argv[]);

} // namespace standaloneshell
