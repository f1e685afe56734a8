/*
 * Checks that the tool and band names used by the chart pages agree with the main window's layout,
 * and that tool states set through the document host reach the window's own tools. The lookups
 * read only the layout data of mainWindowBands(), so the first test needs no window. The second
 * builds a real frmMain and drives it through its DocumentHost up to the exit.
 */
#include "bid/document/chartevents.h"
#include "bid/document/documenthost.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/inifile.h"
#include "bid/shell/mainbands.h"

#include "platform/toolbar/commandbars.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

// The band of that name and kind in the main window's layout; nullptr when there is none.
const toolbar::BandLayout *bandNamed(const QString &name, toolbar::BandKind kind)
{
    for (const toolbar::BandLayout &band : bidshell::mainWindowBands()) {
        // The result points into what mainWindowBands() hands out, so it can be used only while
        // that container stands.
        if (band.name == name && band.kind == kind)
            return &band;
    }
    return nullptr;
}

// "name caption" of each entry of the band, "—" for a separator.
QStringList entries(const toolbar::BandLayout &band)
{
    QStringList list;
    for (const toolbar::ToolLayout &tool : band.tools)
        list << (tool.isSeparator() ? u"—"_s : tool.name + u' ' + tool.caption);
    return list;
}

// The caption of the first tool of that name on any band; empty when none has it.
QString captionOf(const QString &toolName)
{
    for (const toolbar::BandLayout &band : bidshell::mainWindowBands()) {
        for (const toolbar::ToolLayout &tool : band.tools) {
            if (tool.name == toolName)
                return tool.caption;
        }
    }
    return {};
}

TEST(ChartToolsOfTheMainWindow, EveryNameTheChartEventsUseStandsInTheLayoutWithItsCaption)
{
    struct Case
    {
        // Held by reference, so the names have to outlive this list.
        const ChartToolNames &names;
        QString lineProperty;
        QStringList drawingCaptions;
    };
    const QList<Case> cases{
        {slopeDiagramTools(), u"斜率属性(&P)"_s,
         {u"施工准备(&Z)"_s, u"路基填筑(&L)"_s, u"路面基层(&J)"_s, u"路面面层(&M)"_s, u"防护及排水(&P)"_s,
          u"涵洞及通道(&T)"_s, u"桥梁下部工程(&X)"_s, u"桥梁上部工程(&S)"_s, u"隧道(&S)"_s}},
        {managementCurveTools(), u"曲线属性(&P)"_s, {u"曲线(&S)"_s}},
        {barChartTools(), u"线条属性(&P)"_s, {u"横道线(&H)"_s}},
    };
    for (const Case &c : cases) {
        const QString &x = c.names.control;
        const toolbar::BandLayout *line = bandNamed(c.names.linePopup, toolbar::BandKind::Popup);
        const toolbar::BandLayout *page = bandNamed(c.names.pagePopup, toolbar::BandKind::Popup);
        ASSERT_TRUE(line && page) << x.toStdString();
        // lineTools[0] to [2] are read below. A failed ASSERT leaves the test, so the charts after
        // this one are then not checked.
        ASSERT_EQ(c.names.lineTools.size(), 3);
        // List equality also fixes the order and the place of the separators.
        EXPECT_EQ(entries(*line), (QStringList{c.names.lineTools[0] + u" 复制(&C)"_s, c.names.lineTools[1] + u" 删除(&D)"_s,
                                               u"—"_s, c.names.lineTools[2] + u' ' + c.lineProperty}))
            << x.toStdString();
        EXPECT_EQ(entries(*page), (QStringList{u"Paste"_s + x + u" 粘贴(&P)"_s, u"—"_s, u"Refresh"_s + x + u" 刷新(&R)"_s,
                                               u"PageProperty"_s + x + u" 表格属性(&B)"_s}))
            << x.toStdString();
        QStringList captions;
        for (const QString &tool : c.names.drawingTools)
            captions << captionOf(tool);
        // A tool that stands on no band adds an empty caption, which fails here.
        EXPECT_EQ(captions, c.drawingCaptions) << x.toStdString();
        const toolbar::BandLayout *bar = bandNamed(u"bar"_s + x, toolbar::BandKind::Toolbar);
        ASSERT_TRUE(bar) << x.toStdString();
        // captionOf() may have found the tool on another band, so the chart's own toolbar is asked
        // too.
        for (const QString &tool : c.names.drawingTools)
            EXPECT_TRUE(entries(*bar).contains(tool + u' ' + captionOf(tool))) << tool.toStdString();
    }
}

TEST(ChartToolsOfTheMainWindow, TheHostSetsTheComponentsToolsAndItsExitClosesTheMainWindow)
{
    const QTemporaryDir folder;
    // Set before the window is built, so the placement goes to the temporary folder. The folder is
    // declared before main and therefore removed after it.
    bidshell::IniFilePath = folder.filePath(u"Ini000.ini"_s);
    bidshell::frmMain main;
    main.show();
    DocumentHost &host = main.documentHost();
    host.setToolEnabled(u"DeleteXL"_s, false);
    host.setToolChecked(u"LuJi"_s, true);
    // Read once through the component and once through the popup, since both have to show the
    // state.
    EXPECT_FALSE(main.ABar->tool(u"DeleteXL"_s).isEnabled());
    EXPECT_FALSE(main.ABar->band(u"XLPopup1"_s).tool(u"DeleteXL"_s).isEnabled());
    EXPECT_TRUE(main.ABar->band(u"barXL"_s).tool(u"LuJi"_s).isChecked());
    host.setToolChecked(u"LuJi"_s, false);
    EXPECT_FALSE(main.ABar->band(u"barXL"_s).tool(u"LuJi"_s).isChecked());
    // No events are processed in between, so the window must be closed when the call returns.
    host.ExitProgram();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(QFile::exists(bidshell::IniFilePath)); // the placement written as the window unloaded
}

} // namespace
