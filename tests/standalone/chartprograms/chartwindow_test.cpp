/*
 * Tests a chart window below the level of the whole program: its starting settings, the bytes it
 * writes and accepts, its answers to the chart's signals, and the rules for closing it. The
 * windows are made by the fixture's addWindow, and the tests call saveDocument, openDocument,
 * Form_QueryUnload and Form_Unload directly. Files go to the fixture's temporary folder and are
 * read back as raw bytes. Message boxes are answered from a script, so a test can also tell that
 * none was shown.
 */
#include "tests/standalone/chartprograms/chartfixture.h"

#include "tests/charts/mousesession.h"
#include "tests/support/bytes.h"

#include "bid/files/chartstreams.h"
#include "bid/files/fileframe.h"
#include "charts/common/editablechart.h"

#include "platform/automation/propertybag.h"
#include "platform/binfile/file.h"
#include "platform/toolbar/band.h"

#include <QApplication>
#include <QFile>

#include <QMenu>
#include <QTimer>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::ChartWindow;

// Built on ChartWindows and not on ChartProgramRun, so that tests for all programs and those for a
// single one share the same helpers.
class EveryChartProgram : public ChartWindows, public testing::WithParamInterface<ChartProgram>
{
protected:
    void SetUp() override { open(GetParam()); }

    // One line drawn with the program's first drawing tool through the paper, the way a user does.
    void drawLine(ChartWindow &window, const QList<QPointF> &points = {{200, 260}, {420, 260}})
    {
        click(m_program->variant().drawingTools.first().name);
        chartstest::MouseSession session(static_cast<charts::EditableChart &>(*window.chart));
        session.clickLine(points);
    }
    QByteArray bytesOf(const QString &name) const
    {
        return binfile::File::openForReading(path(name)).bytes();
    }
};

INSTANTIATE_TEST_SUITE_P(ChartPrograms, EveryChartProgram, testing::ValuesIn(chartPrograms),
                         chartProgramName);

// ---- a new document

TEST_P(EveryChartProgram, ANewWindowHoldsTheDesignTimeSettingsAndNoLines)
{
    ChartWindow &window = addWindow();
    EXPECT_EQ(window.chart->objectName(), m_program->variant().controlName);
    EXPECT_EQ(window.chart->AllCount, 0);
    EXPECT_EQ(window.chart->CurID, -1);
    EXPECT_FALSE(window.IsDirty);
    // Every listed setting reads back as stored (a key the bag leaves out holds the control's default), but the
    // period, which a new chart starts at the current month (chartprogram_test.cpp).
    automation::PropertyBag bag;
    // The control writes its current settings into the bag, and the loop compares them with the
    // variant's list. The expected value is also handed over as the default, so a key missing from
    // the bag passes the comparison.
    window.chart->UserControl_WriteProperties(bag);
    for (const auto &[key, value] : m_program->variant().designSettings) {
        if (key != u"BeginMonth"_s && key != u"EndMonth"_s)
            EXPECT_EQ(bag.ReadProperty(key, value).toString(), value.toString()) << key.toStdString();
    }
    EXPECT_FLOAT_EQ(window.chart->ZoomFactor(), 0.75f);
    // The zoom box shows the design-time zoom.
    EXPECT_EQ(tool(u"Zoom"_s).text(), u"75"_s);
}

TEST_F(ChartWindows, PlanoraStartsLandscapeWithItsMainAreaAndTitle)
{
    // The index follows the order of the chartPrograms table, where Planora is third; reordering
    // the table would run this test on another program.
    open(chartPrograms[2]);
    ChartWindow &window = addWindow();
    EXPECT_EQ(window.chart->Orientation, 2);
    EXPECT_FLOAT_EQ(window.chart->PageWidth(), 297);
    EXPECT_FLOAT_EQ(window.chart->PageHeight(), 210);
    EXPECT_FLOAT_EQ(window.chart->MainWidth(), 207);
    EXPECT_FLOAT_EQ(window.chart->MainHeight(), 126);
    EXPECT_EQ(window.chart->Title(), u"表7  Planora"_s);
    EXPECT_FLOAT_EQ(window.chart->OffsetT(), 25);
}

TEST_F(ChartWindows, CurvellaStartsWithItsFontsLinesAndTitle)
{
    open(chartPrograms[1]);
    ChartWindow &window = addWindow();
    EXPECT_DOUBLE_EQ(window.chart->titleFont()->Size(), 18);
    EXPECT_DOUBLE_EQ(window.chart->subFont()->Size(), 14.25);
    EXPECT_DOUBLE_EQ(window.chart->mainFont()->Size(), 12);
    EXPECT_FLOAT_EQ(window.chart->BorderLineWidth(), 0.4f);
    EXPECT_FLOAT_EQ(window.chart->InsideLineWidth(), 0.2f);
    EXPECT_FLOAT_EQ(window.chart->HeadHeight(), 12);
    EXPECT_EQ(window.chart->Title(), u"表3  Curvella"_s);
}

TEST_P(EveryChartProgram, TheChartFillsTheWindow)
{
    ChartWindow &window = addWindow();
    window.resize(640, 480);
    // Compared with the window's own rectangle and not with 640 by 480, so the check is about the
    // chart following the window, whatever size it ends up with.
    EXPECT_EQ(window.chart->geometry(), window.rect());
}

// ---- the file

TEST_P(EveryChartProgram, ASavedFileIsTheFrameWithTheControlsStreamAt200)
{
    ChartWindow &window = addWindow();
    drawLine(window);
    window.saveDocument(path(u"chart.bin"_s));

    const QByteArray bytes = bytesOf(u"chart.bin"_s);
    ASSERT_GT(bytes.size(), 200);
    // The frame before the stream is 199 bytes: 167 zeros, 4 bytes of kind number and 28 more
    // zeros. The stream therefore begins at index 199, which is position 200 counted from one.
    EXPECT_EQ(bytes.left(167), QByteArray(167, '\0'));
    EXPECT_EQ(bytes.mid(167, 4), testbytes::hex(m_program->kindBytes));
    EXPECT_EQ(bytes.mid(171, 28), QByteArray(28, '\0'));
    // From 200 on, exactly the stream the control writes itself.
    window.chart->SaveData(path(u"stream.bin"_s), 200);
    // SaveData is given the same position 200, so in both files the stream starts at index 199 and
    // what lies before it is left out of the comparison.
    EXPECT_EQ(bytes.mid(199), bytesOf(u"stream.bin"_s).mid(199));

    // Read back into a new window, the chart saves to the same bytes.
    ChartWindow &other = addWindow();
    ASSERT_TRUE(other.openDocument(path(u"chart.bin"_s)));
    EXPECT_EQ(other.chart->AllCount, window.chart->AllCount);
    other.saveDocument(path(u"again.bin"_s));
    // Comparing every byte catches a setting or line that is lost or changed in reading, even
    // where the line count still agrees.
    EXPECT_EQ(bytesOf(u"again.bin"_s), bytes);
}

TEST_P(EveryChartProgram, AFileOfAnotherKindOrTooShortIsRefusedBeforeTheControlReadsIt)
{
    ChartWindow &window = addWindow();
    drawLine(window);
    window.saveDocument(path(u"own.bin"_s));
    // The same chart under another program's kind number (Curvella's, or Inclina's in Curvella), and cut
    // short of the kind number.
    QByteArray foreign = bytesOf(u"own.bin"_s);
    // The three kind numbers differ only in their lowest byte, e2, e3 and e4, so changing this one
    // byte turns the file into another program's.
    foreign[167] = char(m_program->kindBytes == std::string_view("e38f0d00") ? 0xe2 : 0xe3);
    // The kind number fills indexes 167 to 170, so a file cut to 170 bytes holds just three of its
    // four bytes.
    for (const auto &[name, bytes] :
         {std::pair{u"foreign.QXL"_s, foreign}, std::pair{u"short.bin"_s, foreign.left(170)}}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ChartWindow &fresh = addWindow();
    for (const QString &name : {u"foreign.QXL"_s, u"short.bin"_s}) {
        // A wrong kind is reported by an exception, unlike a damaged stream, for which
        // openDocument returns false. No box may appear at this level, as the check after the loop
        // confirms.
        EXPECT_THROW(fresh.openDocument(path(name)), bidfiles::ForeignFileKind) << name.toStdString();
        EXPECT_EQ(fresh.chart->AllCount, 0);
    }
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_P(EveryChartProgram, ADamagedStreamShowsOnlyTheControlsMessageAndKeepsTheChart)
{
    ChartWindow &window = addWindow();
    window.saveDocument(path(u"damaged.bin"_s));
    QByteArray bytes = bytesOf(u"damaged.bin"_s);
    // Leaves the kind number intact and 11 bytes of the stream, so the refusal has to come from
    // the control's own reading.
    bytes.truncate(210);
    QFile file(path(u"damaged.bin"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    ChartWindow &fresh = addWindow();
    EXPECT_FALSE(fresh.openDocument(path(u"damaged.bin"_s)));
    ASSERT_EQ(m_ui.boxes().size(), 1);
    // The design-time zoom is still in place, so the failed read has not left the chart with other
    // settings.
    EXPECT_FLOAT_EQ(fresh.chart->ZoomFactor(), 0.75f);
}

// ---- the chart's events

// The tools' enabled states and the band of the popup menu at the moment it shows; the menu is closed at
// once.
struct PopupSeen
{
    QString band;
    // In the order Copy, Delete, SetProperty. It stays empty if no popup was found, which fails
    // the comparison.
    QList<bool> lineTools;
};

TEST_P(EveryChartProgram, ARightClickSetsTheLineToolsBeforeThePopupShows)
{
    ChartWindow &window = addWindow();
    auto seen = std::make_shared<PopupSeen>();
    // Has to be called before each signal, because the popup holds up the emitting call until it
    // closes. It clears the last result and queues a function that records the tools and closes
    // the menu.
    const auto watch = [&] {
        *seen = {};
        QTimer::singleShot(0, [seen, this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                seen->band = popup->objectName();
                for (const QString &name : {u"Copy"_s, u"Delete"_s, u"SetProperty"_s})
                    seen->lineTools << tool(name).isEnabled();
                popup->close();
            }
        });
    };

    // Off any line: the control reports none selected.
    window.chart->CurID = -1;
    watch();
    qint16 button = 2, shift = 0;
    float x = 10, y = 10;
    // The signal is emitted directly, without a real mouse event, so no line is looked for under
    // the pointer and CurID has to be set by hand beforehand.
    Q_EMIT window.chart->MouseUp(button, shift, x, y);
    EXPECT_EQ(seen->band, u"Popup1"_s);
    EXPECT_EQ(seen->lineTools, (QList<bool>{false, false, false}));

    // On a line: the control reports it in CurID.
    window.chart->CurID = 1;
    watch();
    Q_EMIT window.chart->LineMouseUp();
    EXPECT_EQ(seen->band, u"Popup"_s);
    EXPECT_EQ(seen->lineTools, (QList<bool>{true, true, true}));
}

TEST_P(EveryChartProgram, AChangeOfTheChartMarksTheDocument)
{
    ChartWindow &window = addWindow();
    Q_EMIT window.chart->Change();
    EXPECT_TRUE(window.IsDirty);
}

// ---- closing

TEST_P(EveryChartProgram, ClosingIsRefusedWhileAFileProcedureHoldsTheWindow)
{
    ChartWindow &window = addWindow();
    // addWindow sets this to true; false makes the window refuse to close, here without asking
    // anything.
    window.CanUnlaodMe = false;
    qint16 cancel = 0;
    window.Form_QueryUnload(cancel);
    EXPECT_NE(cancel, 0);
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_P(EveryChartProgram, ClosingAChangedWindowAsksAndCancelKeepsIt)
{
    ChartWindow &window = addWindow();
    window.setCaption(u"无标题文件7"_s);
    window.IsDirty = true;
    m_ui.answer(ui::Answer::Cancel);
    qint16 cancel = 0;
    window.Form_QueryUnload(cancel);
    EXPECT_NE(cancel, 0);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0].text, u"文件：\r\n\r\n无标题文件7\r\n\r\n的内容已经被修改，是否保存？"_s);
    EXPECT_EQ(m_ui.boxes()[0].title, u"文件修改存盘…"_s);
    EXPECT_TRUE(main().CanBeUnloaded);

    m_ui.answer(ui::Answer::No);
    // Still holds the refusal from the first call, so it must be reset for the second result to
    // mean anything. Answering No lets the window close although it is still marked as changed.
    cancel = 0;
    window.Form_QueryUnload(cancel);
    EXPECT_EQ(cancel, 0);
}

TEST_P(EveryChartProgram, ClosingAnArmedWindowUnchecksTheDrawingTools)
{
    ChartWindow &window = addWindow();
    const QString first = m_program->variant().drawingTools.first().name;
    click(first);
    ASSERT_TRUE(tool(first).isChecked());
    ASSERT_TRUE(window.chart->IsDrawing);
    // The tools belong to the main window and outlast the chart window, so unloading it in the
    // middle of a drawing has to uncheck them.
    window.Form_Unload();
    for (const auto &drawing : m_program->variant().drawingTools)
        EXPECT_FALSE(tool(drawing.name).isChecked()) << drawing.name.toStdString();
}

} // namespace
