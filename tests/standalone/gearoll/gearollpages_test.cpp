// Gearoll's pages as the document window keeps them: the tree's clicks, 增页 and 删除, the write-back of committed
// cells, delete-all, moves, and a document saved and opened again.
#include "gearollfixture.h"

#include "standalone/gearoll/machinerykind.h"
#include "bid/model/recordfields.h"
#include "standalone/shell/fileprocedures.h"

#include "controls/frame/orvanxpframe.h"
#include "grid/model/cells.h"
#include "grid/view/qgrid2.h"

#include "platform/widgets/tree.h"
#include "platform/widgets/treeview.h"
#include "tests/support/errorof.h"
#include "tests/support/testpaths.h"

#include <QApplication>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class GearollPages : public GearollProgram
{
protected:
    void SetUp() override
    {
        GearollProgram::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(active());
    }
    bidmodel::MachinePages &pages() { return static_cast<gearoll::MachineryKind &>(window().kind()).MachinePages; }
};

TEST_F(GearollPages, AddingUnderTheRootLeavesTheDocumentUnchangedAfterAPageMarksIt)
{
    window().AddPage();
    EXPECT_EQ(childKeys(), QStringList{u"JiXie1"_s});
    EXPECT_EQ(nodes().Item(u"JiXie1"_s)->Text(), u"机械页1"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(window().CurPageID, 1);
    EXPECT_FALSE(window().IsDirty);
    window().AddPage(); // page 1 selected
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie1"_s, u"JiXie2"_s}));
    EXPECT_TRUE(nodes().Item(u"JiXie2"_s)->Selected());
    EXPECT_EQ(window().QG->TableID, 2);
    EXPECT_TRUE(window().IsDirty);
    select(u"JiXie1"_s);
    window().AddPage();
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie1"_s, u"JiXie3"_s, u"JiXie2"_s}));
}

TEST_F(GearollPages, AfterDeletingPage2Of3TheNextPageIs4)
{
    for (int i = 0; i < 3; ++i) {
        select(u"JiXie"_s);
        window().AddPage();
    }
    pages().Item(3)->cJiXies.Item(1)->MC = u"装载机"_s;
    select(u"JiXie2"_s);
    window().IsDirty = false;
    window().DeletePage();
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie1"_s, u"JiXie3"_s}));
    EXPECT_FALSE(pages().Item(2));
    EXPECT_TRUE(window().IsDirty);
    // The page the tree selected next is shown.
    EXPECT_EQ(window().QG->TableID, 3);
    EXPECT_EQ(cellText(4, 1), u"装载机"_s);
    window().AddPage();
    EXPECT_TRUE(nodes().Item(u"JiXie4"_s));
    EXPECT_EQ(nodes().Item(u"JiXie4"_s)->Text(), u"机械页4"_s);
}

TEST_F(GearollPages, DeletingTheOnlyPageShowsTheBlankTemplateWithTheSettingsAppliedAgain)
{
    window().PageSettings.HeTongDuan = u"三"_s;
    window().AddPage();
    pages().Item(1)->cJiXies.Item(1)->MC = u"挖掘机"_s;
    window().ShowPage(1);
    EXPECT_EQ(cellText(4, 1), u"挖掘机"_s);
    window().DeletePage();
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_EQ(cellText(4, 1), QString());
    EXPECT_EQ(window().QG->SubCells->Item(2)->Text(), u"第三合同段"_s);
    EXPECT_EQ(window().CurPageID, 1); // keeps its value
}

TEST_F(GearollPages, CommittedCellsGoIntoTheRowsOfThePageOnShow)
{
    window().AddPage();
    struct Case
    {
        vb::Long row, col;
        int position; // 0: stored nowhere
        QString field;
    };
    const Case cases[] = {
        {4, 1, 1, u"MC"_s},          {4, 2, 1, u"XingHao"_s},      {10, 5, 7, u"ShuLiang"_s},
        {23, 10, 20, u"JinChangShiJian"_s}, {3, 1, 0, {}},          {24, 1, 0, {}},
        {5, 11, 0, {}},              {5, 0, 0, {}},
    };
    for (const Case &c : cases) {
        const QString text = u"值 %1,%2"_s.arg(c.row).arg(c.col);
        window().QG_CellTextChange(c.row, c.col, text);
        if (c.position == 0)
            continue;
        const auto &row = *pages().Item(1)->cJiXies.Item(c.position);
        EXPECT_EQ(*bidmodel::textField(const_cast<bidmodel::cJiXie &>(row), c.field), text) << c.row << "," << c.col;
    }
    int filled = 0;
    for (const auto &row : pages().Item(1)->cJiXies)
        filled += row->IsEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 3); // rows 1, 7 and 20
    // With no page on show nothing is stored.
    window().QG->TableID = 0;
    window().QG_CellTextChange(6, 1, u"x"_s);
    EXPECT_TRUE(pages().Item(1)->cJiXies.Item(3)->IsEmpty());
}

TEST_F(GearollPages, AClickShowsAPageWheneverTheGridShowsAnother)
{
    window().AddPage();
    window().AddPage();
    pages().Item(1)->cJiXies.Item(2)->MC = u"压路机"_s;
    clickNode(u"JiXie1"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(cellText(5, 1), u"压路机"_s);
    // The root keeps the page shown.
    clickNode(u"JiXie"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    // A page shown by another way (a new page), then the node clicked last: shown again.
    window().AddPage();
    EXPECT_EQ(window().QG->TableID, 3);
    clickNode(u"JiXie1"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    // A click while a page is being shown is refused.
    m_ui.clearBoxes();
    window().HateClick = true;
    clickNode(u"JiXie2"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0], (ui::MessageBox{u"上一页尚未显示完毕，请稍候！"_s, ui::Icon::Information,
                                               ui::Buttons::Ok, u"消息"_s}));
    window().HateClick = false;
}

TEST_F(GearollPages, WithTheFrameRolledUpAddingAndDeletingDoNothing)
{
    window().AddPage();
    Q_EMIT window().Frame->UpClick(); // the frame rolled up
    EXPECT_TRUE(window().Tr2->isHidden());
    window().AddPage();
    window().DeletePage();
    EXPECT_EQ(childKeys(), QStringList{u"JiXie1"_s});
    EXPECT_EQ(window().kind().PageCounter, 1);
}

TEST_F(GearollPages, DeleteAllLeavesTheRootABlankGridAChangedDocumentAndStartsAgainAtOne)
{
    window().AddPage();
    window().AddPage();
    window().IsDirty = false;
    click(u"DeleteAllJieXie"_s);
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(window().kind().pageTotal(), 0);
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_TRUE(window().IsDirty);
    window().AddPage();
    EXPECT_EQ(nodes().Item(u"JiXie1"_s)->Text(), u"机械页1"_s);
}

TEST_F(GearollPages, UpAndDownMoveAPageNodeAndMarkTheDocument)
{
    window().AddPage();
    window().AddPage();
    window().IsDirty = false;
    select(u"JiXie1"_s);
    m_ui.clearBoxes();
    click(u"Up"_s);
    EXPECT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0].text, u"不能继续上移！"_s);
    EXPECT_FALSE(window().IsDirty);
    click(u"Down"_s);
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie2"_s, u"JiXie1"_s}));
    EXPECT_TRUE(window().IsDirty);
}

TEST_F(GearollPages, ADocumentSavedAndOpenedAgainShowsItsFirstPageAndKeepsItsCounter)
{
    window().PageSettings.HeTongDuan = u"二"_s;
    for (int i = 0; i < 3; ++i) {
        select(u"JiXie"_s);
        window().AddPage();
    }
    pages().Item(3)->cJiXies.Item(2)->XingHao = u"WY-60"_s;
    select(u"JiXie3"_s);
    click(u"Up"_s);
    click(u"Up"_s); // 3, 1, 2
    window().QG->setZoomFactor(1.25f);
    select(u"JiXie2"_s);
    window().DeletePage(); // the last issued stays 3
    m_picker.answerFile(path(u"pages.QJX"_s));
    click(u"Save"_s);
    const QString saved = window().Caption();
    window().parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(windows().isEmpty());

    m_ui.clearBoxes();
    QString again = saved;
    standaloneshell::FileOpenProc(main(), again);
    EXPECT_TRUE(m_ui.boxes().isEmpty()) << boxTexts().join(u'|').toStdString();
    ASSERT_EQ(windows().size(), 1);
    ASSERT_EQ(active(), windows()[0]);
    EXPECT_EQ(window().Caption(), saved);
    EXPECT_FALSE(window().IsDirty);
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie3"_s, u"JiXie1"_s}));
    EXPECT_TRUE(nodes().Item(u"JiXie3"_s)->Selected());
    EXPECT_EQ(window().QG->TableID, 3);
    EXPECT_EQ(cellText(5, 2), u"WY-60"_s);
    EXPECT_EQ(window().QG->ZoomFactor(), 1.25f);
    EXPECT_EQ(main().ABar->tool(u"Zoom"_s).text(), u"125"_s);
    EXPECT_EQ(window().QG->SubCells->Item(2)->Text(), u"第二合同段"_s);
    select(u"JiXie1"_s);
    window().AddPage();
    EXPECT_TRUE(nodes().Item(u"JiXie4"_s));
}

// A file may hold a node whose page it lacks: deleting the node takes it alone and shows the page the tree
// selects next. A node holding the next page's key refuses the add before anything is made.
TEST_F(GearollPages, ANodeWithoutItsPageIsDeletedAloneAndHoldsItsKeyAgainstAnAdd)
{
    window().AddPage();
    window().AddPage();
    window().AddPage();
    pages().Remove(2);
    select(u"JiXie2"_s);
    window().IsDirty = false;
    window().DeletePage();
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie1"_s, u"JiXie3"_s}));
    EXPECT_EQ(window().QG->TableID, 3);
    EXPECT_TRUE(window().IsDirty);

    pages().Remove(3);
    window().kind().PageCounter = 2; // the next ID, 3, has no page but its node stands
    select(u"JiXie1"_s);
    window().IsDirty = false;
    EXPECT_EQ(testsupport::errorOf([&] { window().AddPage(); }), 35602);
    EXPECT_EQ(childKeys(), (QStringList{u"JiXie1"_s, u"JiXie3"_s}));
    EXPECT_EQ(window().kind().PageCounter, 2);
    EXPECT_EQ(pages().Count(), 1);
    EXPECT_FALSE(window().IsDirty);
}

// The largest Long is never handed out: a document whose counter stands one below it opens and takes no
// further page, each add raising overflow before anything changes; one whose counter is the largest Long is
// refused as damage. The counter is the header's PageCount at 200.
TEST_F(GearollPages, APageCounterWithNoRoomLeftRefusesTheAddAndBeyondItTheFile)
{
    for (const QString name : {u"counter-full.QJX"_s, u"counter-at-end.QJX"_s})
        ASSERT_FALSE(testpaths::copyOfFixture(u"crafted/"_s + name, path(name)).isEmpty());

    EXPECT_TRUE(opens(path(u"counter-full.QJX"_s))) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(window().kind().PageCounter, 0x7ffffffe);
    const QStringList keys = childKeys();
    select(u"JiXie1"_s);
    const std::function<void()> adds[] = {[&] { window().AddPage(); }, [&] { window().InsertPage(); },
                                          [&] { window().AddPageDir(true); }};
    for (const auto &add : adds) {
        EXPECT_EQ(testsupport::errorOf(add), 6);
        EXPECT_EQ(childKeys(), keys);
        EXPECT_EQ(window().kind().PageCounter, 0x7ffffffe);
        EXPECT_EQ(pages().Count(), 1);
        EXPECT_FALSE(window().IsDirty);
    }

    const auto count = windows().size();
    EXPECT_FALSE(opens(path(u"counter-at-end.QJX"_s)));
    EXPECT_EQ(windows().size(), count);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileOpen )"_s));
    EXPECT_TRUE(m_ui.boxes()[0].text.contains(u"页计数"_s)) << m_ui.boxes()[0].text.toStdString();
}

} // namespace
