// SaveData with the in-place editor open: the typed text goes into the file and the editor closes, a pick list
// shown beside it or not.
#include "../view/viewtesting.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

class TableFileEditor : public viewtesting::ViewTest
{
};

TEST_F(TableFileEditor, SavingCommitsTheOpenEditorFirst)
{
    grid.ForceReset();
    sizeAndPaint(1000, 1300);
    grid.EditTitle();
    QTextEdit &editor = QGrid2ViewAccess::text1(grid);
    ASSERT_FALSE(editor.isHidden());
    editor.setPlainText(u"新的表名"_s);
    QTemporaryDir dir;
    QString file = dir.filePath(u"t.grd"_s);
    EXPECT_GT(grid.SaveData(file), 0);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_TRUE(grid.PaintMe);

    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    ASSERT_GT(other.LoadData(file), 0);
    EXPECT_EQ(other.Title(), u"新的表名"_s);
}

// An open pick list would make the commit wait for a choice: the save closes it first, so what was typed is
// saved and reaches the cell rather than vanishing with the hidden editor.
TEST_F(TableFileEditor, SavingWithAPickListOpenKeepsTheTypedText)
{
    sizeAndPaint(1000, 1300);
    grid.GotFocus = true;
    grid.setCurrentRow(2);
    grid.setCurrentCol(2);
    QGrid2ViewAccess::openEditor(grid, 2, 2, 1);
    QGrid2ViewAccess::text1(grid).setPlainText(u"2026年12月17日"_s);
    QGrid2ViewAccess::lstRiQi(grid).show();
    QTemporaryDir dir;
    QString file = dir.filePath(u"t.grd"_s);
    EXPECT_GT(grid.SaveData(file), 0);
    EXPECT_TRUE(QGrid2ViewAccess::text1(grid).isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::lstRiQi(grid).isHidden());
    EXPECT_EQ(grid.Cell(2, 2)->Text(), u"2026年12月17日"_s);

    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    ASSERT_GT(other.LoadData(file), 0);
    EXPECT_EQ(other.Cell(2, 2)->Text(), u"2026年12月17日"_s);
}

} // namespace
