// The document windows of Fundara, Plotara, Subrana and Subrix: a new document, 增页, insert, 删除, the clicks,
// delete-all, a given page shown, and the cells each kind writes back into its page.
#include "pageprograms.h"

#include "baset/maps/pagesettings.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"

#include "platform/vb/error.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/twipsgeometry.h"

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::frmChild;

// A new document has a tree of one node and no pages. The preset cell is empty here because the
// preset text arrives with a page and is no part of the template.
TEST_P(PageProgram, ANewDocumentIsTheRootAloneOnTheBlankTemplateWithTheKindsSettings)
{
    const PageProgramCase &c = GetParam();
    frmChild &w = window();
    EXPECT_TRUE(w.Caption().startsWith(u"无标题文件"_s));
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(nodes().Item(c.rootKey)->Text(), c.rootText);
    EXPECT_EQ(w.Frame->Title(), c.rootText);
    EXPECT_EQ(w.kind().pageTotal(), 0);
    EXPECT_EQ(w.kind().PageCounter, 0);
    EXPECT_FALSE(w.IsDirty);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), QString());
    // The page settings of the kind's one table.
    const auto &settings = *pagemaps::defaultPageSettings(c.kind);
    EXPECT_EQ(w.PageSettings.OffsetT, settings.offsetTTwips);
    EXPECT_EQ(w.PageSettings.OffsetL, settings.offsetLTwips);
    EXPECT_EQ(w.PageSettings.TitleFontSize, 16);
    EXPECT_EQ(w.PageSettings.SubTitleFontSize, 12);
    EXPECT_EQ(w.PageSettings.MainFontSize, 10);
    // Two buttons under the tree, no library: 增页 2295 and 删除 1200 twips short of the strip's right edge.
    EXPECT_FALSE(w.cmdModel->isVisible());
    EXPECT_TRUE(w.cmdAdd->isVisible());
    EXPECT_TRUE(w.cmdDelete->isVisible());
    // The expected positions are worked out from the strip's actual width and go through the same
    // twips conversion as other geometry, so the test holds no pixel numbers that depend on the
    // screen's resolution.
    const int strip = w.paneWidth();
    EXPECT_EQ(w.cmdAdd->x(), widgets::screenRectFromTwips(strip - 2295, 0, 0, 0).x());
    EXPECT_EQ(w.cmdDelete->x(), widgets::screenRectFromTwips(strip - 1200, 0, 0, 0).x());
}

// The new page's ID, 1, has to agree in four places: the node's key, its Tag, the grid's TableID
// and the window's CurPageID. The node is also left selected, so a following delete or insert acts
// on this page.
TEST_P(PageProgram, AddingInANewDocumentGivesPage1WithItsPresetsAndLeavesTheDocumentUnchanged)
{
    const PageProgramCase &c = GetParam();
    window().AddPage();
    EXPECT_EQ(childKeys(), QStringList{pageKey(1)});
    const auto node = nodes().Item(pageKey(1));
    EXPECT_EQ(node->Text(), c.nodeStem + u"1"_s);
    EXPECT_EQ(node->Tag().toLong(), 1);
    EXPECT_EQ(node->Image().toLong(), 1);
    EXPECT_EQ(node->SelectedImage().toLong(), 2);
    EXPECT_TRUE(node->Selected());
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(window().CurPageID, 1);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), c.preset);
    // The first page of a new document does not count as a change. Adding to a document that
    // already has pages does, as the next test shows.
    EXPECT_FALSE(window().IsDirty);
}

// IDs come from a counter that keeps rising, while the place in the tree comes from the selected
// node. Key order and tree order therefore drift apart, and code must not take an ID for a
// position.
TEST_P(PageProgram, AddingAfterInsertingBeforeAndDeletingNeverReuseAnID)
{
    // With the root selected each new page goes to the end, which gives 1, 2, 3.
    for (int i = 0; i < 3; ++i) {
        select(GetParam().rootKey);
        window().AddPage();
    }
    // The three additions may have set the flag, so it is cleared to tie the check below to the
    // one addition that follows.
    window().IsDirty = false;
    select(pageKey(2));
    // Page 2 is selected, so the new page 4 goes right after it: 1, 2, 4, 3.
    window().AddPage();
    EXPECT_EQ(childKeys(), (QStringList{pageKey(1), pageKey(2), pageKey(4), pageKey(3)}));
    EXPECT_TRUE(window().IsDirty);

    window().IsDirty = false;
    select(pageKey(2));
    // Inserting puts page 5 in front of the selected page 2: 1, 5, 2, 4, 3. The new page becomes
    // the selected one and the one on show.
    window().InsertPage();
    EXPECT_EQ(childKeys(), (QStringList{pageKey(1), pageKey(5), pageKey(2), pageKey(4), pageKey(3)}));
    EXPECT_TRUE(nodes().Item(pageKey(5))->Selected());
    EXPECT_EQ(window().QG->TableID, 5);
    EXPECT_TRUE(window().IsDirty);

    // The root selected, or the tree rolled up: inserting and deleting do nothing, and say nothing.
    select(GetParam().rootKey);
    window().InsertPage();
    window().DeletePage();
    EXPECT_EQ(childKeys().size(), 5);
    EXPECT_TRUE(p.m_ui.boxes().isEmpty()) << p.boxTexts().join(u'|').toStdString();

    select(pageKey(2));
    // Page 2 goes, leaving four pages. The next one added gets ID 6 although 2 is free again,
    // since a reused ID could make a deleted page's key point at another page.
    window().DeletePage();
    EXPECT_FALSE(window().kind().hasPage(2));
    window().AddPage();
    EXPECT_EQ(nodes().Item(pageKey(6))->Text(), GetParam().nodeStem + u"6"_s);
    // Three pages, plus the added 4 and the inserted 5, less page 2, plus page 6, makes five.
    EXPECT_EQ(window().kind().pageTotal(), 5);
}

// AddPage leaves its page selected, so DeletePage needs no selecting first. With no page left,
// TableID falls back to 0, the value that stands for no page on show.
TEST_P(PageProgram, DeletingTheOnlyPageShowsTheBlankTemplateAndALaterEditIsStoredNowhere)
{
    const PageProgramCase &c = GetParam();
    window().PageSettings.HeTongDuan = u"三"_s;
    window().AddPage();
    window().DeletePage();
    EXPECT_EQ(window().kind().pageTotal(), 0);
    EXPECT_EQ(window().QG->TableID, 0);
    // The template came back with the document's settings applied to it again.
    EXPECT_EQ(window().QG->SubCells->Item(2)->Text(), u"第三合同段"_s);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), QString());
    EXPECT_TRUE(window().IsDirty);
    // The commit handler is called directly with no page to store into. It must neither fail nor
    // keep the text: the page added next shows its preset, not x.
    window().QG_CellTextChange(c.presetRow, c.presetCol, u"x"_s);
    window().AddPage();
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), c.preset);
}

// Showing a page fills the grid from that page's own data, so an edit made on page 2 must be
// absent from page 1 and back again on return. A click on the root leaves the page on show as it
// was.
TEST_P(PageProgram, AClickOnAPageNodeShowsItAndTheRootChangesNothing)
{
    const PageProgramCase &c = GetParam();
    window().AddPage();
    window().AddPage();
    // AddPage put page 2 on show, so this text belongs to page 2 even though no page is named in
    // the call.
    window().QG_CellTextChange(c.presetRow, c.presetCol, u"改过"_s); // page 2 on show
    select(pageKey(1));
    window().Tr2_NodeClick(*nodes().Item(pageKey(1)));
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), c.preset);
    window().Tr2_NodeClick(*nodes().Item(c.rootKey));
    EXPECT_EQ(window().QG->TableID, 1);
    // The changed text can come back only from page 2's storage, because the grid has shown page
    // 1's preset in the same cell since.
    window().Tr2_NodeClick(*nodes().Item(pageKey(2)));
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), u"改过"_s);
    EXPECT_EQ(window().CurPageID, 2);
}

// Deleting all pages differs from deleting them one at a time in that PageCounter returns to 0, so
// the next page is page 1 again. Reuse of an ID does no harm here, as no earlier page or node
// remains.
TEST_P(PageProgram, DeleteAllLeavesTheRootTheBlankTemplateAChangedDocumentAndStartsAgainAt1)
{
    const PageProgramCase &c = GetParam();
    window().AddPage();
    window().AddPage();
    // The second AddPage sets the flag. It is cleared here so that the check after the command
    // shows what the command itself did.
    window().IsDirty = false;
    p.click(u"DeleteAllPage"_s);
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(nodes().Item(c.rootKey)->Text(), c.rootText);
    EXPECT_EQ(window().kind().pageTotal(), 0);
    EXPECT_EQ(window().kind().PageCounter, 0);
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), QString());
    EXPECT_TRUE(window().IsDirty);
    window().AddPage();
    EXPECT_EQ(childKeys(), QStringList{pageKey(1)});
    // On an empty document it marks the document all the same.
    p.click(u"DeleteAllPage"_s);
    // The click before this emptied the document. With the flag cleared, the second click runs on
    // no pages at all and must still set it.
    window().IsDirty = false;
    p.click(u"DeleteAllPage"_s);
    EXPECT_TRUE(window().IsDirty);
}

INSTANTIATE_TEST_SUITE_P(FourPrograms, PageProgram, testing::ValuesIn(pageProgramCases), programName);

// ---- each kind's cells

// Program started, one page added and on show.
struct OnePage
{
    // The fixture is built before the program is started, and the start must succeed before
    // window() can be used. The first page of a new document gets ID 1, which is why the tests
    // below read their page with Item(1).
    explicit OnePage(const standaloneshell::ProgramDescriptor &program) : p(program)
    {
        // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in, so a
        // failed start is recorded without stopping here.
        EXPECT_TRUE(p.start());
        window().AddPage();
    }
    // Dereferences the active window without a check, so it needs a started program with a
    // document open.
    frmChild &window() const { return *p.active(); }

    testsupport::StandaloneProgram p;
};

// A committed text at (row, col) lands in the field read back by field, or, with no field, nowhere.
template <typename Page>
struct CellCase
{
    int row;
    int col;
    // Points to the field inside the page, so the same case can serve whatever page it is given. A
    // lambda without captures converts to this type, and nullptr marks a cell that stores nothing.
    QString *(*field)(Page &page);
};

// Commits a text in each listed cell and reads it back from page 1, which must be the page on
// show. For a cell without a field nothing is checked here, so the caller has to compare the page
// before and after.
template <typename Page, typename Pages>
void expectStored(frmChild &window, Pages &pages, const QList<CellCase<Page>> &cases)
{
    for (const CellCase<Page> &c : cases) {
        // The text carries its own row and column, such as 值 24,5, so a text that lands in another
        // cell's field is recognised by its content.
        const QString text = u"值 %1,%2"_s.arg(c.row).arg(c.col);
        window.QG_CellTextChange(c.row, c.col, text);
        if (c.field) {
            EXPECT_EQ(*c.field(*pages.Item(1)), text) << c.row << "," << c.col;
        }
    }
}

// Grid row r belongs to item r - 3 of YongKuans: row 4 is item 1 and row 24 is item 21. Column 1
// and columns 4 to 7 choose the field, while TouBiaoJia and Tips belong to the page itself.
TEST(FundUsePage, CommittedCellsGoIntoTheirFieldsAndNowhereElse)
{
    OnePage one(fundara::descriptor());
    // The cast is unchecked, so the kind must match the descriptor the program was started with.
    auto &pages = static_cast<fundara::FundUseKind &>(one.window().kind()).YongKuanPages();
    using P = bidmodel::YongKuanPage;
    // Collects the page's two own texts and five fields of every item into one list. Comparing two
    // such lists shows a text stored in any of these fields, wherever the handler put it.
    const auto before = [&] {
        QStringList texts{pages.Item(1)->TouBiaoJia, pages.Item(1)->Tips};
        for (const auto &row : pages.Item(1)->YongKuans)
            texts << row->ShiJian << row->FenQiJinE << row->FenQiBaiFenBi << row->LeiJiJinE << row->LeiJiBaiFenBi;
        return texts;
    };
    const QStringList untouched = before();
    // Columns 2 and 3, the header rows and row 25 outside column 3 store nothing.
    expectStored<P>(one.window(), pages, {{4, 2, nullptr}, {10, 3, nullptr}, {2, 1, nullptr}, {25, 2, nullptr},
                                          {27, 1, nullptr}, {4, 8, nullptr}});
    EXPECT_EQ(before(), untouched);
    expectStored<P>(one.window(), pages,
                    {{4, 1, [](P &p) { return &p.YongKuans.Item(1)->ShiJian; }},
                     {5, 4, [](P &p) { return &p.YongKuans.Item(2)->FenQiJinE; }},
                     {24, 5, [](P &p) { return &p.YongKuans.Item(21)->FenQiBaiFenBi; }},
                     {12, 6, [](P &p) { return &p.YongKuans.Item(9)->LeiJiJinE; }},
                     {23, 7, [](P &p) { return &p.YongKuans.Item(20)->LeiJiBaiFenBi; }},
                     {25, 3, [](P &p) { return &p.TouBiaoJia; }},
                     {26, 2, [](P &p) { return &p.Tips; }}});
    // A new page shows the presets of the subtotal row.
    one.window().AddPage();
    // Row 24, column 5 was given another text on page 1 above. Page 2 still shows 100.00, so
    // presets belong to each new page and are not shared.
    EXPECT_EQ(testsupport::StandaloneProgram::cellText(one.window(), 24, 5), u"100.00"_s);
    EXPECT_EQ(testsupport::StandaloneProgram::cellText(one.window(), 4, 1), u"第一次开工预付款"_s);
    EXPECT_EQ(testsupport::StandaloneProgram::cellText(one.window(), 25, 3), QString());
}

// Rows start one higher than on the fund page: row r belongs to item r - 2, so row 3 is item 1,
// row 10 is item 8 and row 19 is item 17. Row 20 and column 10 lie beyond the table and store
// nothing.
TEST(LandUsePage, CommittedCellsGoIntoTheirFieldsAndNowhereElse)
{
    OnePage one(plotara::descriptor());
    auto &pages = static_cast<plotara::LandUseKind &>(one.window().kind()).YongDiPages();
    using P = bidmodel::YongDiPage;
    expectStored<P>(one.window(), pages, {{20, 1, nullptr}, {5, 10, nullptr}, {2, 3, nullptr}});
    // Item 17 is left out because a new page already holds the total's caption there. The other
    // items start empty and must still be empty.
    for (const auto &row : pages.Item(1)->YongDis)
        EXPECT_TRUE(row->ID == 17 || row->IsEmpty()) << row->ID;
    expectStored<P>(one.window(), pages,
                    {{19, 2, [](P &p) { return &p.YongDis.Item(17)->MianJiCaiDi; }},
                     {3, 1, [](P &p) { return &p.YongDis.Item(1)->YongTu; }},
                     {10, 6, [](P &p) { return &p.YongDis.Item(8)->ShiJian; }},
                     {18, 8, [](P &p) { return &p.YongDis.Item(16)->ZuoCe; }},
                     {4, 9, [](P &p) { return &p.YongDis.Item(2)->YouCe; }}});
    // The text stored in column 2 of the total row leaves the caption in column 1 of that row
    // alone.
    EXPECT_EQ(pages.Item(1)->YongDis.Item(17)->YongTu, u"租用面积合计"_s);
}

// Subrix and Subrana share one kind class and one page type, so the same cells are checked in
// both. Row r belongs to item r - 3: row 4 is item 1 and row 33 is item 30.
TEST(SubcontractorPage, CommittedCellsGoIntoTheirFieldsAndNowhereElse)
{
    // The fixture lives for one turn of the loop, so the first program is gone before the second
    // one starts.
    for (const auto descriptor : {&subrix::descriptor, &subrana::descriptor}) {
        OnePage one(descriptor());
        auto &pages = static_cast<subcontractor::SubcontractorKind &>(one.window().kind()).FenBaoPages();
        using P = bidmodel::FenBaoPage;
        expectStored<P>(one.window(), pages, {{1, 3, nullptr}, {3, 1, nullptr}, {3, 2, nullptr}, {7, 3, nullptr},
                                              {34, 1, nullptr}});
        // These are the likely wrong targets of the cells above: Title stands beside (1, 3), and
        // row 7 would be item 4.
        EXPECT_TRUE(pages.Item(1)->Title.isEmpty());
        EXPECT_TRUE(pages.Item(1)->FenBaos.Item(4)->IsEmpty());
        // Rows 1 and 2 hold the page's own fields. Row 4 mixes both sorts: columns 1 and 2 go to
        // item 1, while column 4 is the Tips of the whole page.
        expectStored<P>(one.window(), pages,
                        {{1, 2, [](P &p) { return &p.Title; }},
                         {1, 5, [](P &p) { return &p.Address; }},
                         {2, 2, [](P &p) { return &p.Name; }},
                         {2, 4, [](P &p) { return &p.LicenceNumber; }},
                         {2, 6, [](P &p) { return &p.QuanlityNumber; }},
                         {4, 4, [](P &p) { return &p.Tips; }},
                         {4, 1, [](P &p) { return &p.FenBaos.Item(1)->NeiRong; }},
                         {4, 2, [](P &p) { return &p.FenBaos.Item(1)->JiaZhi; }},
                         {33, 2, [](P &p) { return &p.FenBaos.Item(30)->JiaZhi; }}});
    }
}

TEST(SubcontractorPage, AGivenPageIsShownWithItsNodeSelected)
{
    OnePage one(subrix::descriptor());
    frmChild &window = one.window();
    auto &kind = static_cast<subcontractor::SubcontractorKind &>(window.kind());
    window.AddPage(); // page 2 on show
    const auto first = kind.FenBaoPages().Item(1);
    // Written straight into the page, past the grid, so the cell can show this text only if
    // ShowPageDir fills the grid from the page.
    first->Tips = u"备注一"_s;
    kind.ShowPageDir(window, *first);
    EXPECT_EQ(window.QG->TableID, 1);
    EXPECT_EQ(window.CurPageID, 1);
    EXPECT_TRUE(window.tree().Nodes().Item(u"FenBao1"_s)->Selected());
    EXPECT_EQ(testsupport::StandaloneProgram::cellText(window, 4, 4), u"备注一"_s);
    // A page without a node is refused before anything changes.
    bidmodel::FenBaoPages elsewhere;
    // This page sits in a separate collection, so the window's tree has no node FenBao9 for it.
    const auto stray = elsewhere.Add(9);
    try {
        kind.ShowPageDir(window, *stray);
        // Reached only if no error was thrown; without this line a stray page accepted silently
        // would pass the test.
        ADD_FAILURE() << "shown";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), widgets::ErrorNumber::ElementNotFound);
    }
    // Page 1 is still on show, so the node is looked up before the grid is touched.
    EXPECT_EQ(window.QG->TableID, 1);
}

} // namespace
