// A host's text written into the focused region's selection (PrintText, PrintTextOptional) or its current item
// (PrintCellText): every written item is drawn at once, and no locked, password-guarded or signed item is
// overwritten.
#include "../view/viewtesting.h"
#include "edittesting.h"

#include "platform/automation/dispatch.h"
#include "tests/support/testpaths.h"

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// Puts the grid into a known state, points one region at a selection or a current item, calls a
// writer, and then reads the cell texts, the scripted message boxes and the painted picture. The
// region is chosen by raising one of five focus flags, and each region keeps its own selection
// fields, so a test must set both before it writes. Drawing at once is checked by comparing the
// picture with that of a full paint. Refusals are checked by comparing the whole list of boxes, so
// tests that write in several rounds clear that list in between.
class SelectionText : public viewtesting::ViewTest
{
protected:
    // The band is shaded so that old text left behind, or a patch erased without the shade,
    // differs from a full paint. The boxes are cleared last, so that a test starts with an empty
    // list.
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        grid.setRows(8);
        grid.setCols(6);
        grid.setSubRows(2);
        grid.setSubCols(4);
        grid.setFootRows(2);
        grid.setFootCols(4);
        grid.PrintSubShade = true;
        grid.setSubShadeColor(0xFFE0C0);
        sizeAndPaint(1000, 1300);
        viewtesting::scripted().clearBoxes();
    }
    // Compares addresses, not values: the flag passed in goes up and the other four go down. A
    // null pointer matches none of them and so leaves no region focused.
    void focus(bool *flag)
    {
        for (bool *f : {&grid.GotFocus, &grid.SubGotFocus, &grid.FootGotFocus, &grid.TitleGotFocus,
                        &grid.HighwayGotFocus})
            *f = f == flag;
    }
    // Moves the focus to the body as well. The current cell is separate from the selection, so
    // tests of PrintCellText set CurrentRow and CurrentCol themselves.
    void selectBody(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
    {
        focus(&grid.GotFocus);
        grid.CurrentFromRow = r1;
        grid.CurrentFromCol = c1;
        grid.CurrentToRow = r2;
        grid.CurrentToCol = c2;
    }
    QImage surface() const { return QGrid2ViewAccess::back1(grid).image(); }
    QImage repainted()
    {
        QGrid2ViewAccess::paint(grid);
        return surface();
    }
    // Each refusal expected in this file shares this icon, button and title, so the tests differ
    // only in the text.
    static ui::MessageBox warning(const QString &text)
    {
        return {text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s};
    }
    // The two selection writers behave alike.
    using Writer = void (lattix::QGrid2::*)(const QString &);
    // Member pointers let one test body run through both writers.
    static constexpr Writer writers[] = {&lattix::QGrid2::PrintText, &lattix::QGrid2::PrintTextOptional};
};

// The recorders stay connected through both rounds: neither writer raises Changed, CellTextChange
// or SubCellTextChange.
TEST_F(SelectionText, EachRegionWritesItsOwnSelectionAndDrawsItAtOnce)
{
    const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
    const auto cellChanged = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const auto subChanged = edittesting::record(&grid, &lattix::QGrid2::SubCellTextChange);
    for (const Writer write : writers) {
        grid.PaintMe = false; // the writers draw whatever it says
        // Old text inside the coming selection is painted first, so that the writer has something
        // to erase.
        grid.SubCell(1, 3)->setText(u"旧的眉签文字"_s);
        QGrid2ViewAccess::paint(grid);
        // The band's selection, whatever the foot band's is.
        focus(&grid.SubGotFocus);
        // The corners are given backwards, from row 2, column 4 to row 1, column 3. The writer has
        // to order them: the loop below expects the text in columns 3 and 4 of both rows and
        // nothing in columns 1 and 2.
        grid.SubCurrentFromRow = 2;
        grid.SubCurrentFromCol = 4;
        grid.SubCurrentToRow = 1;
        grid.SubCurrentToCol = 3;
        grid.FootCurrentFromRow = grid.FootCurrentFromCol = grid.FootCurrentToRow = grid.FootCurrentToCol = 1;
        (grid.*write)(u"眉"_s);
        for (vb::Long r = 1; r <= 2; ++r)
            for (vb::Long c = 1; c <= 4; ++c)
                EXPECT_EQ(grid.SubCell(r, c)->Text(), c >= 3 ? u"眉"_s : QString()) << r << "," << c;
        EXPECT_EQ(grid.FootCell(1, 1)->Text(), QString());
        // Taken before the full paint, so it holds only what the writer itself drew.
        const QImage written = surface();
        grid.PaintMe = true;
        EXPECT_EQ(written, repainted()) << "no trace of the old text on the shaded band";

        selectBody(2, 2, 3, 3);
        (grid.*write)(u"一行\r\n两行"_s);
        // The line break splits the text into two entries of nTexts.
        EXPECT_EQ(grid.Cell(3, 3)->nTexts()->Count(), 2);
        EXPECT_EQ(surface(), repainted());
        (grid.*write)(QString()); // as ClearCell clears
        EXPECT_EQ(grid.Cell(2, 2)->Text(), QString());
        EXPECT_EQ(surface(), repainted());
        // Empties the band for the second writer's round; the body was already cleared by the
        // empty write.
        for (vb::Long r = 1; r <= 2; ++r)
            for (vb::Long c = 1; c <= 4; ++c) grid.SubCell(r, c)->setText(QString());
    }
    EXPECT_TRUE(changed->isEmpty());
    EXPECT_TRUE(cellChanged->isEmpty());
    EXPECT_TRUE(subChanged->isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(surface().save(testpaths::outputFile(u"grid-print-text.png"_s)));
}

// The selection and the current cell are both valid, so only the missing focus on a table region
// keeps the text out. The last round passes null, with no region focused at all, and no box is
// raised in any round.
TEST_F(SelectionText, WithTheTitleOrHighwayLineFocusedNothingIsWritten)
{
    selectBody(1, 1, 2, 2);
    grid.setCurrentRow(1);
    grid.setCurrentCol(1);
    const QString title = grid.Title();
    for (bool *flag : {&grid.TitleGotFocus, &grid.HighwayGotFocus, static_cast<bool *>(nullptr)}) {
        focus(flag);
        grid.PrintText(u"甲"_s);
        grid.PrintTextOptional(u"甲"_s);
        grid.PrintCellText(u"甲"_s);
    }
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString());
    EXPECT_EQ(grid.Title(), title);
    EXPECT_TRUE(boxes().isEmpty());
}

// The selection covers 3 rows by 4 columns, 12 cells. One is locked, one is encrypted and four lie
// under the range, which leaves the six cells listed at the end to be written.
TEST_F(SelectionText, GuardedItemsAreNamedAndSkippedAndTheRestIsWritten)
{
    auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 3, u"锁定的块"_s);
    grid.Cell(1, 3)->Locked = true;
    grid.Cell(1, 3)->setText(u"锁"_s);
    auto guarded = grid.Cell(3, 4);
    guarded->Encrypted = true;
    guarded->setAlreadyEncrypt(true); // a password or a signature in force
    guarded->setText(u"签名"_s);
    const struct
    {
        const char *what;
        std::function<void()> guard;
        // Boxes come row by row, then by column. The range is named once for each selected row it
        // covers, at its first column there: row 2, column 2 and then row 3, column 2. Column 3 of
        // the range raises no box of its own.
        QList<ui::MessageBox> warnings;
    } cases[] = {
        {"locked range",
         [&] { range->Locked = true; },
         {warning(u"正文表格位于第1行第3列的单元格被锁定，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第2行第2列的合并单元格区域被锁定，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第3行第2列的合并单元格区域被锁定，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第3行第4列的单元格已经加密，不能清除内容，拒绝操作！"_s)}},
        {"range under a password",
         [&] {
             // The lock is lifted so that only the password state can refuse, which the changed
             // wording of the two range warnings confirms.
             range->Locked = false;
             range->setAlreadyEncrypt(true);
         },
         {warning(u"正文表格位于第1行第3列的单元格被锁定，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第2行第2列的合并单元格区域已经加密，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第3行第2列的合并单元格区域已经加密，不能清除内容，拒绝操作！"_s),
          warning(u"正文表格位于第3行第4列的单元格已经加密，不能清除内容，拒绝操作！"_s)}},
    };
    for (const auto &c : cases) {
        c.guard();
        for (const Writer write : writers) {
            SCOPED_TRACE(c.what);
            // Boxes add up from call to call, and the comparison takes the whole list.
            viewtesting::scripted().clearBoxes();
            selectBody(1, 1, 3, 4);
            (grid.*write)(u"新"_s);
            EXPECT_EQ(boxes(), c.warnings);
            EXPECT_EQ(range->Text(), u"锁定的块"_s);
            EXPECT_EQ(grid.Cell(1, 3)->Text(), u"锁"_s);
            EXPECT_EQ(guarded->Text(), u"签名"_s);
            for (const auto &[r, col] : {std::pair{1, 1}, {1, 2}, {1, 4}, {2, 1}, {2, 4}, {3, 1}})
                EXPECT_EQ(grid.Cell(r, col)->Text(), u"新"_s) << r << "," << col;
            EXPECT_EQ(surface(), repainted());
        }
    }
}

// The position alone would not tell the bands apart, so each text begins with its band's name. In
// the foot band the selection spans columns 2 and 3 of row 2: the locked third cell is refused and
// the second is still written.
TEST_F(SelectionText, BandRefusalsNameTheirBand)
{
    auto locked = grid.FootCell(2, 3);
    locked->Locked = true;
    focus(&grid.FootGotFocus);
    grid.FootCurrentFromRow = grid.FootCurrentToRow = 2;
    grid.FootCurrentFromCol = 2;
    grid.FootCurrentToCol = 3;
    grid.PrintText(u"脚"_s);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(u"脚签位于第2行第3列的单元格被锁定，不能清除内容，拒绝操作！"_s)}));
    EXPECT_EQ(grid.FootCell(2, 2)->Text(), u"脚"_s);
    viewtesting::scripted().clearBoxes();
    grid.SubCell(1, 1)->setAlreadyEncrypt(true);
    focus(&grid.SubGotFocus);
    grid.SubCurrentFromRow = grid.SubCurrentToRow = grid.SubCurrentFromCol = grid.SubCurrentToCol = 1;
    grid.PrintTextOptional(u"眉"_s);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(u"眉签位于第1行第1列的单元格已经加密，不能清除内容，拒绝操作！"_s)}));
}

TEST_F(SelectionText, PrintCellTextWritesTheCurrentItemOrRefusesIt)
{
    auto range = viewtesting::addBodyRange(grid, 4, 1, 5, 2, u"块"_s);
    selectBody(1, 1, 8, 6); // the selection plays no part
    // Cell 5,2 is the last cell of the merged block, not its first; the text must still land on
    // the range.
    grid.setCurrentRow(5);
    grid.setCurrentCol(2);
    grid.PrintCellText(u"新块"_s);
    EXPECT_EQ(range->Text(), u"新块"_s);
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString());
    EXPECT_EQ(surface(), repainted());

    // Locked first, then unlocked but under a password, so each call meets just one guard. These
    // two texts give no position, unlike those of the selection writers.
    range->Locked = true;
    grid.PrintCellText(u"再"_s);
    range->Locked = false;
    range->setAlreadyEncrypt(true);
    grid.PrintCellText(u"再"_s);
    EXPECT_EQ(range->Text(), u"新块"_s);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(u"单元格锁定，拒绝操作！"_s),
                                              warning(u"单元格已加密，拒绝操作！"_s)}));

    focus(&grid.SubGotFocus);
    grid.SubCurrentRow = 2;
    grid.SubCurrentCol = 4;
    grid.PrintCellText(u"眉"_s);
    EXPECT_EQ(grid.SubCell(2, 4)->Text(), u"眉"_s);
    focus(&grid.FootGotFocus);
    // With row 0 there is no current foot item: nothing is refused either, so the count stays at
    // the two boxes from the range above.
    grid.FootCurrentRow = 0; // none
    grid.PrintCellText(u"脚"_s);
    EXPECT_EQ(boxes().size(), 2);
}

// The current cell 2,1 lies outside the selection 1,1 to 1,2, so the place of the text tells which
// kind of writer an id reached: the first and third ids act on the selection, the second on the
// current item.
TEST_F(SelectionText, HostsReachTheWritersLateBound)
{
    const automation::Interface &iface = lattix::QGrid2::dispatchInterface();
    selectBody(1, 1, 1, 2);
    grid.setCurrentRow(2);
    grid.setCurrentCol(1);
    automation::callMethod(grid, iface, 0x60030104, {u"甲"_s});
    automation::callMethod(grid, iface, 0x60030105, {u"乙"_s});
    EXPECT_EQ(grid.Cell(1, 2)->Text(), u"甲"_s);
    EXPECT_EQ(grid.Cell(2, 1)->Text(), u"乙"_s);
    automation::callMethod(grid, iface, 0x60030106, {QString()});
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString());
}

} // namespace
