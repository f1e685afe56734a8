// A line being drawn and not yet ended with the right button when the user saves, prints or closes: the chart
// programs keep it as a right click keeps it, or drop a single point with its tool released.
#include "tests/standalone/chartprograms/chartfixture.h"

#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::ChartWindow;

// Checks, for each program in chartPrograms, what becomes of a line begun but not ended when a
// command needs the finished chart. beginLine leaves the window in that state; a save, a close, a
// preview or a print follows. The tests then look at the chart's AllCount, the drawing tool and
// IsDirty. Saved charts are counted after reopen, so the number comes from the file and not from
// the chart in memory.
class UnendedLine : public ChartProgramRun
{
protected:
    QString drawingTool() const { return GetParam().variant().drawingTools.first().name; }
    // The drawing tool clicked and a line begun with the points, not ended.
    void beginLine(ChartWindow &window, const QList<QPointF> &points)
    {
        click(drawingTool());
        chartstest::beginLine(*window.chart->Back1, points);
        // The tooltip shows that the line is still open. IsDirty must still be false here, so that
        // a later change flag or save question can only come from the line being ended by the
        // command under test.
        EXPECT_EQ(window.chart->Back1->toolTip(), u"右键结束"_s);
        EXPECT_FALSE(window.IsDirty);
    }
    ChartWindow *reopen(const QString &file)
    {
        // Every window is closed first, so active() cannot return the one that wrote the file;
        // callers check the result for null.
        closeAll();
        bidshell::OpenDocumentSet.Clear();
        QString named = file;
        standaloneshell::FileOpenProc(main(), named);
        return active();
    }
};

INSTANTIATE_TEST_SUITE_P(ChartPrograms, UnendedLine, testing::ValuesIn(chartPrograms), chartProgramName);

TEST_P(UnendedLine, SavedTheLineIsKeptAndASinglePointDropped)
{
    const struct
    {
        const char *name;
        QList<QPointF> points;
        // The AllCount expected once the file is opened again: 1 for the line with two points, 0
        // for the single point.
        vb::Long lines;
    } cases[] = {{"two points", {{200, 260}, {420, 260}}, 1}, {"one point", {{200, 260}}, 0}};
    ASSERT_TRUE(start());
    closeAll();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        click(u"New"_s);
        ChartWindow &window = *active();
        beginLine(window, c.points);
        saveAs(QString::fromLatin1(c.name));
        EXPECT_FALSE(window.IsDirty);
        // Both cases must leave drawing mode, so dropping a single point also releases the tool
        // and clears the tooltip.
        EXPECT_FALSE(window.chart->IsDrawing);
        EXPECT_FALSE(tool(drawingTool()).isChecked());
        EXPECT_TRUE(window.chart->Back1->toolTip().isEmpty());
        ChartWindow *opened = reopen(path(QString::fromLatin1(c.name) + u"."_s + extension()));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->chart->AllCount, c.lines);
        closeAll();
    }
}

TEST_P(UnendedLine, ClosingAsksToSaveTheLine)
{
    ASSERT_TRUE(start());
    beginLine(*active(), {{200, 260}, {420, 260}});
    // The answer and the file name are set before the close, because the close asks for both while
    // it runs.
    m_ui.answer(ui::Answer::Yes);
    const QString file = path(u"closed."_s + extension());
    m_picker.answerFile(file);
    active()->parentWidget()->close();
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].text.endsWith(u"的内容已经被修改，是否保存？"_s)) << m_ui.boxes()[0].text.toStdString();
    EXPECT_TRUE(windows().isEmpty());
    ChartWindow *opened = reopen(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->chart->AllCount, 1);
}

TEST_P(UnendedLine, PreviewAndPrintShowTheLineEnded)
{
    ASSERT_TRUE(start());
    const struct
    {
        QString command;
        std::function<void()> answer; // closes the modal window the command shows
    } cases[] = {
        {u"Preview"_s,
         [] {
             if (auto *preview = qobject_cast<bidpreview::PreviewWindow *>(QApplication::activeModalWidget()))
                 preview->btnClose_Click();
         }},
        {u"PrintDir"_s,
         [] {
             if (auto *dialog = qobject_cast<bidpreview::frmPrint *>(QApplication::activeModalWidget()))
                 dialog->reject();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        click(u"New"_s);
        ChartWindow &window = *active();
        beginLine(window, {{200, 260}, {420, 260}});
        // Queued before the click, because the command blocks in its modal window; the timer fires
        // in that window's event loop and closes it.
        QTimer::singleShot(0, c.answer);
        click(c.command);
        EXPECT_EQ(window.chart->AllCount, 1);
        // Showing the line keeps it but saves nothing, so the document now counts as changed.
        EXPECT_TRUE(window.IsDirty);
        EXPECT_FALSE(tool(drawingTool()).isChecked());
    }
}

} // namespace
