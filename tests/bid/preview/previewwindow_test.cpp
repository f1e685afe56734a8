#include "bid/preview/previewwindow.h"

#include "tests/bid/preview/scriptedprinters.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include "charts/slope/xielv.h"
#include "platform/print/picturebox.h"
#include "platform/print/printtarget.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidpreview;

namespace {

// A control's page that records every PrintData and draws a frame round the area it was asked to fill.
struct RecordingPage
{
    // Millimetres for a chart window, twips for a grid one. The getters read these fields when
    // called, so a test sets them before it loads a window.
    vb::Single width = 297;
    vb::Single height = 210;
    struct Call
    {
        QObject *target;
        vb::Single factor;
    };
    QList<Call> calls;
    bool fails = false;

    // The three callbacks capture this, so the RecordingPage has to stay in place and outlive any
    // window built from it.
    PreviewedPage page()
    {
        return {[this] { return width; }, [this] { return height; },
                [this](QObject *target, vb::Single factor) {
                    // Recorded before the failure is thrown, so a failing render still counts as
                    // one call.
                    calls.append({target, factor});
                    if (fails)
                        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
                    // A target that gives no print target is recorded but not drawn on. Otherwise
                    // the frame is the page size in device pixels: 297 mm at 96 dpi and factor
                    // 1.25 is 297 * 96 / 25.4 * 1.25 = 1403.1, cut to 1403.
                    if (const auto to = print::printTarget(target)) {
                        const int w = int(width * to->pixelsPerMmX() * factor);
                        const int h = int(height * to->pixelsPerMmY() * factor);
                        to->dc->Rectangle(0, 0, w, h);
                    }
                }};
    }
};

// Each test gets its own recorder, printers and message boxes, but no window until it calls
// open(), so it can first change what the window will see.
class ChartPreview : public ::testing::Test
{
protected:
    // The default height is the 32-pixel bar plus a viewport of 900. Calling open() again replaces
    // the window with a new one at level 0.
    void open(int widthPx = 1600, int heightPx = 932)
    {
        window = std::make_unique<PreviewWindow>(PreviewWindow::Kind::Chart, recording.page(), printers);
        window->PagesCount = 1;
        window->Form_Load();
        window->resize(widthPx, heightPx);
        window->Form_Resize(); // the first resize, as showing the window maximised runs it
    }
    // Calls the handler directly, so no mouse event has to reach the widget. The position is in
    // pixels of the page surface, not of the window.
    void click(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier, double x = 10, double y = 10)
    {
        window->picPage1_MouseUp(button, modifiers, x, y);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while the page and the printers it refers to still exist.
    ui::ScriptedService service;
    RecordingPage recording;
    ScriptedPrinters printers;
    std::unique_ptr<PreviewWindow> window;
};

TEST_F(ChartPreview, OpensAtFitOnPageOneOfOne)
{
    open();
    EXPECT_EQ(window->objectName(), u"frmGLPreview"_s);
    EXPECT_EQ(window->windowTitle(), u"打印预览"_s);
    EXPECT_EQ(window->lblPage->text(), u"第 1 页共 1 页"_s);
    EXPECT_FALSE(window->btnNext->isEnabled());
    EXPECT_FALSE(window->btnPrevious->isEnabled());
    EXPECT_FALSE(window->btnZoomOut->isEnabled());
    EXPECT_TRUE(window->btnZoomIn->isEnabled());
    EXPECT_EQ(window->ZoomLevel, 0);
    EXPECT_EQ(window->CurPage, 1);
    EXPECT_TRUE(window->picPage1->isVisibleTo(window.get()));
    // A magnifier over the page, its hot spot at the lens; the arrow around it.
    EXPECT_EQ(window->picPage1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->picPage1->cursor().hotSpot(), QPoint(11, 11));
    EXPECT_EQ(window->picMain->cursor().shape(), Qt::ArrowCursor);
    // A 297 x 210 mm chart on a 96-dpi screen.
    EXPECT_EQ(window->NaturalWidth, 1123);
    // 297 * 96 / 25.4 = 1122.5 and 210 * 96 / 25.4 = 793.7, each rounded to a whole pixel.
    EXPECT_EQ(window->NaturalHeight, 794);
}

TEST_F(ChartPreview, AGridPageKeepsItsSizeInTwips)
{
    recording.width = 16838;
    recording.height = 11906.4f;
    PreviewWindow grid(PreviewWindow::Kind::Grid, recording.page(), printers);
    grid.Form_Load();
    EXPECT_EQ(grid.objectName(), u"frmQGPreview"_s);
    EXPECT_EQ(grid.NaturalWidth, 16838);
    EXPECT_EQ(grid.NaturalHeight, 11906);
    // 1440 twips to the inch over 96 pixels to the inch gives 15. The inset is in twips here as
    // well, unlike the 5 pixels of a chart window.
    EXPECT_EQ(grid.unitsPerPixel(), 15);
    EXPECT_EQ(grid.metrics().inset, 50);
}

TEST_F(ChartPreview, FitsAWideWindowFromTheTopAndANarrowOneFromTheLeft)
{
    open(1600, 932); // a viewport of 1600 x 900 under the 32-pixel bar
    EXPECT_EQ(window->picMain->geometry(), QRect(0, 32, 1600, 900));
    // The height decides: 900 less 15 for margins is 885, the width follows as 885 * 1123 / 794 =
    // 1252, and (1600 - 1252) / 2 = 174 centres it.
    EXPECT_EQ(window->picPage1->geometry(), QRect(174, 5, 1252, 885));
    window->resize(800, 932);
    window->Form_Resize();
    // Now the width decides: 800 - 15 = 785, the height is 785 * 794 / 1123 = 555, and the 345
    // pixels left over are split above and below.
    EXPECT_EQ(window->picPage1->geometry(), QRect(5, 172, 785, 555));
}

TEST_F(ChartPreview, TheZoomButtonsStopAtTheEnds)
{
    open();
    // The last click of each run lands on a button that is already disabled, so the level has to
    // stay where it was.
    const QList<vb::Integer> expected{1, 2, 3, 3};
    for (vb::Integer level : expected) {
        window->btnZoomIn->click();
        EXPECT_EQ(window->ZoomLevel, level);
    }
    EXPECT_FALSE(window->btnZoomIn->isEnabled());
    EXPECT_TRUE(window->scrollV->isVisibleTo(window.get()));
    EXPECT_EQ(window->picPage1->size(), QSize(1404, 993)); // 1123 x 794 at 1.25
    for (vb::Integer level : {2, 1, 0, 0}) {
        window->btnZoomOut->click();
        EXPECT_EQ(window->ZoomLevel, level);
    }
    EXPECT_FALSE(window->btnZoomOut->isEnabled());
    EXPECT_FALSE(window->scrollH->isVisibleTo(window.get()));
}

// In a 1600 x 900 viewport: at 0.75 and 1.0 the page fits both ways, at 1.25 only across; a small window needs
// both bars.
// Where a page fits, no bar stands over the viewport and the page's edges lie inside it.
TEST_F(ChartPreview, ScrollBarsShowOnlyWhereThePageDoesNotFit)
{
    struct Case
    {
        QSize window;
        vb::Integer level;
        bool h, v;
    };
    // At level 3 the page is 1404 x 993, which fits 1600 across but not 900 down. The 800 x 500
    // window leaves 468 pixels under the bar, too little for 1123 x 794 either way.
    for (const Case &c : {Case{{1600, 932}, 1, false, false}, Case{{1600, 932}, 2, false, false},
                          Case{{1600, 932}, 3, false, true}, Case{{800, 500}, 2, true, true}}) {
        open(c.window.width(), c.window.height());
        window->SetZoom(c.level);
        const QString what = QString::number(c.window.width()) + u" at "_s + QString::number(c.level);
        EXPECT_EQ(window->scrollH->isVisibleTo(window.get()), c.h) << qPrintable(what);
        EXPECT_EQ(window->scrollV->isVisibleTo(window.get()), c.v) << qPrintable(what);
        const QRect view = window->picMain->geometry();
        // QRect::bottom() is the last row inside the rectangle, hence the - 1 on both sides: the
        // viewport ends on the row just above the horizontal bar, or on the window's last row if
        // there is none.
        EXPECT_EQ(view.bottom(), c.h ? window->scrollH->y() - 1 : window->height() - 1) << qPrintable(what);
        if (c.v)
            window->scrollV->setValue(window->scrollV->maximum());
        // The page's bottom edge can be seen: inside the viewport, which no bar covers.
        EXPECT_LE(window->picPage1->geometry().bottom(), view.height() - 1) << qPrintable(what);
    }
}

TEST_F(ChartPreview, ClicksOnThePageWrapAndAModifierReversesThem)
{
    struct Case
    {
        vb::Integer from;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        vb::Integer to;
    };
    // Left goes one level up and right one down, round the ring 0 to 3, so right from 0 gives 3
    // and left from 3 gives 0. Shift, Ctrl or Alt swaps the two directions; the middle button
    // changes nothing, with or without Shift.
    const QList<Case> cases{
        {0, Qt::LeftButton, Qt::NoModifier, 1},     {0, Qt::RightButton, Qt::NoModifier, 3},
        {3, Qt::LeftButton, Qt::NoModifier, 0},     {3, Qt::LeftButton, Qt::ShiftModifier, 2},
        {0, Qt::LeftButton, Qt::ShiftModifier, 3},  {0, Qt::RightButton, Qt::ControlModifier, 1},
        {2, Qt::RightButton, Qt::AltModifier, 3},   {2, Qt::MiddleButton, Qt::NoModifier, 2},
        {0, Qt::MiddleButton, Qt::ShiftModifier, 0},
    };
    open();
    for (const Case &c : cases) {
        window->SetZoom(c.from);
        ASSERT_EQ(window->ZoomLevel, c.from);
        const QSize before = window->picPage1->size();
        click(c.button, c.modifiers);
        EXPECT_EQ(window->ZoomLevel, c.to) << c.from << " " << int(c.button) << " " << int(c.modifiers);
        if (c.to == c.from) {
            EXPECT_EQ(window->picPage1->size(), before);
        }
        // While DrawEnabled is false a paint renders nothing, so a click that left it off would
        // leave the page blank.
        EXPECT_TRUE(window->DrawEnabled);
    }
}

TEST_F(ChartPreview, AClickAtFitZoomsWithoutScrollingAndAZoomedClickKeepsItsPlace)
{
    open(800, 500);
    click(Qt::LeftButton, Qt::NoModifier, 300, 200);
    EXPECT_EQ(window->ZoomLevel, 1);
    EXPECT_EQ(window->scrollH->value(), 0);
    EXPECT_EQ(window->scrollV->value(), 0);

    // At 0.75 (842 x 596 in a viewport of 783 x 451): a click half across and half down the page.
    const int hMax = window->scrollH->maximum();
    // Both maxima are read at 0.75, before the click changes the zoom; the values expected
    // afterwards are half of these.
    const int vMax = window->scrollV->maximum();
    // With a maximum of 0 the halves would be 0 too, and the test would pass without any
    // scrolling.
    ASSERT_GT(hMax, 0);
    ASSERT_GT(vMax, 0);
    recording.calls.clear();
    click(Qt::LeftButton, Qt::NoModifier, window->picPage1->width() / 2.0, window->picPage1->height() / 2.0);
    EXPECT_EQ(window->ZoomLevel, 2);
    EXPECT_NEAR(window->scrollH->value(), hMax / 2.0, 1.0);
    EXPECT_NEAR(window->scrollV->value(), vMax / 2.0, 1.0);
    EXPECT_TRUE(recording.calls.isEmpty()); // nothing is rendered until the surface repaints
}

TEST_F(ChartPreview, AScrollValueVPutsThePagesLeftEdgeAtTheInsetLessVAndRendersItAgain)
{
    open(800, 500);
    window->SetZoom(3);
    ASSERT_TRUE(window->scrollH->isEnabled());
    // From no scrolling to the far end: at 40 the page's left edge stands at 5 - 40 = -35, outside
    // the viewport.
    for (int v : {0, 40, 200, window->scrollH->maximum()}) {
        window->scrollH->setValue(v);
        EXPECT_EQ(window->picPage1->x(), 5 - v);
        recording.calls.clear();
        // grab() paints the widget at once, so the call can be counted without running the event
        // loop.
        window->picPage1->grab();
        ASSERT_EQ(recording.calls.size(), 1);
        EXPECT_EQ(recording.calls[0].target, window->picPage1);
        EXPECT_FLOAT_EQ(recording.calls[0].factor, 1.25f);
    }
    // The page's right edge can be scrolled into view.
    EXPECT_LE(window->picPage1->geometry().right(), window->picMain->width() - 1);
}

TEST_F(ChartPreview, EveryPaintRendersThePageThroughPrintDataAtTheZoomsScale)
{
    open();
    recording.calls.clear();
    const QImage first = window->picPage1->grab().toImage();
    window->picPage1->grab();
    ASSERT_EQ(recording.calls.size(), 2);
    EXPECT_EQ(recording.calls[0].target, window->picPage1);
    // At fit the scale is the surface's height over the natural height, about 1.115, so a page may
    // be shown larger than its natural size.
    EXPECT_FLOAT_EQ(recording.calls[0].factor, 885.0f / 794.0f);
    EXPECT_FLOAT_EQ(window->GetZoomFactor(), 885.0f / 794.0f);
    // The page's frame fills the surface.
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::black));
    // The recorder draws just a frame, so the middle keeps the white of the paper.
    EXPECT_EQ(first.pixelColor(first.width() / 2, first.height() / 2), QColor(Qt::white));

    window->SetZoom(2);
    recording.calls.clear();
    window->picPage1->grab();
    ASSERT_EQ(recording.calls.size(), 1);
    EXPECT_FLOAT_EQ(recording.calls[0].factor, 1.0f);

    window->DrawEnabled = false;
    recording.calls.clear();
    window->picPage1->grab();
    EXPECT_TRUE(recording.calls.isEmpty());
}

TEST_F(ChartPreview, AFailingPageIsReportedOnceNotAtEveryRepaint)
{
    open();
    // Set after open(), so the window loads normally and the first paint is the one that fails.
    recording.fails = true;
    window->picPage1->grab();
    window->picPage1->grab();
    EXPECT_EQ(recording.calls.size(), 1);
    // Lets a report queued during the paint come up before the boxes are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes()[0].title, u"Errer Code:frmGLPreview picPage1_Paint"_s);
    window->DrawPage(); // a new drawing tries again
    window->picPage1->grab();
    // The page still fails, but DrawPage() has lifted the block, so one more call is made: two in
    // all after three paints.
    EXPECT_EQ(recording.calls.size(), 2);
}

TEST_F(ChartPreview, NextAndPreviousOnlyMoveTheLabel)
{
    open();
    window->PagesCount = 3;
    // PagesCount is a plain field set after loading, so the label and the buttons have to be
    // brought up to date by hand.
    window->RefreshPageLabel();
    EXPECT_TRUE(window->btnNext->isEnabled());
    window->btnNext->click();
    window->btnNext->click();
    EXPECT_EQ(window->lblPage->text(), u"第 3 页共 3 页"_s);
    EXPECT_FALSE(window->btnNext->isEnabled());
    EXPECT_TRUE(window->btnPrevious->isEnabled());
    window->btnPrevious->click();
    EXPECT_EQ(window->CurPage, 2);
}

TEST_F(ChartPreview, PrintPrintsThePageCopiesTimesOnTheChosenPrinter)
{
    const QString path = testpaths::outputFile(u"preview-copies.pdf"_s);
    // A file left from an earlier run could otherwise be loaded below and hide a print that wrote
    // nothing.
    QFile::remove(path);
    widgets::ScriptedPicker picker;
    picker.answerFile(path);
    printers.printers = {u"甲打印机"_s};
    printers.current = u"甲打印机"_s;
    open();
    testsupport::DialogScript script;
    // Queued before the button is clicked, because the dialog opens and closes inside that click.
    script.then(testsupport::DialogScript::as<frmPrint>([](frmPrint &dialog) {
        EXPECT_EQ(dialog.txtNum->text(), u"1"_s);
        // With one printer installed, index 1 is the PDF entry that follows it; the picker then
        // supplies the path.
        dialog.cmbPrinter->setCurrentIndex(1);
        dialog.txtCopies->setText(u"3"_s);
        dialog.cmdOK->click();
    }));
    recording.calls.clear();
    window->btnPrint->click();
    ASSERT_EQ(recording.calls.size(), 3);
    for (const RecordingPage::Call &call : recording.calls) {
        // Printing renders each copy afresh onto the printer at natural size, whatever zoom the
        // preview shows.
        EXPECT_NE(call.target, window->picPage1);
        EXPECT_FLOAT_EQ(call.factor, 1.0f);
    }
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 3);
    // A PDF page is measured in points, 72 to the inch: 297 mm is about 841.9 and 210 mm about
    // 595.3.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 210 / 25.4 * 72, 1);

    // A cancelled dialog prints nothing.
    script.then([](QDialog &dialog) { dialog.findChild<QPushButton *>(u"cmdCancel"_s)->click(); });
    recording.calls.clear();
    window->btnPrint->click();
    EXPECT_TRUE(recording.calls.isEmpty());
}

TEST_F(ChartPreview, APrintThatFailsIsReportedAndTheJobAbandoned)
{
    const QString path = testpaths::outputFile(u"preview-failed.pdf"_s);
    QFile::remove(path);
    widgets::ScriptedPicker picker;
    picker.answerFile(path);
    open();
    testsupport::DialogScript script;
    script.then(testsupport::DialogScript::as<frmPrint>([](frmPrint &dialog) {
        // The PDF entry comes last, so this finds it however many printers are listed; here there
        // are none and the index is 0.
        dialog.cmbPrinter->setCurrentIndex(dialog.cmbPrinter->count() - 1);
        dialog.cmdOK->click();
    }));
    recording.fails = true;
    window->btnPrint->click();
    EXPECT_EQ(recording.calls.size(), 1);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(service.boxes()[0].title.startsWith(u"错误：frmGLPreview|"_s)) << service.boxes()[0].title.toStdString();
    EXPECT_TRUE(service.boxes()[0].title.endsWith(u"( btnPrint_Click )"_s)) << service.boxes()[0].title.toStdString();
    // The current printer is shared by the whole program, so a job left open here would reach
    // whatever prints next.
    EXPECT_FALSE(print::currentPrinter().isPrinting());
}

TEST(ChartPreviewOfAControl, ASlopeDiagramDrawsItsPageOntoTheSurface)
{
    ui::ScriptedService service;
    slopix::XieLv chart;
    chart.UserControl_InitProperties();
    auto window = frmGLPreview(chart);
    window->PagesCount = 1;
    window->Form_Load();
    // The chart gives its page width in millimetres, and the window rounds the pixels as cLng
    // does.
    EXPECT_EQ(window->NaturalWidth, vb::cLng(chart.PageWidth() * 96 / 25.4));
    window->resize(1200, 800);
    window->Form_Resize();
    const QImage page = window->picPage1->grab().toImage();
    // Counts dark pixels on every second row and column, a quarter of the surface, which is enough
    // to tell a drawn page from a blank one.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            dark += page.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 100); // the frame and its texts
    EXPECT_TRUE(service.boxes().isEmpty());
}

} // namespace
