// SaveData with the in-place editor open: the typed text goes into the file and the editor closes.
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

} // namespace
