/*
 * Tests the line dialog first alone and then as the control opens it. Alone, the form is given a
 * curve with its dates and percentages, loaded, edited through its widgets and handlers, and read
 * back from its result fields after OK. Through the control, a scripted step is queued,
 * SetLineProperty opens the form on the selected curve, and the curve, the current pen and the
 * selection are checked afterwards. The last cases cover the background settings and save pictures
 * of the form.
 */
#include "curvefixture.h"

#include "charts/common/frmbackproperty.h"
#include "charts/common/plainlinedialog.h"
#include "tests/charts/settingsdialogcheck.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::changeEventsDuring;
using curvetest::NewControl;
using testsupport::DialogScript;

namespace {

using charts::LineDialog;
using charts::PlainLineDialog;

// A curve's line dialog loaded with a dashed red curve of three vertices.
struct CurveForm
{
    // Declared before the form, so it exists when the form is built and outlives it.
    ui::ScriptedService boxes;
    PlainLineDialog form{LineDialog::VertexTable::DatesAndPercents};

    CurveForm()
    {
        auto curve = std::make_shared<charts::AllP>();
        curve->setPenStyle(flexara::OrvanDash);
        curve->PenWidthMM = 0.3f;
        curve->crColor = 0x0000FF;
        form.AllP = curve;
        form.cPCount = 3;
        // Dates and percentages pair up by index, one of each per vertex, and are set before
        // Form_Load because that call fills the grid from them.
        form.vDates = {QDate(2025, 3, 1), QDate(2025, 6, 15), QDate(2025, 9, 30)};
        form.vPercents = {10, 37.2f, 80.5f};
        form.Form_Load();
    }
    QTableWidgetItem *cell(int row, int col) { return form.Grid1->item(row, col); }
};

TEST(CurveLineDialog, ShowsThePenStyleItCannotChange)
{
    CurveForm f;
    EXPECT_EQ(f.form.windowTitle(), u"设置线条属性"_s);
    // The box counts tenths of a millimetre, so a width of 0.3 mm reads 3.
    EXPECT_EQ(f.form.txtWidth->text(), u"3"_s);
    ASSERT_EQ(f.form.cmbClass->count(), 5);
    EXPECT_EQ(f.form.cmbClass->itemText(0), u"0   —   实线"_s);
    EXPECT_EQ(f.form.cmbClass->itemText(4), u"4_.._.._ 双点画线"_s);
    // The list index is compared with the pen style's value, so the entries must keep the order of
    // the enum.
    EXPECT_EQ(f.form.cmbClass->currentIndex(), flexara::OrvanDash);
    EXPECT_FALSE(f.form.cmbClass->isEnabled());
    ASSERT_EQ(f.form.Grid1->columnCount(), 3);
    ASSERT_EQ(f.form.Grid1->rowCount(), 4);
    EXPECT_EQ(f.cell(0, 2)->text(), u"百分比"_s);
    EXPECT_EQ(f.cell(3, 1)->text(), u"2025-9-30"_s);
    EXPECT_EQ(f.cell(2, 2)->text(), u"37.2"_s);
}

TEST(CurveLineDialog, OkReadsWidthStyleAndColour)
{
    // Typed tenths become millimetres, 8 giving 0.8. The texts 0.5, abc and the empty one leave
    // the loaded 0.3.
    for (const auto &[typed, width] :
         {std::pair{u"8"_s, 0.8f}, {u"0.5"_s, 0.3f}, {u"abc"_s, 0.3f}, {u""_s, 0.3f}, {u"1"_s, 0.1f}}) {
        CurveForm f;
        f.form.txtWidth->setText(typed);
        f.form.cmdOK_Click();
        EXPECT_TRUE(f.form.OK);
        EXPECT_EQ(f.form.LineWidth, width) << typed.toStdString();
        EXPECT_EQ(f.form.LineStyle, flexara::OrvanDash);
        EXPECT_EQ(f.form.LineColor, 0x0000FF);
        EXPECT_FALSE(f.form.CorChanged); // the table was converted to text and back, untouched
    }
}

TEST(CurveLineDialog, EditedPercentagesAreRoundedToATenth)
{
    CurveForm f;
    // Row 0 holds the headings, so grid row 2 edits vPercents[1]: 37.26 is stored as 37.3. The bad
    // text in row 3 leaves 80.5 in place.
    f.form.Grid1_Click(2, 2);
    f.form.Text1->setText(u"37.26"_s);
    f.form.Text1_Validate();
    f.form.Grid1_Click(3, 2);
    f.form.Text1->setText(u"abc"_s); // dropped without a message
    f.form.Text1_Validate();
    f.form.cmdOK_Click();
    EXPECT_TRUE(f.form.CorChanged);
    EXPECT_EQ(f.form.vPercents, (QList<float>{10, 37.3f, 80.5f}));
    EXPECT_EQ(f.form.vDates.size(), 3);
    EXPECT_TRUE(f.boxes.boxes().isEmpty());
}

TEST(CurveDialogs, SetLinePropertyAppliesThePenAndMakesItTheCurrentOne)
{
    DialogScript script;
    NewControl c;
    auto curve = c.addCurve(1, {{300, 500}, {500, 300}, {700, 200}});
    curve->setPenStyle(flexara::OrvanDot);
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 0); // nothing selected: no dialog
    c->CurID = 1;
    const float firstX = curve->cPs->Item(1)->X;
    // Queued before the call, because the form is filled in and closed while SetLineProperty is
    // still running.
    script.then(DialogScript::as<PlainLineDialog>([](PlainLineDialog &form) {
        EXPECT_EQ(form.cPCount, 3);
        EXPECT_EQ(form.Grid1->columnCount(), 3);
        form.txtWidth->setText(u"6"_s);
        form.cmdOK_Click();
    }));
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 1);
    EXPECT_EQ(curve->PenWidthMM, 0.6f);
    EXPECT_EQ(curve->nPenStyle, flexara::OrvanDot);
    EXPECT_EQ(c->CurLineWidth, 0.6f);
    EXPECT_EQ(c->CurPenStyle, flexara::OrvanDot);
    EXPECT_EQ(curve->cPs->Item(1)->X, firstX); // the table was not touched
    // OK drops the selection, so CurID has to be set again before the dialog can be opened once
    // more.
    EXPECT_EQ(c->CurID, -1);

    // One date moved: every vertex snaps to its whole day and its tenth of a percent.
    c->CurID = 1;
    script.then(DialogScript::as<PlainLineDialog>([](PlainLineDialog &form) {
        form.Grid1_Click(1, 1);
        form.DTPicker1->setDate(form.DTPicker1->date().addDays(31));
        form.cmdOK_Click();
    }));
    c->SetLineProperty();
    // The expected X goes through a date and back, since the form holds whole days and not the
    // exact pixel.
    EXPECT_EQ(curve->cPs->Item(1)->X, c->ConvertDateToX(c->ConvertXToDate(firstX).addDays(31)));
    // Only the first row was edited, yet the second vertex is rewritten from its rounded
    // percentage too.
    EXPECT_EQ(curve->cPs->Item(2)->Y, c->ConvertPercentToY(c->ConvertYToPercent(300)));
    // The curve's bounds must still cover the third vertex after the rewrite.
    EXPECT_GE(curve->cPs->MaxX, curve->cPs->Item(3)->X);

    c->CurID = 1;
    script.then(DialogScript::as<PlainLineDialog>([](PlainLineDialog &form) {
        form.txtWidth->setText(u"9"_s);
        form.cmdCancel_Click();
    }));
    // Cancel discards the typed 9: there is no change event and the width stays at 0.6 mm.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 0);
    EXPECT_EQ(curve->PenWidthMM, 0.6f);
    EXPECT_EQ(c->CurID, 1); // still selected
}

TEST(CurveDialogs, SetBackPropertyHandsTheLeftTitleColumnAsTheLegendWidth)
{
    NewControl c;
    chartstest::expectSettingsApplied(*c, u"Inclina设置"_s);
}

TEST(CurveDialogs, RenderTheLineDialog)
{
    CurveForm f;
    f.form.show();
    // The tab widget counts from 0 but TabStrip1_Click from 1, so tab 1 is index 0. Only the
    // saving is checked; the pictures are not compared with anything.
    for (int tab = 1; tab <= 2; ++tab) {
        f.form.TabStrip1->setCurrentIndex(tab - 1);
        f.form.TabStrip1_Click(tab);
        f.form.adjustSize();
        EXPECT_TRUE(f.form.grab().toImage().save(testpaths::outputFile(u"curve-line-dialog-%1.png"_s.arg(tab))));
    }
}

} // namespace
