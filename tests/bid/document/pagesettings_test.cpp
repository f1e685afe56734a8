/*
 * Drives a document window's page-settings dialog and its page refresh, and checks what reaches
 * the window's fields, the bid's PageBack entries and the grid. SetBackProperty shows the window's
 * fields in the dialog and on OK puts the answers back into the fields and into the entry of the
 * shown kind; RefreshPage puts the fields on the grid. A scripted answer has to be queued before
 * SetBackProperty is called, because the dialog is answered during that call. Offsets are held at
 * 5.67 to a tenth of a millimetre, the top one with a base of 793.8 added.
 */
#include "tests/bid/document/pagewindow.h"

#include "bid/model/tablekind.h"
#include "bid/preview/pagepropertydialog.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "tests/support/dialogscript.h"

#include "platform/automation/dispatch.h"
#include "platform/gdi/stdfont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using bidpreview::PagePropertyDialog;
using testsupport::DialogScript;

namespace {

// Adds a fixed set of page settings and a snapshot of the bid's entries to the window fixture.
// setFields writes the window's fields alone, so the entries still hold their old values until
// SetBackProperty stores them.
class PageSettings : public PageWindow
{
protected:
    // The settings of a page shown as a user would leave them.
    void setFields()
    {
        child->TitleFontBold = true;
        child->TitleFontSize = 18;
        child->SubTitleFontBold = false;
        child->SubTitleFontSize = 12;
        child->MainFontBold = false;
        child->MainFontSize = 10;
        // The left offset is a whole number of 5.67 steps; the top one is not once its base is
        // off, so a trip through the dialog rounds it.
        child->OffsetL = 1134;
        child->OffsetT = 1700;
        child->HeTongDuan = u"三"_s;
    }

    // Every grid kind's PageBack as it stands, to compare after a call.
    QList<bidmodel::PageBack> backs() const
    {
        // Holds copies, not pointers, so a later write to an entry leaves the snapshot as it was.
        QList<bidmodel::PageBack> all;
        for (const auto &back : child->PageBacks())
            all << *back;
        return all;
    }
};

// The floats are compared exactly: an entry that was not written keeps its very values, and a
// tolerance would hide a small change.
bool sameBack(const bidmodel::PageBack &a, const bidmodel::PageBack &b)
{
    return a.Key == b.Key && a.ZoomFactor == b.ZoomFactor && a.PageCount == b.PageCount
           && a.TitleFontBold == b.TitleFontBold && a.TitleFontSize == b.TitleFontSize
           && a.SubTitleFontBold == b.SubTitleFontBold && a.SubTitleFontSize == b.SubTitleFontSize
           && a.MainFontBold == b.MainFontBold && a.MainFontSize == b.MainFontSize && a.OffsetL == b.OffsetL
           && a.OffsetT == b.OffsetT && a.HeTongDuan == b.HeTongDuan;
}

TEST_F(PageSettings, TheTopOffsetShowsLessItsBaseAndComesBackInWholeTenthsOfAMillimetre)
{
    load(bidmodel::PageClasses::JiXie);
    setFields();
    const float zoomBefore = backOf(u"JiXie"_s).ZoomFactor;
    DialogScript dialogs;
    QString shownTop;
    QString shownLeft;
    dialogs.then(DialogScript::as<PagePropertyDialog>([&](PagePropertyDialog &form) {
        shownTop = form.txtOffsetT->text();
        shownLeft = form.txtOffsetL->text();
        form.cmdOK_Click();
    }));
    child->SetBackProperty();

    // The top shows (1700 - 793.8) / 5.67 = 159.8 as 160; the left has no base, so 1134 / 5.67 =
    // 200.
    EXPECT_EQ(shownTop, u"160"_s);
    EXPECT_EQ(shownLeft, u"200"_s);
    EXPECT_FLOAT_EQ(child->OffsetT, 1701.0f); // 160 x 5.67 + 793.8
    EXPECT_FLOAT_EQ(child->OffsetL, 1134.0f);
    const bidmodel::PageBack &back = backOf(u"JiXie"_s);
    EXPECT_FLOAT_EQ(back.OffsetT, 1701.0f);
    EXPECT_FLOAT_EQ(back.OffsetL, 1134.0f);
    EXPECT_TRUE(back.TitleFontBold);
    EXPECT_FLOAT_EQ(back.TitleFontSize, 18.0f);
    EXPECT_EQ(back.HeTongDuan, u"三"_s);
    EXPECT_EQ(back.ZoomFactor, zoomBefore);
    EXPECT_EQ(back.Key, u"JiXie"_s);
    // Confirmed without a change: still a change of the bid, and the page shows the settings.
    EXPECT_TRUE(child->IsDirty());
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第三合同段"_s);
    EXPECT_TRUE(child->QG->TitleFont()->Bold());
    EXPECT_FLOAT_EQ(child->QG->OffsetT(), 1701.0f);
}

TEST_F(PageSettings, WhatTheUserEntersIsTakenBackPlusTheBase)
{
    load(bidmodel::PageClasses::RenYuan);
    setFields();
    DialogScript dialogs;
    dialogs.then(DialogScript::as<PagePropertyDialog>([](PagePropertyDialog &form) {
        // Four settings change. setEditText types into the combo boxes, so 14 and 十二 need not be
        // among their list items.
        form.txtOffsetT->setText(u"100"_s);
        form.chkMainBold->setChecked(true);
        form.cboMainSize->setEditText(u"14"_s);
        form.cboHeTongDuan->setEditText(u"十二"_s);
        form.cmdOK_Click();
    }));
    child->SetBackProperty();

    EXPECT_FLOAT_EQ(child->OffsetT, 1360.8f); // 100 x 5.67 + 793.8
    const bidmodel::PageBack &back = backOf(u"RenYuan"_s);
    EXPECT_FLOAT_EQ(back.OffsetT, 1360.8f);
    EXPECT_TRUE(back.MainFontBold);
    EXPECT_FLOAT_EQ(back.MainFontSize, 14.0f);
    EXPECT_EQ(back.HeTongDuan, u"十二"_s);
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第十二合同段"_s);
}

TEST_F(PageSettings, CancelChangesNeitherTheBidNorThePage)
{
    load(bidmodel::PageClasses::JiXie);
    setFields();
    child->setIsDirty(false);
    const QList<bidmodel::PageBack> before = backs();
    const QString contractCell = child->QG->SubCells->Item(2)->Text();
    const float gridTop = child->QG->OffsetT();
    DialogScript dialogs;
    dialogs.then(DialogScript::as<PagePropertyDialog>([](PagePropertyDialog &form) {
        // Edits made before Cancel give it something to discard: 300 would have stored 300 x 5.67
        // + 793.8 = 2494.8.
        form.txtOffsetT->setText(u"300"_s);
        form.chkTitleBold->setChecked(false);
        form.cmdCancel_Click();
    }));
    child->SetBackProperty();

    EXPECT_FALSE(child->IsDirty());
    EXPECT_FLOAT_EQ(child->OffsetT, 1700.0f);
    EXPECT_TRUE(child->TitleFontBold);
    const QList<bidmodel::PageBack> after = backs();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_TRUE(sameBack(after[i], before[i])) << qPrintable(before[i].Key);
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), contractCell);
    EXPECT_FLOAT_EQ(child->QG->OffsetT(), gridTop);
}

TEST_F(PageSettings, TheSettingsGoUnderTheShownGridKindsKeyAndNeverUnderAnotherKinds)
{
    namespace kind = bidmodel::PageClasses;
    // TiaoJia, JiQi, ZhouQi and TeShu store under their own key. For the other kinds, and class 0,
    // the window still takes the new settings and becomes dirty, but the bid's entries stay as
    // they are.
    const struct
    {
        vb::Long curClass;
        QString key; // empty: no entry may change
    } cases[] = {
        {kind::TiaoJia, u"TiaoJia"_s}, {kind::JiQi, u"JiQi"_s}, {kind::ZhouQi, u"ZhouQi"_s},
        {kind::TeShu, u"TeShu"_s},     {kind::JiGou, {}},       {kind::XieLv, {}},
        {kind::QuXian, {}},            {kind::ZongTi, {}},      {0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.curClass);
        // Set without loading a template: CurClass alone decides which entry is written.
        child->CurClass = c.curClass;
        // Puts OffsetL back to 1134 in the shared window, so the 1417.5 below comes from this pass
        // and not the one before.
        setFields();
        const QList<bidmodel::PageBack> before = backs();
        DialogScript dialogs;
        dialogs.then(DialogScript::as<PagePropertyDialog>([](PagePropertyDialog &form) {
            form.txtOffsetL->setText(u"250"_s);
            form.cmdOK_Click();
        }));
        child->SetBackProperty();

        const QList<bidmodel::PageBack> after = backs();
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i].Key == c.key) {
                EXPECT_FLOAT_EQ(after[i].OffsetL, 1417.5f) << qPrintable(c.key); // 250 x 5.67
                EXPECT_EQ(after[i].HeTongDuan, u"三"_s);
            } else {
                EXPECT_TRUE(sameBack(after[i], before[i])) << qPrintable(before[i].Key);
            }
        }
        EXPECT_FLOAT_EQ(child->OffsetL, 1417.5f);
        EXPECT_TRUE(child->IsDirty());
    }
}

TEST_F(PageSettings, AGridKindWithoutItsEntryIsRefusedBeforeAnythingChanges)
{
    child->CurClass = bidmodel::PageClasses::YiQi;
    // The kind stays current but its entry is gone, so the settings have nowhere to be stored.
    child->PageBacks().Remove(u"YiQi"_s);
    setFields();
    child->setIsDirty(false);
    DialogScript dialogs;
    dialogs.then(DialogScript::as<PagePropertyDialog>([](PagePropertyDialog &form) {
        form.txtOffsetL->setText(u"250"_s);
        form.cmdOK_Click();
    }));
    try {
        child->SetBackProperty();
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::ObjectNotSet);
    }
    // Still the value from setFields, not 250 x 5.67 = 1417.5: the entry must be found before the
    // window's fields are touched.
    EXPECT_FLOAT_EQ(child->OffsetL, 1134.0f);
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(PageSettings, RefreshGivesEveryBodyAndSubTitleCellItsRegionsFont)
{
    load(bidmodel::PageClasses::RenYuan);
    // Individual formats the refresh overrides.
    for (const auto &cell : *child->QG->Cells) {
        // Gives neighbouring cells different formats: index 5 gets size 7 and no bold, index 6
        // size 8 and bold. A refresh that skipped cells would leave a mix behind.
        cell->setFontBold(cell->Index % 2 == 0);
        cell->setFontSize(vb::Single(7 + cell->Index % 5));
    }
    child->QG->SubCells->Item(1)->setFontSize(20);
    // Written to the window's fields and not to the bid, since RefreshPage takes its settings from
    // there.
    child->MainFontBold = true;
    child->MainFontSize = 11;
    child->SubTitleFontBold = true;
    child->SubTitleFontSize = 13;
    child->TitleFontBold = false;
    child->TitleFontSize = 15;
    child->HeTongDuan = QString();
    child->RefreshPage();

    // Stops on an empty grid, where the cell loop below would pass without checking anything.
    ASSERT_GT(child->QG->Cells->Count(), 0);
    for (const auto &cell : *child->QG->Cells) {
        EXPECT_TRUE(cell->FontBold()) << cell->Index;
        EXPECT_FLOAT_EQ(cell->FontSize(), 11.0f) << cell->Index;
    }
    // Merged ranges carry a font of their own, so setting the cells alone would leave merged areas
    // in the old one.
    for (const auto &range : *child->QG->MergedRanges) {
        EXPECT_TRUE(range->FontBold());
        EXPECT_FLOAT_EQ(range->FontSize(), 11.0f);
    }
    for (const auto &cell : *child->QG->SubCells) {
        EXPECT_TRUE(cell->FontBold());
        EXPECT_FLOAT_EQ(cell->FontSize(), 13.0f);
    }
    for (const auto &range : *child->QG->SubRanges) {
        EXPECT_TRUE(range->FontBold());
        EXPECT_FLOAT_EQ(range->FontSize(), 13.0f);
    }
    // The title goes the other way, not bold at 15, so fonts mixed up between the regions would
    // show.
    EXPECT_FALSE(child->QG->TitleFont()->Bold());
    EXPECT_DOUBLE_EQ(child->QG->TitleFont()->Size(), 15.0);
    EXPECT_TRUE(child->QG->Font()->Bold());
    EXPECT_TRUE(child->QG->SubTitleFont()->Bold());
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第合同段"_s);
    EXPECT_TRUE(child->QG->PaintMe);
}

TEST_F(PageSettings, ANewBidsContractSectionShowsOnItsPage)
{
    load(bidmodel::PageClasses::RenYuan);
    // The 一 comes from the new bid and reaches the window's field through load; the test sets
    // nothing.
    EXPECT_EQ(child->HeTongDuan, u"一"_s);
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第一合同段"_s);
}

TEST_F(PageSettings, TheWindowKeepsTheZoomTheGridTook)
{
    load(bidmodel::PageClasses::RenYuan);
    service.clearBoxes();
    child->ZoomFactor = 9;
    child->RefreshPage();
    ASSERT_EQ(service.boxes().size(), 1); // the grid's own warning
    // The grid refuses 9 and settles on a smaller zoom; the window must copy that value back, or
    // its field and the page would disagree.
    EXPECT_LT(child->QG->ZoomFactor(), 9.0f);
    EXPECT_EQ(child->ZoomFactor, child->QG->ZoomFactor());
}

TEST_F(PageSettings, BothMethodsAreReachedByName)
{
    load(bidmodel::PageClasses::RenYuan);
    child->HeTongDuan = u"五"_s;
    // The call goes through the dispatch interface by name; the changed text of sub-cell 2 proves
    // that it ran.
    automation::callMethod(*child, biddocument::frmChild::dispatchInterface(), u"RefreshPage"_s);
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第五合同段"_s);
    DialogScript dialogs;
    dialogs.then(DialogScript::as<PagePropertyDialog>([](PagePropertyDialog &form) { form.cmdCancel_Click(); }));
    automation::callMethod(*child, biddocument::frmChild::dispatchInterface(), u"SetBackProperty"_s);
    EXPECT_EQ(dialogs.shown(), 1);
}

} // namespace
