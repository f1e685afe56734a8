// The chart programs started as a user starts them: new documents, save, open, the bands, preview and print.
#include "tests/standalone/chartprograms/chartfixture.h"

#include "tests/charts/mousesession.h"

#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/startup.h"
#include "charts/common/editablechart.h"
#include "standalone/shell/program.h"

#include "platform/binfile/file.h"
#include "platform/print/picturebox.h"
#include "platform/toolbar/band.h"
#include "platform/widgets/commondialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::ChartWindow;

INSTANTIATE_TEST_SUITE_P(ChartPrograms, ChartProgramRun, testing::ValuesIn(chartPrograms), chartProgramName);

// Starting the program has to open one document by itself; the test never asks for it before
// looking at the active window.
TEST_P(ChartProgramRun, StartsWithANewUntitledChartAndItsBands)
{
    ASSERT_TRUE(start());
    ChartWindow *window = active();
    ASSERT_NE(window, nullptr);
    // The run's counter goes on from the programs started before in this test run.
    const QString untitled = u"无标题文件"_s;
    ASSERT_TRUE(window->Caption().startsWith(untitled));
    // Takes what follows the fixed prefix, so a caption ending in 3 gives 3. Text that is no
    // number converts to 0, which the next check rejects.
    const int number = window->Caption().mid(untitled.size()).toInt();
    EXPECT_GE(number, 1);
    EXPECT_TRUE(window->chart->isVisible());
    EXPECT_EQ(window->chart->AllCount, 0);
    EXPECT_FALSE(window->IsDirty);
    EXPECT_TRUE(main().windowTitle().startsWith(QString::fromUtf8(GetParam().name)));
    EXPECT_TRUE(bandShown(u"barStandard"_s));
    EXPECT_TRUE(bandShown(u"Paint"_s));
    EXPECT_EQ(tool(u"Zoom"_s).text(), u"75"_s);

    // The counter goes up by one for each new document, so after a first caption ending in 3 this
    // one ends in 4.
    click(u"New"_s);
    EXPECT_EQ(active()->Caption(), untitled + QString::number(number + 1));
}

// As the main program's new charts do, whatever month the program was made in.
TEST_P(ChartProgramRun, ANewChartsPeriodStartsAtTheCurrentMonth)
{
    ASSERT_TRUE(start());
    const QDate today = QDate::currentDate();
    // The first round looks at the document opened by the start, the second at one made with New,
    // since both ways must set the same period.
    for (int started = 0; started < 2; ++started) {
        if (started)
            click(u"New"_s);
        ChartWindow *window = active();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->chart->BeginYear(), today.year());
        EXPECT_EQ(window->chart->BeginMonth(), today.month());
        // The period spans two years to the same month: a chart begun in March of one year ends in
        // March two years later.
        EXPECT_EQ(window->chart->EndYear(), today.year() + 2);
        EXPECT_EQ(window->chart->EndMonth(), today.month());
    }
}

TEST_P(ChartProgramRun, InclinaAndCurvellaSayTheyCheckTheirFilesOnTheSplash)
{
    ASSERT_TRUE(start());
    const bool tells = QString::fromUtf8(GetParam().name) != u"Planora"_s;
    // Comparing with tells checks both directions: the text must be there for Inclina and Curvella
    // and must be absent for Planora. The next check uses isHidden because it reports the label's
    // own state, whether or not the splash window is on screen.
    EXPECT_EQ(bidshell::splashForm().lblTip->text() == u"正在检查数据文件..."_s, tells);
    // Planora has nothing to tell: no placeholder shows in its place.
    EXPECT_EQ(!bidshell::splashForm().lblTip->isHidden(), tells);
}

TEST_P(ChartProgramRun, TheBandsFollowTheActiveDocumentWindow)
{
    ASSERT_TRUE(start());
    closeAll();
    EXPECT_FALSE(bandShown(u"barStandard"_s));
    EXPECT_FALSE(bandShown(u"Paint"_s));
    // The component showing them again without a document: switched off.
    main().ABar->band(u"Paint"_s).setVisible(true);
    // No events are processed between showing the bands and the checks, so the main window has to
    // switch them off again within the setVisible call itself.
    main().ABar->band(u"barStandard"_s).setVisible(true);
    EXPECT_FALSE(bandShown(u"Paint"_s));
    EXPECT_FALSE(bandShown(u"barStandard"_s));
}

TEST_P(ChartProgramRun, SavedAndReopenedTheChartIsTheSameAndShowsItsZoom)
{
    ASSERT_TRUE(start());
    ChartWindow &window = *active();
    drawLine(window);
    // A zoom other than the 75 percent a new chart starts with, so the 125 read after reopening
    // can only have come from the file.
    window.chart->setZoomFactor(1.25f);
    saveAs(u"plan"_s);
    const QString saved = path(u"plan."_s + extension());
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(window.Caption(), saved);
    EXPECT_FALSE(window.IsDirty);
    const QByteArray bytes = binfile::File::openForReading(saved).bytes();
    // The kind number takes four bytes, low byte first, at byte 168 counted from one, which is
    // index 167 here. Inclina's 888802 is 0x0D8FE2 and so is stored as e2 8f 0d 00.
    EXPECT_EQ(bytes.mid(167, 4), QByteArray::fromHex(GetParam().kindBytes));

    closeAll();
    ASSERT_TRUE(windows().isEmpty());
    // The name is passed in quotation marks, and the caption checked below must come out without
    // them.
    QString named = u"\""_s + saved + u"\""_s;
    standaloneshell::FileOpenProc(main(), named);
    ChartWindow *reopened = active();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Caption(), saved);
    EXPECT_EQ(reopened->chart->AllCount, 1);
    EXPECT_FALSE(reopened->IsDirty);
    EXPECT_EQ(tool(u"Zoom"_s).text(), u"125"_s);

    // Opening it again is refused; closing the unchanged window asks nothing.
    QString again = saved;
    standaloneshell::FileOpenProc(main(), again);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_TRUE(boxTexts().last().endsWith(u"已经打开！"_s));
    m_ui.clearBoxes();
    reopened->parentWidget()->close();
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_P(ChartProgramRun, AFileOfAnotherProgramOrADamagedChartOpensNoWindow)
{
    ASSERT_TRUE(start());
    // Another program's chart under this program's extension.
    const vb::Long other = GetParam().descriptor().fileKind == 888803 ? 888802 : 888803;
    const QString foreign = path(u"other."_s + extension());
    {
        QByteArray bytes(200, '\0');
        // Written low byte first, so 888803, or 0x0D8FE3, becomes e3 8f 0d. The fourth byte can
        // stay zero because the number fits in three.
        bytes[167] = char(other & 0xFF);
        bytes[168] = char((other >> 8) & 0xFF);
        bytes[169] = char((other >> 16) & 0xFF);
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The extra 64 bytes carry the file past position 200, where the control's stream starts
        // in a chart file. The block then closes the file, which flushes it before it is opened
        // below.
        file.write(bytes + QByteArray(64, '\x01'));
    }
    saveAs(u"good"_s);
    QByteArray damaged = binfile::File::openForReading(path(u"good."_s + extension())).bytes();
    // Keeps the frame and its kind number whole but only the first 6 bytes of the control's
    // stream, from index 199 to 204. The file therefore passes as this program's own and fails
    // only when the control reads it.
    damaged.truncate(205);
    {
        QFile file(path(u"damaged.bin"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    closeAll();
    m_ui.clearBoxes();

    QString name = foreign;
    standaloneshell::FileOpenProc(main(), name);
    EXPECT_TRUE(windows().isEmpty());
    ASSERT_EQ(boxTexts(), QStringList{u"不可识别的文件格式！"_s});
    EXPECT_EQ(m_ui.boxes()[0].title, u"不能打开文件…"_s);
    // A refused file must not remain listed among the open documents.
    EXPECT_FALSE(bidshell::OpenDocumentSet.Item(foreign));

    m_ui.clearBoxes();
    name = path(u"damaged.bin"_s);
    standaloneshell::FileOpenProc(main(), name);
    EXPECT_TRUE(windows().isEmpty());
    // The control's own message, and no second one.
    EXPECT_EQ(m_ui.boxes().size(), 1);
    // After the failure the bars must still take commands, though with no document open the
    // drawing band stays hidden.
    EXPECT_TRUE(main().ABar->isEnabled());
    EXPECT_FALSE(bandShown(u"Paint"_s));
}

TEST_P(ChartProgramRun, ClosingAChangedChartSavesItWhenAskedAndOnlyThenCloses)
{
    ASSERT_TRUE(start());
    ChartWindow &window = *active();
    drawLine(window);
    ASSERT_TRUE(window.IsDirty);
    // Yes, then the save dialog cancelled: the window stays.
    m_ui.answer(ui::Answer::Yes);
    m_picker.answerFile(std::nullopt);
    window.parentWidget()->close();
    EXPECT_EQ(windows().size(), 1);
    // Yes, then a name: saved and closed.
    m_ui.answer(ui::Answer::Yes);
    m_picker.answerFile(path(u"closed."_s + extension()));
    window.parentWidget()->close();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path(u"closed."_s + extension())));
}

TEST_P(ChartProgramRun, TheZoomBoxSetsTheChartsZoom)
{
    ASSERT_TRUE(start());
    toolbar::Tool &zoom = tool(u"Zoom"_s);
    zoom.setText(u"150"_s);
    // Setting the text alone is not relied on to change the chart, so the handler is called
    // directly. The box holds percent, so 150 becomes a factor of 1.5.
    main().OnZoomChange(zoom);
    EXPECT_FLOAT_EQ(active()->chart->ZoomFactor(), 1.5f);
    // One above the upper limit of 400: the value is refused with a message and the chart keeps
    // its 1.5.
    zoom.setText(u"401"_s);
    main().OnZoomChange(zoom);
    EXPECT_FLOAT_EQ(active()->chart->ZoomFactor(), 1.5f);
    EXPECT_EQ(boxTexts().last(), u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s);
}

TEST_P(ChartProgramRun, PreviewShowsTheChartPageFittedOnPageOneOfOne)
{
    ASSERT_TRUE(start());
    ChartWindow &window = *active();
    drawLine(window);
    struct Seen
    {
        bool shown = false;
        vb::Long pages = 0;
        QString label;
        QRect surface;
        QSize viewport;
        // These begin as the opposite of what is expected, so the false values checked later must
        // have been read from the preview.
        bool nextEnabled = true, zoomOutEnabled = true;
    };
    // Shared with the timer's function, so the record still exists if the timer fires only after
    // the test has returned.
    auto seen = std::make_shared<Seen>();
    // The timer is set before the click because the preview is modal and the command does not
    // return until it closes. The function runs inside the preview's event loop, copies what the
    // test needs and closes the window.
    QTimer::singleShot(0, [seen] {
        auto *preview = qobject_cast<bidpreview::PreviewWindow *>(QApplication::activeModalWidget());
        if (!preview) return;
        seen->shown = true;
        seen->pages = preview->PagesCount;
        seen->label = preview->lblPage->text();
        seen->surface = preview->picPage1->geometry();
        seen->viewport = preview->picMain->size();
        seen->nextEnabled = preview->btnNext->isEnabled();
        seen->zoomOutEnabled = preview->btnZoomOut->isEnabled();
        preview->btnClose_Click();
    });
    click(u"Preview"_s);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->pages, 1);
    EXPECT_EQ(seen->label, u"第 1 页共 1 页"_s);
    EXPECT_FALSE(seen->nextEnabled);
    EXPECT_FALSE(seen->zoomOutEnabled);
    // Fitted: 15 pixels less than the viewport on its limiting side, 5 from that edge.
    const bool byHeight = seen->surface.top() == 5;
    // With a viewport 600 pixels high the page should be 585 high; when the width is the limit,
    // 800 gives 785. The tolerance of one pixel allows for rounding.
    if (byHeight)
        EXPECT_NEAR(seen->surface.height(), seen->viewport.height() - 15, 1);
    else
        EXPECT_NEAR(seen->surface.width(), seen->viewport.width() - 15, 1);
}

TEST_P(ChartProgramRun, PrintPrintsTheChartIntoThePdfFileChosenInThePrintDialog)
{
    ASSERT_TRUE(start());
    ChartWindow &window = *active();
    drawLine(window);
    const QString pdf = path(u"chart.pdf"_s);
    // Choosing the PDF entry in the print dialog leads to a file question, so its answer has to be
    // ready before the command starts.
    m_picker.answerFile(pdf);
    auto sheets = std::make_shared<QString>();
    // Runs while the modal print dialog is open. It reads the number of sheets before changing
    // anything, then accepts the dialog so that the command can return.
    QTimer::singleShot(0, [sheets] {
        auto *dialog = qobject_cast<bidpreview::frmPrint *>(QApplication::activeModalWidget());
        if (!dialog) return;
        *sheets = dialog->txtNum->text();
        dialog->cmbPrinter->setCurrentText(bidpreview::pdfFileEntry());
        dialog->txtCopies->setText(u"2"_s);
        dialog->cmdOK_Click();
    });
    click(u"PrintDir"_s);
    EXPECT_EQ(*sheets, u"1"_s);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Existence alone would also hold for an empty file, so a minimum size is asked for as well.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_P(ChartProgramRun, ACommandLineNamingAMissingFileLeavesTheProgramWithoutADocument)
{
    // The start still counts as successful when the named file is missing; only a message tells of
    // it, and no untitled chart is opened instead.
    ASSERT_TRUE(start(path(u"missing."_s + extension())));
    EXPECT_TRUE(windows().isEmpty());
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].title.contains(u"( FileOpen )"_s));
    EXPECT_TRUE(main().ABar->isEnabled());
    // The program has to remain usable after the failed open, so a new chart can still be made.
    click(u"New"_s);
    EXPECT_NE(active(), nullptr);
}

} // namespace
