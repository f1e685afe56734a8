// The page photo: shown, placed and aligned at any zoom to the same place on the page, and printed there.
#include "gridtesting.h"

#include "platform/gdi/paintercontext.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using lattix::QGrid2Access;

namespace {

class PhotoTest : public gridtesting::GridTest
{
protected:
    // A picture of w x h screen pixels (15 twips each), one solid colour.
    static QImage picture(int w, int h, QColor colour = Qt::red)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    // Where the element shows the photo, back in page twips.
    QRectF shownInPageTwips() const
    {
        const QRect shown = QGrid2Access::imgPhoto(grid).geometry();
        const double twipsPerPixel = 15.0 / grid.ZoomFactor();
        return {shown.x() * twipsPerPixel, shown.y() * twipsPerPixel, shown.width() * twipsPerPixel,
                shown.height() * twipsPerPixel};
    }
    // The layout of rows and columns as a layout pass at the current zoom leaves it.
    void layOut(const QList<float> &rowTops, const QList<float> &colLefts)
    {
        for (int i = 0; i < rowTops.size(); ++i)
            QGrid2Access::rowList(grid).Item(i + 1)->Top = rowTops[i] * grid.ZoomFactor();
        for (int i = 0; i < colLefts.size(); ++i)
            QGrid2Access::colList(grid).Item(i + 1)->Left = colLefts[i] * grid.ZoomFactor();
    }
};

TEST_F(PhotoTest, ShowingTakesEffectAtOnceWithoutARepaint)
{
    const QLabel &photo = QGrid2Access::imgPhoto(grid);
    EXPECT_FALSE(grid.ShowPhoto());
    EXPECT_FALSE(photo.isVisibleTo(&QGrid2Access::back1(grid)));
    grid.setShowPhoto(true);
    EXPECT_TRUE(photo.isVisibleTo(&QGrid2Access::back1(grid)));
    grid.setShowPhoto(false);
    EXPECT_FALSE(photo.isVisibleTo(&QGrid2Access::back1(grid)));
    EXPECT_EQ(paints(), 0);
    EXPECT_EQ(notified, QStringList({u"ShowPhoto"_s, u"ShowPhoto"_s}));
}

TEST_F(PhotoTest, PlacedAtTheSamePageTwipsAtEveryZoom)
{
    grid.setPhotoPicture(picture(100, 120));
    grid.setPhotoX(1500);
    grid.setPhotoY(3000);
    EXPECT_EQ(notifiedByTheSetter(), QStringList({u"PhotoPicture"_s, u"PhotoX"_s, u"PhotoY"_s}));
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        grid.setZoomFactor(zoom);
        EXPECT_EQ(grid.PhotoX(), 1500.0f);
        EXPECT_EQ(grid.PhotoY(), 3000.0f);
        EXPECT_EQ(shownInPageTwips(), QRectF(1500, 3000, 1500, 1800)) << zoom;
    }
}

// The corner is a place the table file keeps: on the page or off it by no more than a page side.
TEST_F(PhotoTest, APlaceFurtherOffThePageThanAPageSideIsRefused)
{
    const QString refusal = u"照片位置超出范围，要求在 -34020 到 34020 缇(600毫米)之内！"_s;
    const float infinity = std::numeric_limits<float>::infinity();
    const struct
    {
        bool isX;
        float value;
        bool taken;
    } cases[] = {
        {true, 34020, true},    {true, -34020, true},      {false, 0, true},     {false, -12.5f, true},
        {true, 34020.5f, false}, {true, -40000, false},    {true, NAN, false},   {false, infinity, false},
        {false, -infinity, false}, {false, 1e30f, false},
    };
    for (const auto &c : cases) {
        grid.setPhotoX(700);
        grid.setPhotoY(800);
        gridtesting::scripted().clearBoxes();
        notified.clear();
        c.isX ? grid.setPhotoX(c.value) : grid.setPhotoY(c.value);
        const float kept = c.isX ? 700 : 800;
        EXPECT_EQ(c.isX ? grid.PhotoX() : grid.PhotoY(), c.taken ? c.value : kept) << c.value;
        EXPECT_EQ(c.isX ? grid.PhotoY() : grid.PhotoX(), c.isX ? 800.0f : 700.0f) << c.value;
        if (c.taken) {
            EXPECT_EQ(notified, QStringList(c.isX ? u"PhotoX"_s : u"PhotoY"_s));
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            EXPECT_TRUE(notified.isEmpty()) << c.value;
            EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(refusal, u"无效属性值"_s)})) << c.value;
        }
    }
}

TEST_F(PhotoTest, AlignedOnABlockAtEveryZoom)
{
    grid.setRows(3);
    grid.PaintMe = false;
    grid.setPhotoPicture(picture(30, 20)); // 450 x 300 twips
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        grid.setZoomFactor(zoom);
        grid.setRowHeight(3, 400);
        layOut({2600, 3000, 3400}, {1134, 2234, 3334});
        notified.clear();
        grid.AlignPhoto(2, 1, 3, 2);
        // Block: rows 3000 to 3800, columns 1134 to 3334; the photo is centred in it.
        EXPECT_NEAR(grid.PhotoY(), 3250, 0.01) << zoom;
        EXPECT_NEAR(grid.PhotoX(), 2009, 0.01) << zoom;
        EXPECT_EQ(notified, QStringList({u"PhotoX"_s, u"PhotoY"_s}));
        const QRectF shown = shownInPageTwips();
        EXPECT_NEAR(shown.x(), 2009, 15 / zoom) << zoom;
        EXPECT_NEAR(shown.y(), 3250, 15 / zoom) << zoom;
    }
}

TEST_F(PhotoTest, APhotoAsLargeAsTheBlockKeepsToItsTopLeft)
{
    grid.PaintMe = false;
    layOut({3000, 3400}, {1134, 2234});
    grid.setRowHeight(2, 400);
    grid.setPhotoPicture(picture(100, 200)); // 1500 x 3000 twips: taller than the block
    grid.AlignPhoto(1, 1, 2, 1);
    EXPECT_EQ(grid.PhotoY(), 3000.0f);
    EXPECT_EQ(grid.PhotoX(), 1134.0f); // wider than the column too

    grid.setPhotoPicture(picture(73, 10)); // 1095 twips wide: centred in 1100
    grid.AlignPhoto(1, 1, 2, 1);
    EXPECT_EQ(grid.PhotoX(), 1134.0f + 2.5f);
    grid.setColWidth(1, 1095); // exactly as wide as the photo
    grid.AlignPhoto(1, 1, 2, 1);
    EXPECT_EQ(grid.PhotoX(), 1134.0f);
}

TEST_F(PhotoTest, AligningOutsideTheBodyFailsAndLeavesThePhoto)
{
    grid.setPhotoX(700);
    grid.setPhotoY(800);
    EXPECT_THROW(grid.AlignPhoto(1, 1, 3, 1), vb::RuntimeError);
    EXPECT_EQ(grid.PhotoX(), 700.0f);
    EXPECT_EQ(grid.PhotoY(), 800.0f);
}

// Printing draws the photo at its page place times the factor.
TEST_F(PhotoTest, PaintedAtThePhotoPlaceTimesTheFactor)
{
    grid.setPhotoX(1000);
    grid.setPhotoY(2000);
    grid.setPhotoPicture(picture(100, 140)); // 1500 x 2100 twips
    QImage target(200, 300, QImage::Format_RGB32);
    target.setDotsPerMeterX(5669); // 144 dpi: a tenth of a pixel per twip
    target.setDotsPerMeterY(5669);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        gdi::PainterContext context(painter, 144);
        QGrid2Access::paintPhoto(grid, context, 0.5f);
    }
    QRect painted;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (target.pixel(x, y) == qRgb(255, 0, 0))
                painted |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_EQ(painted, QRect(50, 100, 75, 105)); // twips 500, 1000, 750 x 1050
}

} // namespace
