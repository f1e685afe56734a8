#include "bid/shell/frmmain.h"
#include "platform/toolbar/commandbars.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MainWindow, IsCaptionedAndHoldsItsBands)
{
    bidshell::frmMain main;
    EXPECT_EQ(main.windowTitle(), u"Tendara之商务"_s);
    EXPECT_EQ(main.ABar->band(u"barStandard"_s).tools().size(), 7);
}
