/*
 * Checks the text that person, machine and instrument pages put on the grid, in two stages. The
 * first tests compare the list of cell writes from pageCells, in order and without a grid. The
 * later ones load a kind's template, show a page and read the cells back, along with TableID and
 * CurID, which tell what page the grid now stands for. Blank fields count as writes too, because
 * they must clear what the previous page left.
 */
#include "bid/document/pagefill.h"
#include "bid/document/equipmentpages.h"
#include "bid/document/personpages.h"

#include "tests/bid/document/pagesfixture.h"

using namespace Qt::StringLiterals;
using bidpages::CellWrite;

namespace {

CellWrite body(int row, int col, const QString &text) { return {CellWrite::Body, row, col, text}; }

// A person with a distinct text in every field and line.
void fillPerson(bidmodel::RenYuan &person)
{
    // The two lists run in parallel: entry i here names the member that entry i of the pointer
    // array points to. A new field goes into both at the same place, or its value lands under the
    // wrong name.
    const QStringList fields{u"Name"_s,          u"Age"_s,          u"CurrentMajor"_s,  u"Title"_s,
                             u"GeneralPost"_s,   u"CurrentPost"_s,  u"GraduateYear"_s,  u"GraduateMonth"_s,
                             u"GraduateSchool"_s, u"SchoolMajor"_s, u"SchoolMajorTag"_s, u"SchoolingLenth"_s};
    QString *members[] = {&person.Name,          &person.Age,         &person.CurrentMajor,  &person.Title,
                          &person.GeneralPost,   &person.CurrentPost, &person.GraduateYear,  &person.GraduateMonth,
                          &person.GraduateSchool, &person.SchoolMajor, &person.SchoolMajorTag, &person.SchoolingLenth};
    for (int i = 0; i < fields.size(); ++i)
        *members[i] = fields[i] + u"值"_s;
    for (int k = 1; k <= 16; ++k) {
        auto line = person.JingLis.Item(k);
        line->BeginEndYear = u"年%1"_s.arg(k);
        line->ProjectName = u"项目%1"_s.arg(k);
        line->ProjectPost = u"职务%1"_s.arg(k);
        line->Remark = u"备注%1"_s.arg(k);
    }
}

TEST(PageCells, APersonPageIsTheSubTitleCellThenTheMapInOrder)
{
    bidmodel::RenYuan person;
    fillPerson(person);
    // The person is not marked as first, so the subtitle cell says that the page continues. Lists
    // are compared element by element, so the order counts: one subtitle write, 12 fields, then 16
    // lines of 4 cells, 77 in total.
    QList<CellWrite> expected{{CellWrite::Sub, 1, 1, u"续上页"_s},
                              body(1, 2, u"Name值"_s),
                              body(1, 7, u"Age值"_s),
                              body(1, 10, u"CurrentMajor值"_s),
                              body(2, 2, u"Title值"_s),
                              body(2, 7, u"GeneralPost值"_s),
                              body(2, 10, u"CurrentPost值"_s),
                              body(3, 2, u"GraduateYear值"_s),
                              body(3, 4, u"GraduateMonth值"_s),
                              body(3, 6, u"GraduateSchool值"_s),
                              body(3, 8, u"SchoolMajor值"_s),
                              body(3, 9, u"SchoolMajorTag值"_s),
                              body(3, 11, u"SchoolingLenth值"_s)};
    for (int row = 6; row <= 21; ++row) {
        const int k = row - 5;
        expected << body(row, 1, u"年%1"_s.arg(k)) << body(row, 2, u"项目%1"_s.arg(k))
                 << body(row, 8, u"职务%1"_s.arg(k)) << body(row, 10, u"备注%1"_s.arg(k));
    }
    EXPECT_EQ(bidpages::pageCells(person), expected);

    person.IsFirst = true;
    // For a first page the subtitle write stays in the list with empty text. Without it, the
    // continuation text of the page shown before would remain.
    EXPECT_EQ(bidpages::pageCells(person).first(), (CellWrite{CellWrite::Sub, 1, 1, QString()}));
}

struct RowPageCase
{
    const char *name;
    int firstRow;
    int columns;
    int mcColumn;
};

class RowPageCells : public ::testing::TestWithParam<RowPageCase>
{
protected:
    QList<CellWrite> cellsWithRow5Named(const QString &name) const
    {
        // The column count doubles as the kind: 10 means a machine page, anything else an
        // instrument page. A further kind in the parameter list needs its own branch here.
        if (GetParam().columns == 10) {
            bidmodel::MachinePage page;
            page.cJiXies.Item(5)->MC = name;
            return bidpages::pageCells(page);
        }
        bidmodel::YiQiPage page;
        page.cYiQis.Item(5)->MC = name;
        return bidpages::pageCells(page);
    }
};

TEST_P(RowPageCells, TwentyRowsEachLeftToRightAndEveryCellWritten)
{
    const RowPageCase c = GetParam();
    const QList<CellWrite> cells = cellsWithRow5Named(u"挖掘机"_s);
    QList<CellWrite> expected;
    for (int k = 1; k <= 20; ++k) {
        for (int col = 1; col <= c.columns; ++col) {
            // Item 5 alone has a name, so a shifted row or column shows. It belongs on row 4 + 5 -
            // 1 = 8, column 1 for Machinery, and on row 2 + 5 - 1 = 6, column 2 for Instruments.
            // The other 199 or 119 writes carry empty text.
            const bool named = k == 5 && col == c.mcColumn;
            expected << body(c.firstRow + k - 1, col, named ? u"挖掘机"_s : QString());
        }
    }
    EXPECT_EQ(cells, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowPageCells,
                         ::testing::Values(RowPageCase{"Machinery", 4, 10, 1}, RowPageCase{"Instruments", 2, 6, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- shown on the kind's template

class ShowOnTemplate : public PagesFixture
{
};

TEST_F(ShowOnTemplate, APersonLandsInTheTemplatesCells)
{
    loadTemplate(u"Staff.111"_s);
    const auto person = bid.RenYuans.Item(1);
    fillPerson(*person);
    person->IsFirst = false;
    bidpages::ShowRenYuan(*grid, bid.RenYuans, 1);
    EXPECT_EQ(grid->TableID, 1);
    for (const CellWrite &write : bidpages::pageCells(*person)) {
        const QString shown = write.region == CellWrite::Sub ? subCell(write.row, write.col) : cell(write.row, write.col);
        EXPECT_EQ(shown, write.text) << write.row << "," << write.col;
    }
    EXPECT_EQ(subCell(1, 1), u"续上页"_s);
}

TEST_F(ShowOnTemplate, NoPersonChangesNoCell)
{
    loadTemplate(u"Staff.111"_s);
    grid->setCellText(1, 2, u"留下"_s);
    bidpages::ShowRenYuan(*grid, bid.RenYuans, -1);
    EXPECT_EQ(grid->TableID, -1);
    EXPECT_EQ(cell(1, 2), u"留下"_s);

    // An ID no person holds: not even TableID moves, so nothing typed is stored against it.
    grid->TableID = 1;
    bidpages::ShowRenYuan(*grid, bid.RenYuans, 7);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_EQ(cell(1, 2), u"留下"_s);
}

TEST_F(ShowOnTemplate, AMachineryPageFillsRowsFourToTwentyThreeAndBecomesCurID)
{
    loadTemplate(u"Mach.111"_s);
    const auto page = bid.MachinePages.Item(1);
    page->cJiXies.Item(5)->MC = u"压路机"_s;
    page->cJiXies.Item(20)->JinChangShiJian = u"2003.5"_s;
    // Item 5 sits on row 8, and its second column is empty on the page. The old text there must
    // vanish when the page is shown.
    grid->setCellText(8, 2, u"旧值"_s);
    bidpages::ShowPage(*grid, bid.MachinePages, 1, CurID);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_EQ(CurID, 1);
    EXPECT_EQ(cell(8, 1), u"压路机"_s);
    EXPECT_EQ(cell(8, 2), QString());
    EXPECT_EQ(cell(23, 10), u"2003.5"_s);

    // With no page to show, TableID goes to -1 but CurID keeps the last page shown. An ID that no
    // page holds, 9 below, moves neither.
    bidpages::ShowPage(*grid, bid.MachinePages, -1, CurID);
    EXPECT_EQ(grid->TableID, -1);
    EXPECT_EQ(CurID, 1);
    EXPECT_EQ(cell(8, 1), u"压路机"_s);

    grid->TableID = 1;
    bidpages::ShowPage(*grid, bid.MachinePages, 9, CurID);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_EQ(CurID, 1);
}

TEST_F(ShowOnTemplate, AnInstrumentPageFillsRowsTwoToTwentyOne)
{
    loadTemplate(u"YiQi.111"_s);
    const auto page = bid.YiQiPages.Item(1);
    page->cYiQis.Item(5)->MC = u"全站仪"_s;
    page->cYiQis.Item(1)->Index = u"1"_s;
    bidpages::ShowPage(*grid, bid.YiQiPages, 1, CurID);
    EXPECT_EQ(cell(6, 2), u"全站仪"_s);
    EXPECT_EQ(cell(2, 1), u"1"_s);
    EXPECT_EQ(CurID, 1);
}

TEST_F(ShowOnTemplate, ShowPageDirShowsTheObjectAndSelectsItsNode)
{
    loadTemplate(u"Mach.111"_s);
    // This page is in no collection; its ID merely matches the existing node JiXie1. The text
    // comes from the object passed in, and the ID decides which node is selected. Showing is no
    // edit, so the changed flag stays off.
    bidmodel::MachinePage loose;
    loose.ID = 1;
    loose.cJiXies.Item(1)->MC = u"装载机"_s;
    select(u"JiXie"_s);
    bidpages::ShowPageDir(context(), loose);
    EXPECT_EQ(cell(4, 1), u"装载机"_s);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_EQ(CurID, 1);
    EXPECT_EQ(selectedKey(), u"JiXie1"_s);
    EXPECT_FALSE(IsDirty);
}

} // namespace
