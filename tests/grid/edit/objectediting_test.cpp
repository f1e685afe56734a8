// Removing, picking and editing drawing objects: a delete repaints the page over the object's place, grid
// lines and texts included; a pick leaves only its own kind selected; the text editor writes every edit into
// the object and removes an emptied one; the last-ID counters stay apart from the selections.
#include "../view/objecttesting.h"

using namespace Qt::StringLiterals;
using lattix::ObjectKind;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;
using namespace objecttesting;

namespace {

class ObjectEditing : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.Cell(1, 2)->setText(u"工程名称"_s);
        grid.Cell(2, 2)->setText(u"数量"_s);
        sizeAndPaint(900, 1200);
    }
    QImage surface() const { return QGrid2ViewAccess::back1(grid).image().copy(); }
};

// Each kind covers a body cell's text and the lines about it; deleting it leaves exactly the page without
// it, pixel for pixel.
TEST_F(ObjectEditing, DeletingAnObjectRepaintsWhatLayUnderIt)
{
    const QImage without = surface();
    const float bodyMiddle = 2268 + 300;
    addShape(*grid.LLines, 1, 1000, bodyMiddle, 10000, bodyMiddle + 400, 1, 0x0000FF, 5);
    addShape(*grid.CCircles, 1, 5000, bodyMiddle, 6500, bodyMiddle + 500, 0, 0x00FF00);
    addShape(*grid.TTriangles, 1, 5500, bodyMiddle, 7000, bodyMiddle + 400, 2, 0xFF0000);
    addShape(*grid.RRectangles, 1, 6000, bodyMiddle + 200, 7000, bodyMiddle + 700, 0, 0x00FFFF, 3);
    addText(*grid.TextPots, 1, u"覆盖文字"_s, 4500, 2268, 3000, 600);
    QGrid2ViewAccess::paint(grid);
    ASSERT_NE(surface(), without);

    grid.CurLineID = grid.CurCircleID = grid.CurTriID = grid.CurRectID = grid.CurTextID = 1;
    ChangedCount changed(grid);
    grid.DeleteText();
    grid.DeleteRect();
    grid.DeleteTri();
    grid.DeleteCircle();
    grid.DeleteLine();
    EXPECT_EQ(surface(), without);
    for (const auto count : {grid.LLines->Count(), grid.CCircles->Count(), grid.TTriangles->Count(),
                             grid.RRectangles->Count(), grid.TextPots->Count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(currentIDs(grid), QList<vb::Long>({1, 1, 1, 1, 1})); // kept, naming nothing
}

// A host that marks its document changed on Changed hears each deletion once, so the page is saved without
// the object; a delete that removes nothing tells nothing.
TEST_F(ObjectEditing, EachDeletionRaisesChangedOnce)
{
    addShape(*grid.LLines, 1, 1000, 1000, 3000, 1000);
    addShape(*grid.CCircles, 1, 5000, 5000, 5500, 5500);
    addShape(*grid.TTriangles, 1, 5500, 3000, 6000, 3500);
    addShape(*grid.RRectangles, 1, 6000, 6000, 6500, 6500);
    addText(*grid.TextPots, 1, u"文字"_s, 4500, 2268, 3000, 600);
    grid.CurLineID = grid.CurCircleID = grid.CurTriID = grid.CurRectID = grid.CurTextID = 1;
    const std::pair<void (lattix::QGrid2::*)(), const char *> deletes[] = {
        {&lattix::QGrid2::DeleteLine, "DeleteLine"}, {&lattix::QGrid2::DeleteCircle, "DeleteCircle"},
        {&lattix::QGrid2::DeleteTri, "DeleteTri"},   {&lattix::QGrid2::DeleteRect, "DeleteRect"},
        {&lattix::QGrid2::DeleteText, "DeleteText"}};
    for (const auto &[remove, name] : deletes) {
        ChangedCount changed(grid);
        (grid.*remove)();
        EXPECT_EQ(changed.count(), 1) << name;
        (grid.*remove)(); // the current ID now names nothing
        EXPECT_EQ(changed.count(), 1) << name;
    }
    grid.CurLineID = -1;
    ChangedCount none(grid);
    grid.DeleteLine();
    EXPECT_EQ(none.count(), 0);
}

TEST_F(ObjectEditing, DeletingHidesTheOutlineOfItsKind)
{
    addShape(*grid.RRectangles, 4, 3000, 3000, 3300, 3200);
    grid.CurRectID = grid.GetRectID(3000, 3000);
    ASSERT_FALSE(QGrid2ObjectAccess::shapeRect(grid).isHidden());
    grid.DeleteRect();
    EXPECT_TRUE(QGrid2ObjectAccess::shapeRect(grid).isHidden());
}

TEST_F(ObjectEditing, PickingAnObjectClearsTheOtherKindsSelections)
{
    addShape(*grid.LLines, 1, 1000, 1000, 3000, 1000);
    addShape(*grid.CCircles, 2, 2000, 1000, 2500, 1500);
    addShape(*grid.RRectangles, 3, 6000, 6000, 6500, 6500);

    EXPECT_EQ(QGrid2ObjectAccess::pick(grid, 6000, 6000), ObjectKind::Rectangle);
    EXPECT_EQ(currentIDs(grid), QList<vb::Long>({-1, -1, -1, 3, -1}));
    EXPECT_FALSE(QGrid2ObjectAccess::shapeRect(grid).isHidden());

    // On the overlap of the line and the circle the line wins; the rectangle picked before is let go, so a
    // delete of rectangles now removes nothing.
    EXPECT_EQ(QGrid2ObjectAccess::pick(grid, 2000, 1050), ObjectKind::Line);
    EXPECT_EQ(currentIDs(grid), QList<vb::Long>({1, -1, -1, -1, -1}));
    EXPECT_TRUE(QGrid2ObjectAccess::shapeRect(grid).isHidden());
    EXPECT_FALSE(QGrid2ObjectAccess::line1(grid).isHidden());
    grid.DeleteRect();
    EXPECT_EQ(grid.RRectangles->Count(), 1);

    EXPECT_EQ(QGrid2ObjectAccess::pick(grid, 9000, 9000), std::nullopt);
    EXPECT_EQ(currentIDs(grid), QList<vb::Long>({-1, -1, -1, -1, -1}));
}

TEST_F(ObjectEditing, TheLastIDCountersStayApartFromTheSelections)
{
    QGrid2ObjectAccess::setLastIDs(grid, 7);
    addShape(*grid.LLines, 7, 1000, 1000, 3000, 1000);
    addText(*grid.TextPots, 5, u"丁"_s, 4000, 4000, 600, 300);
    QGrid2ObjectAccess::pick(grid, 2000, 1000);
    grid.DeleteLine();
    grid.CurTextID = 5;
    grid.DeleteText();
    EXPECT_EQ(QGrid2ObjectAccess::lastIDs(grid), QList<vb::Long>({7, 7, 7, 7, 7}));
    EXPECT_EQ(currentIDs(grid), QList<vb::Long>({7, -1, -1, -1, 5}));

    // The counters belong to the page: a page taken in brings its own.
    lattix::GridPage page = grid.page();
    page.LastTriID = 12;
    grid.replacePage(page);
    EXPECT_EQ(QGrid2ObjectAccess::lastIDs(grid), QList<vb::Long>({7, 7, 12, 7, 7}));
}

TEST_F(ObjectEditing, TheTextEditorOpensOverTheObjectAndWritesEveryEdit)
{
    auto text = addText(*grid.TextPots, 2, u"原文"_s, 3000, 3000, 1500, 400);
    text->FontBold = true;
    grid.ShowObjText2(); // nothing picked: nothing opens
    QLineEdit &editor = QGrid2ObjectAccess::text2(grid);
    EXPECT_TRUE(editor.isHidden());

    grid.CurTextID = grid.GetTextPotID(3100, 3100);
    grid.ShowObjText2();
    EXPECT_FALSE(editor.isHidden());
    EXPECT_EQ(editor.text(), u"原文"_s);
    EXPECT_EQ(editor.selectedText(), u"原文"_s);
    EXPECT_EQ(lattix::geometryTwips(editor), QRectF(3000, 3000, 1500, 405)); // whole pixels
    EXPECT_TRUE(editor.font().bold());

    ChangedCount changed(grid);
    editor.setText(u"新文字"_s);
    QGrid2ObjectAccess::text2Change(grid);
    EXPECT_EQ(text->Text, u"新文字"_s);
    EXPECT_EQ(changed.count(), 1);

    const QImage before = QGrid2ViewAccess::back1(grid).image().copy();
    QGrid2ObjectAccess::text2Validate(grid);
    QGrid2ObjectAccess::text2LostFocus(grid);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(grid.CurTextID, -1);
    EXPECT_EQ(grid.TextPots->Count(), 1);
    EXPECT_NE(QGrid2ViewAccess::back1(grid).image(), before); // the new text drawn
}

TEST_F(ObjectEditing, EmptyingTheTextAndLeavingRemovesTheObject)
{
    const QImage without = surface();
    addText(*grid.TextPots, 3, u"删去"_s, 3000, 2268, 1500, 400);
    QGrid2ViewAccess::paint(grid);
    grid.CurTextID = 3;
    QGrid2ObjectAccess::text2(grid).clear();
    QGrid2ObjectAccess::text2Change(grid);
    QGrid2ObjectAccess::text2Validate(grid);
    EXPECT_EQ(grid.TextPots->Count(), 0);
    EXPECT_EQ(grid.CurTextID, -1);
    EXPECT_EQ(surface(), without);

    // An edit for a text object that is gone makes it anew under the selected ID with the default font.
    grid.CurTextID = 9;
    QGrid2ObjectAccess::text2(grid).setText(u"再来"_s);
    QGrid2ObjectAccess::text2Change(grid);
    const auto made = grid.TextPots->Item(9);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Text, u"再来"_s);
    EXPECT_EQ(made->FontName, u"宋体"_s);
    EXPECT_EQ(made->FontSize, 12);
}

TEST_F(ObjectEditing, ShowFocusRectSwitchesOnlyTheFrame)
{
    const auto selection = QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow,
                                            grid.CurrentToCol});
    grid.ShowFocusRect(true);
    EXPECT_FALSE(QGrid2ViewAccess::focusRect(grid).isHidden());
    grid.ShowFocusRect(false);
    EXPECT_TRUE(QGrid2ViewAccess::focusRect(grid).isHidden());
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
              selection);
}

} // namespace
