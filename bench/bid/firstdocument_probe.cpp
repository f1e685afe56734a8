// The program the first-document benchmark starts: the main window shown and painted with no bid, then a
// command run twice, each time with the paint that follows it. It writes "first <ms> <cpu ms>" and
// "second <ms> <cpu ms>": the wall time and the process's CPU time the command and its paint took.
// Arguments: "new" (FileNewProc) or "open <path>" (FileOpen of a project file); the Baset folder's parent.
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include "platform/ui/scriptedservice.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool opening = arguments.size() == 4 && arguments[1] == QStringLiteral("open");
    if (!opening && !(arguments.size() == 3 && arguments[1] == QStringLiteral("new")))
        return 2;
    ui::ScriptedService scripted;
    bidshell::setBasePaths(arguments.last());
    bidshell::frmMain main;
    main.resize(1400, 900);
    main.show();
    QApplication::processEvents();
    for (const char *run : {"first", "second"}) {
        const double cpu = cpuMilliseconds();
        QElapsedTimer timer;
        timer.start();
        const bool done = opening ? bidshell::FileOpen(main, arguments[2]) : (bidshell::FileNewProc(main), true);
        QApplication::processEvents();
        if (!done || !bidshell::activeDocumentWindow(main))
            return 1;
        std::printf("%s %.3f %.3f\n", run, double(timer.nsecsElapsed()) / 1e6, cpuMilliseconds() - cpu);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
