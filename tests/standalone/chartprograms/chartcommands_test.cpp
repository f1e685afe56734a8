/*
 * Drives the drawing, copy and paste commands of the three chart programs and checks that the
 * toolbar, the chart's own state and the document's dirty mark stay in step. A test opens one
 * program's main window, adds a chart window where it needs one, and sends commands through click,
 * which hands the tool to the main window. Lines are then drawn by a mouse session working on the
 * chart itself. Expected tools, flags and captions are mostly taken from the program's variant, so
 * one test body serves all three programs.
 */
#include "tests/standalone/chartprograms/chartfixture.h"

#include "tests/charts/mousesession.h"

#include "charts/common/editablechart.h"

#include "platform/toolbar/band.h"

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::ChartWindow;

class ChartCommands : public ChartWindows, public testing::WithParamInterface<ChartProgram>
{
protected:
    void SetUp() override { open(GetParam()); }

    // The cast is not checked at run time, so it holds only while the control in each program's
    // chart window really derives from EditableChart.
    charts::EditableChart &editable(ChartWindow &window)
    {
        return static_cast<charts::EditableChart &>(*window.chart);
    }
    QStringList drawingToolNames() const
    {
        QStringList names;
        for (const auto &drawing : m_program->variant().drawingTools)
            names << drawing.name;
        return names;
    }
    QStringList checkedDrawingTools() const
    {
        QStringList checked;
        for (const QString &name : drawingToolNames()) {
            if (tool(name).isChecked()) checked << name;
        }
        return checked;
    }
    // Each drawing tool names a property of the chart. In Qt an unknown property reads as an
    // invalid value, which converts to false, so a misspelt flag looks the same as one that is not
    // armed.
    QStringList armedFlags(const ChartWindow &window) const
    {
        QStringList armed;
        for (const auto &drawing : m_program->variant().drawingTools) {
            if (window.chart->property(drawing.flag).toBool()) armed << QString::fromLatin1(drawing.flag);
        }
        return armed;
    }
    QStringList toolNames(const QString &band) const
    {
        QStringList names;
        for (const toolbar::Tool *tool : main().ABar->band(band).tools())
            names << tool->name();
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(ChartPrograms, ChartCommands, testing::ValuesIn(chartPrograms), chartProgramName);

TEST(ChartProgramValues, EachProgramHasItsNameIniFileKindAndDialogs)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        const char *name, *ini, *filter, *extension;
        vb::Long kind;
    };
    const Case cases[] = {
        {inclina::descriptor(), "Inclina", "Ini2000.ini", "Inclina文件(*.QXL)|*.QXL", "QXL", 888802},
        {curvella::descriptor(), "Curvella", "Ini3000.ini", "Curvella文件(*.QGL)|*.QGL", "QGL", 888803},
        {planora::descriptor(), "Planora", "Ini5000.ini", "Planora文件(*.QZT)|*.QZT", "QZT", 888804},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.program.name, QString::fromUtf8(c.name));
        EXPECT_EQ(c.program.iniFileName, QString::fromUtf8(c.ini));
        EXPECT_EQ(c.program.fileFilter, QString::fromUtf8(c.filter));
        EXPECT_EQ(c.program.defaultExt, QString::fromUtf8(c.extension));
        EXPECT_EQ(c.program.fileKind, c.kind);
    }
}

TEST_P(ChartCommands, TheDrawingToolbarAndMenuOfferTheProgramsOwnDrawingTools)
{
    // List comparison covers the order as well as the names, so a tool moved within a band fails
    // here too.
    EXPECT_EQ(toolNames(u"Paint"_s), drawingToolNames());
    EXPECT_EQ(toolNames(u"mnuPaint"_s), drawingToolNames());
    QStringList linePopup{u"Copy"_s, u"Paste"_s, u"Delete"_s, u"SetProperty"_s};
    if (m_program->variant().backPropertyOnLinePopup) linePopup << u"SetBackProperty"_s;
    EXPECT_EQ(toolNames(u"Popup"_s), linePopup);
    EXPECT_EQ(main().ABar->band(u"Popup"_s).tool(u"SetProperty"_s).caption(),
              m_program->variant().linePropertyCaption);
    EXPECT_EQ(toolNames(u"Popup1"_s), (QStringList{u"Paste"_s, u"Refresh"_s, u"SetBackProperty"_s}));
}

TEST_P(ChartCommands, ADrawingToolArmsItsFlagAloneAndEndingTheLineUnchecksEveryTool)
{
    ChartWindow &window = addWindow();
    const auto &tools = m_program->variant().drawingTools;
    click(tools.first().name);
    EXPECT_TRUE(window.chart->IsDrawing);
    // Comparing whole lists, not just the one tool, shows that no other drawing tool is checked
    // and no other flag is set.
    EXPECT_EQ(checkedDrawingTools(), QStringList{tools.first().name});
    EXPECT_EQ(armedFlags(window), QStringList{QString::fromLatin1(tools.first().flag)});

    chartstest::MouseSession session(editable(window));
    session.clickLine({{200, 260}, {420, 260}});
    EXPECT_TRUE(session.events.contains(u"DrawingDone"_s));
    EXPECT_FALSE(window.chart->IsDrawing);
    EXPECT_TRUE(checkedDrawingTools().isEmpty());
    EXPECT_EQ(window.chart->AllCount, 1);
    EXPECT_TRUE(window.IsDirty);
}

// Picking a second tool moves the flag but leaves the first tool checked, so during drawing the
// chart's flags, not the checked tools, tell which kind of line is armed.
TEST_F(ChartWindows, InclinaRearmedForAnotherClassKeepsTheFirstToolChecked)
{
    open(chartPrograms[0]);
    ChartWindow &window = addWindow();
    click(u"LuJi"_s);
    EXPECT_TRUE(window.chart->property("DrawingLuJi").toBool());
    click(u"JiCeng"_s);
    EXPECT_TRUE(tool(u"LuJi"_s).isChecked());
    EXPECT_TRUE(tool(u"JiCeng"_s).isChecked());
    EXPECT_FALSE(window.chart->property("DrawingLuJi").toBool());
    EXPECT_TRUE(window.chart->property("DrawingJiCeng").toBool());

    chartstest::MouseSession session(static_cast<charts::EditableChart &>(*window.chart));
    session.clickLine({{200, 300}, {420, 240}});
    // Ending the line has to clear both tools, the one whose flag was already off as well as the
    // armed one.
    for (const auto &drawing : inclina::variant().drawingTools) {
        EXPECT_FALSE(tool(drawing.name).isChecked()) << drawing.name.toStdString();
        EXPECT_FALSE(window.chart->property(drawing.flag).toBool()) << drawing.flag;
    }
}

TEST_P(ChartCommands, CopyEnablesPasteAndPasteAddsTheLineAndMarksTheDocument)
{
    ChartWindow &window = addWindow();
    // Switched off by hand first, so that finding it enabled later can only be the work of a copy
    // that succeeded.
    tool(u"Paste"_s).setEnabled(false);
    // Nothing selected: the copy fails and Paste stays disabled.
    click(u"Copy"_s);
    EXPECT_FALSE(tool(u"Paste"_s).isEnabled());

    click(m_program->variant().drawingTools.first().name);
    chartstest::MouseSession session(editable(window));
    session.clickLine({{200, 260}, {420, 260}});
    // Selects the line just drawn by its number; with no line selected the copy would fail as it
    // did above.
    window.chart->CurID = 1;
    click(u"Copy"_s);
    EXPECT_TRUE(tool(u"Paste"_s).isEnabled());

    // Drawing the line has already marked the document, so without this reset the last check would
    // pass even if the paste marked nothing.
    window.IsDirty = false;
    session.click(chartstest::left, 300, 400);
    click(u"Paste"_s);
    EXPECT_EQ(window.chart->AllCount, 2);
    EXPECT_TRUE(window.IsDirty);
}

// No chart window is added here, so each command runs with no active document and must neither
// throw nor leave its tool checked.
TEST_P(ChartCommands, TheCommandsDoNothingWithoutAChartWindow)
{
    for (const QString &name : {u"Copy"_s, u"Paste"_s, m_program->variant().drawingTools.first().name})
        EXPECT_NO_THROW(click(name)) << name.toStdString();
    EXPECT_FALSE(tool(m_program->variant().drawingTools.first().name).isChecked());
}

} // namespace
