// PrintData: the page drawn onto a preview picture box or a printer at the target's own scale.
#include "samplepage.h"
#include "viewtesting.h"

#include "grid/view/pageprint.h"
#include "platform/automation/dispatch.h"
#include "platform/gdi/paintercontext.h"
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/print/printtarget.h"
#include "platform/vb/error.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using lattix::QGrid2ViewAccess;

namespace {

const ui::MessageBox refusedTargetBox{u"无效的输出对象，有效的输出对象为图片框或打印机！"_s, ui::Icon::Critical,
                                      ui::Buttons::Ok, u"输出对象错误"_s};

// A page whose coordinates land on no half pixel at 96 and 600 dpi: margins 1140 and 2268 twips, columns of
// 1000, 1500 and 2010 twips, rows of 405 and 615, a sub-title row of 300 under a title line of 453.6 and a
// highway line of 340.2 twips; border 2, inside lines 1; page number 12.
class PrintTest : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.PaintMe = false;
        grid.setOffsetL(1140);
        grid.setOffsetT(2268);
        const vb::Single widths[] = {1000, 1500, 2010};
        for (vb::Long c = 1; c <= 3; ++c)
            grid.setColWidth(c, widths[c - 1]);
        grid.setRowHeight(1, 405);
        grid.setRowHeight(2, 615);
        grid.setSubRowHeight(300);
        grid.setTitleHeight(453.6f);
        grid.setHighWayHeight(340.2f);
        grid.setBorderLineWidth(2);
        grid.setInsideLineWidth(1);
        grid.setGridColor(0);
        grid.PrintPage = true;
        grid.TablePage = 12;
        auto cell = grid.Cell(1, 2);
        cell->LineWidthL = 1;
        cell->LineWidthT = 2;
        cell->LineWidthR = 1;
        cell->LineWidthB = 1;
        cell->setBackColor(gdi::rgb(255, 255, 254)); // not white: filled
        cell->setText(u"甲&乙"_s);
        cell->setLeftDiagonal(true); // diagonals are not printed
        scripted().clearBoxes();
    }

    QList<DrawCall> printed(bool printer, vb::Single factor = 1)
    {
        gdi::RecordingContext dc(printer ? 600 : 96);
        const double twipsPerPixel = printer ? 2.4 : 15;
        lattix::printPage(grid.page(), print::Target{&dc, printer, twipsPerPixel, twipsPerPixel}, factor);
        return dc.calls();
    }

    static QList<DrawCall> texts(const QList<DrawCall> &calls, const QString &text)
    {
        QList<DrawCall> found;
        for (const DrawCall &call : calls) {
            if (call.op == DrawCall::Op::DrawText && call.text == text)
                found << call;
        }
        return found;
    }

    static ui::ScriptedService &scripted() { return viewtesting::scripted(); }
};

TEST_F(PrintTest, DrawsAtTheTargetsScaleWithItsPens)
{
    const struct
    {
        const char *target;
        bool printer;
        gdi::Rect border; // x0, y0, x1, y1
        int borderPen, insidePen;
        gdi::Rect highway, title, fill, pageNumber;
        int bottomLineY, bottomLineFrom, bottomLineTo;
    } cases[] = {
        {"picture box", false, {76, 151, 377, 219}, 2, 1, {76, 78, 377, 101}, {76, 101, 377, 139},
         {144, 153, 242, 177}, {612, 1055, 794, 1077}, 178, 143, 243},
        {"printer", true, {475, 945, 2354, 1370}, 8, 4, {475, 489, 2354, 631}, {475, 631, 2354, 867},
         {893, 947, 1516, 1113}, {3827, 6591, 4961, 6733}, 1114, 892, 1517},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        const QList<DrawCall> calls = printed(c.printer);

        QList<QLine> border;
        QList<DrawCall> inside;
        for (const DrawCall &call : calls) {
            if (call.op != DrawCall::Op::LineTo)
                continue;
            if (call.pen.width == c.borderPen)
                border << QLine(call.from, call.to);
            else
                inside << call;
        }
        const gdi::Rect &b = c.border;
        EXPECT_EQ(border, (QList<QLine>{{b.left, b.top, b.right, b.top}, {b.right, b.top, b.right, b.bottom},
                                        {b.right, b.bottom, b.left, b.bottom}, {b.left, b.bottom, b.left, b.top}}));
        ASSERT_FALSE(inside.isEmpty());
        for (const DrawCall &call : inside)
            EXPECT_EQ(call.pen, (gdi::Pen{gdi::PenStyle::Solid, c.insidePen, 0}));
        // The filled cell's bottom line, along the next row's top.
        EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [&](const DrawCall &call) {
            return call.from == QPoint(c.bottomLineFrom, c.bottomLineY) &&
                   call.to == QPoint(c.bottomLineTo, c.bottomLineY);
        }));
        // One line per inner edge of the 2 x 3 body (the last row and column leave theirs to the border), no
        // diagonal.
        EXPECT_EQ(inside.size(), 3 + 4);

        ASSERT_EQ(texts(calls, grid.HighWayTitle()).size(), 1);
        EXPECT_EQ(texts(calls, grid.HighWayTitle())[0].rect, c.highway);
        ASSERT_EQ(texts(calls, grid.Title()).size(), 1);
        EXPECT_EQ(texts(calls, grid.Title())[0].rect, c.title); // 10 mm tall whatever the title line's height

        const QList<DrawCall> fills = [&] {
            QList<DrawCall> found;
            for (const DrawCall &call : calls) {
                if (call.op == DrawCall::Op::FillRect)
                    found << call;
            }
            return found;
        }();
        ASSERT_EQ(fills.size(), 1); // the white cells are not filled
        EXPECT_EQ(fills[0].rect, c.fill);
        EXPECT_EQ(fills[0].brush.color, gdi::rgb(255, 255, 254));

        const QList<DrawCall> number = texts(calls, u"-12-"_s);
        ASSERT_EQ(number.size(), 1);
        EXPECT_EQ(number[0].rect, c.pageNumber);
        EXPECT_EQ(number[0].font.name, u"宋体"_s);
        EXPECT_EQ(number[0].font.size, 11);
        EXPECT_EQ(number[0].color, 0);

        // Text drawn as typed: the ampersand is a character, not an access-key mark.
        const QList<DrawCall> typed = texts(calls, u"甲&乙"_s);
        ASSERT_EQ(typed.size(), 1);
        EXPECT_EQ(typed[0].flags & gdi::TextFlag::ShowPrefix, 0);
    }
}

TEST_F(PrintTest, PensFollowTheFactorAndNeverVanish)
{
    const auto insidePen = [&](vb::Single factor) {
        for (const DrawCall &call : printed(false, factor)) {
            if (call.op == DrawCall::Op::LineTo && call.pen.width != 2 * factor)
                return call.pen.width;
        }
        return -1;
    };
    EXPECT_EQ(insidePen(0.5f), 0); // nint(0.5): a pen of one pixel
    EXPECT_EQ(insidePen(2.5f), 2);
}

TEST_F(PrintTest, PrintDataLeavesTheScreenAsItWas)
{
    grid.PaintMe = true;
    grid.setZoomFactor(0.75f);
    QGrid2ViewAccess::paint(grid);
    auto range = viewtesting::addBodyRange(grid, 2, 2, 2, 3, u"乙"_s);
    QGrid2ViewAccess::paint(grid);
    const auto screen = [&] {
        QList<float> values{grid.ZoomFactor(), grid.SubColWidth(), grid.FootColWidth(), range->RangeWidth,
                            range->RangeHeight};
        const auto body = QGrid2ViewAccess::body(grid);
        values << body.left << body.top << body.right << body.bottom << body.subTop;
        for (vb::Long c = 1; c <= 3; ++c)
            values << QGrid2ViewAccess::colLeft(grid, c);
        for (vb::Long r = 1; r <= 2; ++r)
            values << QGrid2ViewAccess::rowTop(grid, r);
        return values;
    };
    const QList<float> before = screen();
    const int paints = QGrid2ViewAccess::paintCount(grid);

    print::PictureBox box;
    box.resize(900, 1200);
    float factor = 2;
    grid.PrintData(&box, factor);
    EXPECT_EQ(factor, 2);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints);
    EXPECT_FALSE(QGrid2ViewAccess::layoutDirty(grid));
    EXPECT_TRUE(scripted().boxes().isEmpty());
}

TEST_F(PrintTest, APendingEditIsCommittedBeforeThePageIsDrawn)
{
    grid.PaintMe = true;
    QGrid2ViewAccess::paint(grid);
    grid.EditTitle();
    QGrid2ViewAccess::text1(grid).setPlainText(u"新的表名"_s);

    print::PictureBox box;
    box.resize(900, 1200);
    float factor = 1;
    grid.PrintData(&box, factor);
    EXPECT_EQ(grid.Title(), u"新的表名"_s);
    EXPECT_TRUE(QGrid2ViewAccess::text1(grid).isHidden());
}

TEST_F(PrintTest, AnotherTargetIsRefusedWithItsBoxAndAnErrorAndNothingIsDrawn)
{
    QGrid2ViewAccess::focusRect(grid).show();
    QObject other;
    float factor = 1;
    try {
        automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), u"PrintData"_s,
                               QVariantList{QVariant::fromValue<QObject *>(&other), factor});
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::TypeMismatch);
    }
    EXPECT_EQ(scripted().boxes(), QList{refusedTargetBox});
    EXPECT_TRUE(QGrid2ViewAccess::focusRect(grid).isHidden()); // the editing aids are put away all the same
}

TEST_F(PrintTest, AFailureWhileDrawingIsShownAndReachesTheCaller)
{
    grid.Cell(2, 3)->Row = 9; // a cell whose row the page lacks
    print::PictureBox box;
    box.resize(900, 1200);
    float factor = 1;
    EXPECT_THROW(grid.PrintData(&box, factor), vb::RuntimeError);
    ASSERT_EQ(scripted().boxes().size(), 1);
    EXPECT_EQ(scripted().boxes()[0].title, u"Errer Code:PrintData"_s);
}

TEST_F(PrintTest, ThePhotoGoesOverThePageAtItsPlaceTimesTheFactor)
{
    QImage picture(100, 140, QImage::Format_RGB32); // 1500 x 2100 twips
    picture.fill(Qt::red);
    grid.setPhotoPicture(picture);
    grid.setPhotoX(1000);
    grid.setPhotoY(2000);
    print::PictureBox box;
    box.resize(900, 1200);
    float factor = 0.5f;
    grid.PrintData(&box, factor);
    EXPECT_NE(box.image().pixel(60, 90), qRgb(255, 0, 0)); // hidden photo: not printed

    grid.setShowPhoto(true);
    grid.PrintData(&box, factor);
    const QImage &image = box.image();
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                painted |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_EQ(painted, QRect(33, 67, 50, 70)); // twips 500, 1000, 750 x 1050 at 15 twips a pixel
}

// The bars of dark pixels along one line of an image: their centres, in pixels.
QList<double> darkRuns(const QImage &image, bool across, int at, int from, int to)
{
    QList<double> centres;
    int start = -1;
    for (int i = from; i <= to + 1; ++i) {
        const bool dark = i <= to && qGray(across ? image.pixel(i, at) : image.pixel(at, i)) < 160;
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            centres << (start + i - 1) / 2.0;
            start = -1;
        }
    }
    return centres;
}

// The sample page printed to a PDF file through the printer a user's print takes, rendered back and laid over
// the screen's picture of the same page at the same scale.
TEST_F(PrintTest, APdfPrintoutMatchesTheScreen)
{
    viewtesting::fillSamplePage(grid);
    grid.setGridColor(0);
    grid.setZoomFactor(1);
    QGrid2ViewAccess::paint(grid);
    ASSERT_TRUE(scripted().boxes().isEmpty());

    QImage screen(lattix::twipsToPixels(grid.PageWidth()), lattix::twipsToPixels(grid.PageHeight()),
                  QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        gdi::PainterContext context(painter);
        QGrid2ViewAccess::paintScreenPage(grid, context);
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"page.pdf"_s);
    auto printer = print::Printer::pdfFile(pdf);
    printer->setPaperSizeMm({210, 297});
    print::setCurrentPrinter(std::move(printer));
    automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), u"PrintData"_s,
                           QVariantList{QVariant::fromValue<QObject *>(&print::currentPrinter()), 1.0f});
    print::currentPrinter().EndDoc();
    print::setCurrentPrinter(nullptr);
    ASSERT_TRUE(scripted().boxes().isEmpty());

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QSizeF points = document.pagePointSize(0);
    const QImage rendered = document.render(0, (points * 96 / 72).toSize());
    QImage printed(rendered.size(), QImage::Format_RGB32); // the page is transparent where nothing is drawn
    printed.fill(Qt::white);
    QPainter(&printed).drawImage(0, 0, rendered);
    EXPECT_TRUE(screen.save(testpaths::outputFile(u"grid-print-screen.png"_s)));
    EXPECT_TRUE(printed.save(testpaths::outputFile(u"grid-print-pdf.png"_s)));
    QFile::remove(testpaths::outputFile(u"grid-print.pdf"_s));
    QFile::copy(pdf, testpaths::outputFile(u"grid-print.pdf"_s));

    // The body's lines, down a column inside the cells' 1 mm inset and across the top of a row of one-line
    // texts centred in it, where no text lies.
    const auto body = QGrid2ViewAccess::body(grid);
    const int left = lattix::twipsToPixels(body.left), right = lattix::twipsToPixels(body.right);
    const int top = lattix::twipsToPixels(body.top), bottom = lattix::twipsToPixels(body.bottom);
    const int column = left + 3, row = lattix::twipsToPixels(QGrid2ViewAccess::rowTop(grid, 4)) + 3;
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across ? "vertical lines" : "horizontal lines");
        const int at = across ? row : column;
        // Two pixels either side of the body: the title's and the footer's texts lie a few pixels off its edges.
        const QList<double> onScreen = darkRuns(screen, across, at, (across ? left : top) - 2,
                                                (across ? right : bottom) + 2);
        const QList<double> onPaper = darkRuns(printed, across, at, (across ? left : top) - 2,
                                               (across ? right : bottom) + 2);
        ASSERT_GE(onScreen.size(), across ? 4 : 10);
        ASSERT_EQ(onPaper.size(), onScreen.size());
        for (qsizetype i = 0; i < onScreen.size(); ++i)
            EXPECT_NEAR(onPaper[i], onScreen[i], 1.0) << i;
    }

    // The texts as the file gives them back. Its character map names some ideographs by their radicals (NFKC
    // folds them back) and leaves out digits set in one run with Latin letters, so the texts read are the
    // Chinese ones and the page number.
    const auto folded = [](const QString &text) {
        return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(u"\\s"_s));
    };
    const QString text = folded(document.getAllText(0).text());
    for (const QString &expected : {grid.Title(), u"高速公路"_s, u"机械名称"_s, u"合同段：第三合同段"_s,
                                    u"备注：以上机械均已落实"_s, u"-7-"_s})
        EXPECT_TRUE(text.contains(folded(expected))) << expected.toStdString();

    // The same ink where the lines and texts lie: the highway and title lines, and the whole page. Each device
    // sets its text at its own resolution, so a text's ink may end a few pixels apart.
    const auto ink = [](const QImage &image, const QRect &area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    // The screen's sheet has a border and a shadow at its edges, which a printout leaves out.
    const QRect lines(left, 12, right - left, lattix::twipsToPixels(body.subTop) - 14);
    const QRect page(12, 12, screen.width() - 24, screen.height() - 24);
    for (const QRect &area : {lines, page}) {
        const QRect onScreen = ink(screen, area), onPaper = ink(printed, area);
        ASSERT_FALSE(onScreen.isEmpty());
        EXPECT_NEAR(onPaper.left(), onScreen.left(), 3);
        EXPECT_NEAR(onPaper.right(), onScreen.right(), 3);
        EXPECT_NEAR(onPaper.top(), onScreen.top(), 3);
        EXPECT_NEAR(onPaper.bottom(), onScreen.bottom(), 3);
    }

    // The fonts travel in the file.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("/FontFile2") || bytes.contains("/FontFile3") || bytes.contains("/FontFile "));
}

} // namespace
