/*
 * Starts a standalone program, holds its one main window and takes it down again. runProgram makes
 * the application, lets Main check the files and open the window, runs the event loop, and ends
 * the forms while the application object still exists. Main's steps depend on their order: base
 * paths before the file checks, the ini path before the window is made and loaded.
 */
#include "standalone/shell/program.h"

#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/startup.h"

#include "platform/ui/service.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {
// Becomes null by itself when the window is destroyed elsewhere, so mainForm gives no dangling
// pointer and a further delete does nothing.
QPointer<frmMain> mainWindow;
}

frmMain *mainForm()
{
    return mainWindow;
}

void endForms()
{
    delete mainWindow.data();
    bidshell::endForms();
}

bool Main(const ProgramDescriptor &program, const QString &programFolder, const QString &commandLine)
{
    bidshell::setBasePaths(programFolder);
    for (const QString &name : program.requiredBaseFiles) {
        if (!bidshell::CheckBaseFile(bidshell::basePath(name)))
            return false;
    }
    bidshell::frmSplash &splash = bidshell::putUpSplash();
    splash.setWindowTitle(u"关于 "_s + program.name);
    splash.lblTip->setText(program.splashTip);
    splash.lblTip->setVisible(!program.splashTip.isEmpty());
    if (!program.splashTip.isEmpty())
        ui::service().processEvents();
    bidshell::IniFilePath = QDir(programFolder).filePath(program.iniFileName);
    // A second call replaces the window of the first.
    delete mainWindow.data();
    mainWindow = new frmMain(program);
    mainWindow->show();
    return mainWindow->MDIForm_Load(commandLine);
}

int runProgram(const ProgramDescriptor &program, int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.name);
    ui::setProgramName(program.name);
    bidshell::prepareApplication();
    // Drops the program's own path. The rest is joined with single spaces, so the arguments My and
    // File.QJX arrive as "My File.QJX".
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!Main(program, QApplication::applicationDirPath(), arguments.join(u' '))) {
        endForms();
        return 1;
    }
    const int code = QApplication::exec();
    endForms();
    return code;
}

} // namespace standaloneshell
