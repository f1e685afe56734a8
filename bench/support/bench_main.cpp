// Every benchmark program starts here: a QApplication on the offscreen platform and the scripted UI
// service, so that nothing opens a window or waits for a message box.
#include "platform/ui/scriptedservice.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    ui::ScriptedService scripted;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
