// Every test executable starts here: a QApplication on the offscreen platform (no display needed) and the
// scripted UI service, so that a message box is recorded and answered instead of blocking the run.
#include "platform/ui/scriptedservice.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::ScriptedService scripted;
    return RUN_ALL_TESTS();
}
