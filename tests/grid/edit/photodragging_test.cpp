// Dragging the photo, and the control-level relays: BlankClick, the rulers' corner picture, the focus leaving
// the grid, drag and drop.
#include "../view/objecttesting.h"
#include "edittesting.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;
using namespace objecttesting;

namespace {

using Access = QGrid2ObjectAccess;

class PhotoDragging : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        sizeAndPaint(900, 1200);
        grid.setShowPhoto(true);
        grid.setPhotoX(1000);
        grid.setPhotoY(2000);
    }
};

TEST_F(PhotoDragging, ALeftDragStoresThePlaceInPageTwips)
{
    grid.setZoomFactor(0.5);
    grid.setPhotoX(0);
    grid.setPhotoY(0);
    ChangedCount changed(grid);
    const auto properties = edittesting::record(&grid, &lattix::QGrid2::propertyChanged);
    Access::photoDown(grid, 1, 30, 45);
    EXPECT_FALSE(Access::shpPhoto(grid).isHidden());
    Access::photoMove(grid, 1, 1030, 345);
    EXPECT_EQ(Access::shpPhoto(grid).geometry(), Access::imgPhoto(grid).geometry());
    EXPECT_EQ(lattix::geometryTwips(Access::imgPhoto(grid)).topLeft(), QPointF(1005, 300)); // on whole pixels
    Access::photoUp(grid, 1, 30, 45);
    EXPECT_EQ(QList<float>({grid.PhotoX(), grid.PhotoY()}), QList<float>({2000, 600}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(properties->isEmpty()); // stored directly, not through the setters
    EXPECT_TRUE(Access::shpPhoto(grid).isHidden());
}

// A drag held far beyond the page at a small zoom leaves the photo a place the table file keeps.
TEST_F(PhotoDragging, ADragFarOffThePageStopsAPageSideAway)
{
    grid.setZoomFactor(0.1f);
    ChangedCount changed(grid);
    Access::photoDown(grid, 1, 30, 45);
    Access::photoMove(grid, 1, 60000, -60000); // 600,000 page twips at this zoom
    Access::photoUp(grid, 1, 30, 45);
    EXPECT_EQ(QList<float>({grid.PhotoX(), grid.PhotoY()}), QList<float>({34020, -34020}));
    EXPECT_EQ(changed.count(), 1);
}

// A photo at 1000 twips lies on a pixel 5 twips away; a drag back to the start still changes nothing.
TEST_F(PhotoDragging, ADragThatEndsWhereItBeganChangesNothing)
{
    ChangedCount changed(grid);
    Access::photoDown(grid, 1, 300, 300);
    Access::photoMove(grid, 1, 900, 600);
    Access::photoMove(grid, 1, -300, 0);
    Access::photoUp(grid, 1, 300, 300);
    EXPECT_EQ(QList<float>({grid.PhotoX(), grid.PhotoY()}), QList<float>({1000, 2000}));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PhotoDragging, TheRightButtonOnlyReports)
{
    int reports = 0;
    QObject::connect(&grid, &lattix::QGrid2::PhotoMouseUp, [&] { ++reports; });
    ChangedCount changed(grid);
    Access::photoDown(grid, 2, 300, 300);
    EXPECT_TRUE(Access::shpPhoto(grid).isHidden());
    Access::photoMove(grid, 2, 900, 900);
    Access::photoUp(grid, 2, 900, 900);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(QList<float>({grid.PhotoX(), grid.PhotoY()}), QList<float>({1000, 2000}));
}

// A release on the control's own surface outside the page, or on its edge, raises BlankClick.
TEST_F(PhotoDragging, AReleaseOffThePageIsABlankClick)
{
    int blanks = 0;
    QObject::connect(&grid, &lattix::QGrid2::BlankClick, [&] { ++blanks; });
    const auto place = QGrid2ViewAccess::placement(grid);
    const float right = place.pageLeft + grid.PageWidth() * grid.ZoomFactor();
    const struct
    {
        float x, y;
        int blank;
    } cases[] = {
        {place.pageLeft, place.pageTop + 100, 1},      {place.pageLeft + 15, place.pageTop + 100, 0},
        {right, place.pageTop + 100, 1},                {place.pageLeft + 100, place.pageTop, 1},
        {place.pageLeft + 100, place.pageTop - 100, 1},
    };
    for (const auto &c : cases) {
        blanks = 0;
        Access::controlUp(grid, 1, c.x, c.y);
        EXPECT_EQ(blanks, c.blank) << c.x << ',' << c.y;
    }
}

// A left click on the rulers' corner picture is the host's RulerIcoClick and goes no further: no BlankClick,
// and the current cell stays. Another button clicks nothing.
TEST_F(PhotoDragging, AClickOnTheRulersCornerRaisesRulerIcoClick)
{
    grid.DrawRuler();
    QLabel &corner = QGrid2ObjectAccess::imgRuler(grid);
    ASSERT_FALSE(corner.isHidden());
    grid.setCurrentRow(2);
    grid.setCurrentCol(3);
    int icons = 0;
    int blanks = 0;
    QObject::connect(&grid, &lattix::QGrid2::RulerIcoClick, [&] { ++icons; });
    QObject::connect(&grid, &lattix::QGrid2::BlankClick, [&] { ++blanks; });
    const auto click = [&corner](Qt::MouseButton button) {
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, corner.mapToGlobal(at), button, button, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, corner.mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&corner, &press);
        QApplication::sendEvent(&corner, &release);
    };
    click(Qt::LeftButton);
    EXPECT_EQ(icons, 1);
    click(Qt::RightButton);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(blanks, 0);
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentCol(), 3);
}

// The focus leaving the grid commits an open text-object editor.
TEST_F(PhotoDragging, LosingTheFocusCommitsTheEditors)
{
    addText(*grid.TextPots, 1, u"说明"_s, 3000, 3000, 1000, 300);
    grid.CurTextID = 1;
    grid.ShowObjText2();
    Access::text2(grid).clear();
    Access::lostFocus(grid);
    EXPECT_TRUE(Access::text2(grid).isHidden());
    EXPECT_EQ(grid.TextPots->Count(), 0); // committed empty: removed
}

// A drop on the page reaches the host with the very Effect of the operation; a locked table swallows it.
TEST_F(PhotoDragging, DropsReachTheHostUnlessTheTableIsLocked)
{
    int drops = 0;
    QObject::connect(&grid, &lattix::QGrid2::OLEDragDrop,
                     [&](QObject *, qint32 &effect, qint16, qint16, float, float) {
                         ++drops;
                         effect = 2;
                     });
    QMimeData data;
    qint32 effect = 1;
    Q_EMIT QGrid2ViewAccess::back1(grid).OLEDragDrop(&data, effect, 1, 0, 100, 100);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(effect, 2);

    // A drop on the control around the page: the host's effect decides the operation.
    QDropEvent outside(QPointF(3, 4), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Access::drop(grid, outside);
    EXPECT_EQ(drops, 2);
    EXPECT_TRUE(outside.isAccepted());
    EXPECT_EQ(outside.dropAction(), Qt::MoveAction);

    grid.setTableLocked(true);
    effect = 1;
    Q_EMIT QGrid2ViewAccess::back1(grid).OLEDragDrop(&data, effect, 1, 0, 100, 100);
    Access::drop(grid, outside);
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(effect, 1);
}

} // namespace
