// A filled sample page shown by a grid and rendered to PNG at three zooms under the offscreen platform, so
// the page can be looked at: the sheet with its shadow on the desk, the highway line and title, the shaded
// bands, border and inside lines, Chinese text in cells and merged blocks, the page number.
#include "samplepage.h"
#include "viewtesting.h"

#include "grid/view/pagelayout.h"
#include "platform/gdi/paintercontext.h"
#include "tests/support/testpaths.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

QImage render(lattix::QGrid2 &grid, vb::Single zoom)
{
    // Large enough to show the whole page centred, without scroll bars.
    const int width = lattix::twipsToPixels(grid.PageWidth() * zoom + 1200);
    const int height = lattix::twipsToPixels(grid.PageHeight() * zoom + 1200);
    grid.resize(width, height);
    grid.setZoomFactor(zoom);
    return grid.grab().toImage();
}

class SamplePage : public viewtesting::ViewTest
{
};

TEST_F(SamplePage, RendersTheFilledPageAtThreeZooms)
{
    viewtesting::fillSamplePage(grid);
    ASSERT_TRUE(boxes().isEmpty()) << qPrintable(boxes().first().text);
    const struct
    {
        vb::Single zoom;
        const char16_t *file;
    } renders[] = {{0.75f, u"grid-sample-page-075.png"}, {1.0f, u"grid-sample-page-100.png"},
                   {2.0f, u"grid-sample-page-200.png"}};
    for (const auto &entry : renders) {
        const QImage image = render(grid, entry.zoom);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(testpaths::outputFile(QString::fromUtf16(entry.file)))) << entry.zoom;

        const lattix::Back &surface = QGrid2ViewAccess::back1(grid);
        const QPoint origin = surface.geometry().topLeft();
        // The desk around the sheet, the white paper inside it, the shadow along its right edge.
        EXPECT_EQ(image.pixelColor(2, 2), QColor(102, 102, 102)) << entry.zoom;
        EXPECT_EQ(image.pixelColor(origin + QPoint(surface.width() / 2, 8)), QColor(Qt::white)) << entry.zoom;
        EXPECT_EQ(image.pixelColor(origin + QPoint(surface.width() - 2, surface.height() / 2)), QColor(Qt::black))
            << entry.zoom;
        // The outer border runs round the body in the grid colour.
        const auto body = QGrid2ViewAccess::body(grid);
        const int left = lattix::twipsToPixels(body.left);
        const int middle = lattix::twipsToPixels((body.top + body.bottom) / 2);
        EXPECT_EQ(image.pixelColor(origin + QPoint(left, middle)), QColor(204, 204, 204)) << entry.zoom;
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Everything the screen layout publishes: column lefts and row tops of every region, the region edges, the
// band column widths and the merged ranges' sizes.
std::vector<float> publishedLayout(const lattix::QGrid2 &grid)
{
    std::vector<float> values;
    const auto body = QGrid2ViewAccess::body(grid);
    values.insert(values.end(), {body.left, body.top, body.right, body.bottom, body.subTop, grid.SubColWidth(),
                                 grid.FootColWidth()});
    for (vb::Long c = 1; c <= grid.Cols(); ++c)
        values.push_back(QGrid2ViewAccess::colLeft(grid, c));
    for (vb::Long r = 1; r <= grid.Rows(); ++r)
        values.push_back(QGrid2ViewAccess::rowTop(grid, r));
    for (vb::Long c = 1; c <= grid.SubCols(); ++c)
        values.push_back(QGrid2ViewAccess::subColLeft(grid, c));
    for (const auto *ranges : {grid.MergedRanges.get(), grid.FootRanges.get()}) {
        for (const auto &range : *ranges)
            values.insert(values.end(), {range->RangeWidth, range->RangeHeight});
    }
    return values;
}

TEST_F(SamplePage, APagePaintedAsideAtItsOwnScaleNeedsNoControlAndLeavesTheScreenAsItWas)
{
    viewtesting::fillSamplePage(grid);
    sizeAndPaint(1000, 1300);
    const std::vector<float> screen = publishedLayout(grid);
    const QImage screenImage = QGrid2ViewAccess::back1(grid).image();

    constexpr vb::Single factor = 1.5f;
    constexpr int dpi = 300;
    const vb::Single pixelsPerTwip = vb::Single(dpi / 1440.0);
    QImage aside;
    lattix::PageLayout layout;
    lattix::GridPage page; // it outlives the control it was filled in
    {
        {
            lattix::QGrid2 filler;
            filler.UserControl_InitProperties();
            viewtesting::fillSamplePage(filler);
            page = filler.page();
        }
        layout = lattix::layOut(page, factor);
        aside = QImage(int(page.m_pageWidth * factor * pixelsPerTwip), int(page.m_pageHeight * factor * pixelsPerTwip),
                       QImage::Format_RGB32);
        QPainter painter(&aside);
        gdi::PainterContext context(painter, dpi);
        lattix::PaintOptions options;
        options.pixelsPerTwipX = options.pixelsPerTwipY = pixelsPerTwip;
        options.factor = factor;
        options.surfaceWidthTwips = double(page.m_pageWidth) * factor;
        options.surfaceHeightTwips = double(page.m_pageHeight) * factor;
        lattix::PagePainter(page, layout, context, options).paint();
    }
    EXPECT_TRUE(aside.save(testpaths::outputFile(u"grid-sample-page-aside-150-300dpi.png"_s)));

    // The control's layout and picture are untouched.
    EXPECT_EQ(publishedLayout(grid), screen);
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).image(), screenImage);
    EXPECT_TRUE(boxes().isEmpty());

    // The aside layout is the screen's at its own factor, and the border lies where it says.
    EXPECT_FLOAT_EQ(layout.BodyLeft, page.m_offsetL * factor);
    EXPECT_FLOAT_EQ(layout.BodyTop, page.m_offsetT * factor);
    const int left = qRound(layout.BodyLeft * pixelsPerTwip);
    const int middle = qRound((layout.BodyTop + layout.BodyBottom) / 2 * pixelsPerTwip);
    EXPECT_EQ(aside.pixelColor(left, middle), QColor(204, 204, 204));
    EXPECT_EQ(aside.pixelColor(left - 20, middle), QColor(Qt::white));
}

// Neighbouring shaded header ranges keep the line between them at every zoom: no fill covers a neighbour's
// line.
TEST_F(SamplePage, TheLinesBetweenShadedHeaderRangesStayAtEveryZoom)
{
    viewtesting::fillSamplePage(grid);
    for (const vb::Single zoom : {0.5f, 0.75f, 1.0f, 1.25f, 2.0f}) {
        grid.setZoomFactor(zoom);
        sizeAndPaint(lattix::twipsToPixels(grid.PageWidth() * zoom + 1200),
                     lattix::twipsToPixels(grid.PageHeight() * zoom + 1200));
        const QImage &image = QGrid2ViewAccess::back1(grid).image();
        const int y = lattix::twipsToPixels((QGrid2ViewAccess::rowTop(grid, 1) + QGrid2ViewAccess::rowTop(grid, 2)) / 2);
        for (vb::Long c = 2; c <= grid.Cols(); ++c) {
            const int x = lattix::twipsToPixels(QGrid2ViewAccess::colLeft(grid, c));
            EXPECT_EQ(image.pixelColor(x, y), QColor(204, 204, 204)) << "zoom " << zoom << " before column " << c;
        }
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// A body cell wholly outside the seen part of the surface is not drawn at all; the bands still are.
TEST_F(SamplePage, CellsOutsideTheSeenPartAreSkipped)
{
    viewtesting::fillSamplePage(grid);
    sizeAndPaint(1000, 1300);
    const lattix::GridPage &page = grid.page();
    const lattix::PageLayout layout = lattix::layOut(page, 1);
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = vb::Single(1 / 15.0);
    options.surfaceWidthTwips = page.m_pageWidth;
    options.surfaceHeightTwips = page.m_pageHeight;
    const auto textsDrawn = [&](const gdi::Rect &visible) {
        gdi::RecordingContext dc;
        options.visible = visible;
        lattix::PagePainter(page, layout, dc, options).paint();
        QStringList texts;
        for (const gdi::DrawCall &call : dc.calls()) {
            if (call.op == gdi::DrawCall::Op::DrawText)
                texts << call.text;
        }
        return texts;
    };
    const QStringList all = textsDrawn({});
    EXPECT_TRUE(all.contains(u"PC220"_s));
    EXPECT_TRUE(all.contains(u"备注：以上机械均已落实"_s));
    // Only the part above the fourth row is seen: its entries and the note below are not drawn.
    const int fourthRow = lattix::twipsToPixels(layout.bodyRowTop(4)) - 1;
    const QStringList top = textsDrawn({0, 0, 2000, fourthRow});
    EXPECT_TRUE(top.contains(u"PC220"_s));
    EXPECT_FALSE(top.contains(u"T140"_s));
    EXPECT_FALSE(top.contains(u"备注：以上机械均已落实"_s));
    EXPECT_TRUE(top.contains(u"填表人："_s)) << "the foot band is drawn whatever is seen";
}

} // namespace
