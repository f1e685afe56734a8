/*
 * Drives the page property dialog through SetAllBackProperty and checks where its settings end up.
 * The fixture gives two page kinds clashing settings and copies every kind's settings. A scripted
 * answer, queued before the call that opens the dialog, records the fields shown and presses OK or
 * Cancel. The tests then look at the stored settings, the child's own values, the dirty flag and
 * the grid on display.
 */
#include "tests/bid/document/pagewindow.h"
#include "tests/support/dialogscript.h"

#include "bid/model/tablekind.h"
#include "bid/preview/pagepropertydialog.h"
#include "grid/model/cells.h"

#include "platform/automation/dispatch.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using bidpreview::PagePropertyDialog;
using testsupport::DialogScript;

namespace {

namespace k = bidmodel::PageClasses;

class AllPageSettings : public PageWindow
{
protected:
    void SetUp() override
    {
        PageWindow::SetUp();
        bidmodel::PageBack &person = backOf(u"RenYuan"_s);
        person.TitleFontBold = true;
        person.TitleFontSize = 16;
        person.SubTitleFontSize = 11;
        person.MainFontSize = 9;
        person.OffsetL = 1000;
        person.OffsetT = 793.8f;
        person.HeTongDuan = u"二"_s;
        // These values differ from the personnel kind's, so settings taken from the machinery page
        // on display would show up in the results.
        bidmodel::PageBack &machinery = backOf(u"JiXie"_s);
        machinery.OffsetL = 400;
        machinery.HeTongDuan = u"九"_s;
        for (const auto &back : child->PageBacks())
            before << *back;
    }

    // What the dialog showed when it opened, then the button pressed.
    DialogScript::Script answer(bool ok)
    {
        // The script runs later, when the dialog opens, and reads the fields before it presses a
        // button.
        return DialogScript::as<PagePropertyDialog>([this, ok](PagePropertyDialog &form) {
            shown = {form.txtOffsetL->text(), form.txtOffsetT->text(), form.cboTitleSize->currentText(),
                     form.cboHeTongDuan->currentText(), form.Label5 ? u"note"_s : QString()};
            ok ? form.cmdOK_Click() : form.cmdCancel_Click();
        });
    }

    // Copied by value in collection order, after the edits in SetUp, so the tests can pair the
    // entries by a running index.
    QList<bidmodel::PageBack> before;
    QStringList shown;
};

TEST_F(AllPageSettings, OKUnchangedGivesThePersonnelSettingsToAllFourteenKinds)
{
    load(k::JiXie);
    DialogScript dialogs;
    dialogs.then(answer(true));
    child->SetAllBackProperty();

    // The left offset 1000 / 5.67 = 176.37 shows as 176. The top offset 793.8 shows as 0, so it
    // counts from there.
    EXPECT_EQ(shown, (QStringList{u"176"_s, u"0"_s, u"16"_s, u"二"_s, u"note"_s}))
        << "the personnel kind's settings, not the machinery page's";
    // Stops the test before a longer collection could run the index past the copy.
    ASSERT_EQ(child->PageBacks().Count(), 14);
    int i = 0;
    for (const auto &back : child->PageBacks()) {
        const bidmodel::PageBack &was = before[i++];
        EXPECT_FLOAT_EQ(back->OffsetL, 997.92f) << qPrintable(back->Key); // 176 x 5.67
        EXPECT_FLOAT_EQ(back->OffsetT, 793.8f) << qPrintable(back->Key);
        EXPECT_TRUE(back->TitleFontBold) << qPrintable(back->Key);
        EXPECT_FLOAT_EQ(back->TitleFontSize, 16) << qPrintable(back->Key);
        EXPECT_FLOAT_EQ(back->MainFontSize, 9) << qPrintable(back->Key);
        EXPECT_EQ(back->HeTongDuan, u"二"_s) << qPrintable(back->Key);
        // These three stay each kind's own; only the dialog's settings spread.
        EXPECT_EQ(back->Key, was.Key);
        EXPECT_EQ(back->ZoomFactor, was.ZoomFactor) << qPrintable(back->Key);
        EXPECT_EQ(back->PageCount, was.PageCount) << qPrintable(back->Key);
    }
    EXPECT_FLOAT_EQ(child->OffsetL, 997.92f);
    EXPECT_FLOAT_EQ(child->OffsetT, 793.8f);
    EXPECT_EQ(child->HeTongDuan, u"二"_s);
    EXPECT_TRUE(child->IsDirty());
    // The machinery page shown is repainted with them.
    EXPECT_FLOAT_EQ(child->QG->OffsetL(), 997.92f);
    // The setting stores only the number, 二; the grid cell holds the whole phrase around it.
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第二合同段"_s);
}

TEST_F(AllPageSettings, CancelChangesNothing)
{
    load(k::YongDi);
    const vb::Single offsetL = child->OffsetL;
    DialogScript dialogs;
    dialogs.then(answer(false));
    child->SetAllBackProperty();
    int i = 0;
    for (const auto &back : child->PageBacks()) {
        const bidmodel::PageBack &was = before[i++];
        EXPECT_EQ(back->OffsetL, was.OffsetL) << qPrintable(back->Key);
        EXPECT_EQ(back->HeTongDuan, was.HeTongDuan) << qPrintable(back->Key);
    }
    EXPECT_EQ(child->OffsetL, offsetL);
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(AllPageSettings, OnAChartPageNothingIsRepainted)
{
    load(k::ZhouQi);
    const QString contract = child->QG->SubCells->Item(2)->Text();
    const vb::Single gridOffset = child->QG->OffsetL();
    // Only the current class changes; the grid keeps the table loaded above, so an unwanted
    // repaint would alter its contract text or offset.
    child->CurClass = k::XieLv;
    DialogScript dialogs;
    dialogs.then(answer(true));
    // Called by name through the dispatch interface, unlike the direct calls above.
    automation::callMethod(*child, biddocument::frmChild::dispatchInterface(), u"SetAllBackProperty"_s);
    EXPECT_EQ(backOf(u"XieLv"_s).HeTongDuan, u"二"_s);
    EXPECT_EQ(backOf(u"ZhouQi"_s).HeTongDuan, u"二"_s);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), contract);
    EXPECT_EQ(child->QG->OffsetL(), gridOffset);
}

} // namespace
