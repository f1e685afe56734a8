/*
 * Drives the line dialog of a bar, first on its own and then through the chart that opens it, and
 * compares what the user would type with what reaches the dialog's results or the bar. `BarForm`
 * loads a dialog directly with known values, so reading, editing and confirming can be tried
 * without a chart. The chart tests queue a `DialogScript` step before calling the method that
 * opens the dialog, and the step runs inside it. A last test saves two pictures and asserts only
 * that they could be written.
 */
#include "barfixture.h"

#include "charts/common/frmbackproperty.h"
#include "charts/common/plainlinedialog.h"
#include "controls/background/commonback.h"
#include "tests/charts/settingsdialogcheck.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bartest::changeEventsDuring;
using bartest::NewControl;
using charts::LineDialog;
using charts::PlainLineDialog;
using testsupport::DialogScript;

namespace {

// A bar's line dialog loaded with a dotted bar of two vertices.
struct BarForm
{
    // Declared before the form, so the service already exists while the form is built and is
    // destroyed after it.
    ui::ScriptedService boxes;
    PlainLineDialog form{LineDialog::VertexTable::Dates};

    // Everything the form reads has to be in place before `Form_Load`: the bar with its pen, the
    // vertex count and one date for each vertex.
    BarForm()
    {
        auto bar = std::make_shared<charts::AllP>();
        bar->setPenStyle(flexara::OrvanDot);
        bar->PenWidthMM = 0.6f;
        form.AllP = bar;
        form.cPCount = 2;
        form.vDates = {QDate(2025, 3, 1), QDate(2025, 6, 15)};
        form.Form_Load();
    }
};

TEST(BarLineDialog, TheTableHoldsTheDatesAlone)
{
    BarForm f;
    ASSERT_EQ(f.form.Grid1->columnCount(), 2);
    // One heading row and one row for each of the two vertices, so row 2 holds the second date. It
    // is written without leading zeros, as 2025-6-15.
    ASSERT_EQ(f.form.Grid1->rowCount(), 3);
    EXPECT_EQ(f.form.Grid1->item(0, 1)->text(), u"日期"_s);
    EXPECT_EQ(f.form.Grid1->item(2, 1)->text(), u"2025-6-15"_s);
    EXPECT_EQ(f.form.cmbClass->currentIndex(), flexara::OrvanDot);
    EXPECT_FALSE(f.form.cmbClass->isEnabled());
    f.form.Grid1_Click(1, 2); // no percentage column: no editor
    EXPECT_FALSE(f.form.Text1->isVisibleTo(&f.form));
}

TEST(BarLineDialog, OkReadsTheWidthAndComparesTheDates)
{
    // The width is typed in tenths of a millimetre: 8 gives 0.8 mm. An entry of 0.5 or one that is
    // no number leaves the 0.6 mm the bar came with. No date is touched in these rounds, so
    // `CorChanged` stays false whatever the width does.
    for (const auto &[typed, width] : {std::pair{u"8"_s, 0.8f}, {u"0.5"_s, 0.6f}, {u"x"_s, 0.6f}}) {
        BarForm f;
        f.form.txtWidth->setText(typed);
        f.form.cmdOK_Click();
        EXPECT_EQ(f.form.LineWidth, width) << typed.toStdString();
        EXPECT_EQ(f.form.LineStyle, flexara::OrvanDot);
        EXPECT_FALSE(f.form.CorChanged);
    }
    // `CorChanged` depends on the dates as they stand at OK, not on whether the picker was used:
    // going to 1 April and back to 1 March counts as no change.
    BarForm there;
    there.form.Grid1_Click(1, 1);
    there.form.DTPicker1->setDate(QDate(2025, 4, 1));
    there.form.DTPicker1->setDate(QDate(2025, 3, 1)); // and back
    there.form.cmdOK_Click();
    EXPECT_FALSE(there.form.CorChanged);

    // Grid row 2 edits the second date, which is index 1 in `vDates`; the first date must come
    // through unchanged.
    BarForm moved;
    moved.form.Grid1_Click(2, 1);
    moved.form.DTPicker1->setDate(QDate(2025, 7, 1));
    moved.form.cmdOK_Click();
    EXPECT_TRUE(moved.form.CorChanged);
    EXPECT_EQ(moved.form.vDates, (QList<QDate>{QDate(2025, 3, 1), QDate(2025, 7, 1)}));
}

TEST(BarDialogs, SetLinePropertyMovesTheVerticesAcrossOnlyAndKeepsTheCurrentPen)
{
    // The step has to be queued before `SetLineProperty` is called, since it acts on the dialog
    // that this call opens. `CurID` names the bar to be edited.
    DialogScript script;
    NewControl c;
    auto bar = c.addBar(1, {{300, 400}, {500, 400}});
    c->CurID = 1;
    // Kept before the dialog runs, because OK moves this vertex and the expected place is worked
    // out from the old one.
    const float firstX = bar->cPs->Item(1)->X;
    script.then(DialogScript::as<PlainLineDialog>([](PlainLineDialog &form) {
        EXPECT_EQ(form.Grid1->columnCount(), 2);
        EXPECT_TRUE(form.vPercents.isEmpty());
        form.txtWidth->setText(u"12"_s);
        form.Grid1_Click(1, 1);
        form.DTPicker1->setDate(form.DTPicker1->date().addDays(40));
        form.cmdOK_Click();
    }));
    // Width and date are both changed in the one dialog, yet the chart raises a single Change. The
    // typed 12 becomes 1.2 mm on this bar alone.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 1);
    EXPECT_EQ(bar->PenWidthMM, 1.2f);
    EXPECT_EQ(c->CurLineWidth, 0.8f); // the bar chart keeps its pen of new bars
    // The expected place is computed by the route from pixel to date, 40 days on, and back to a
    // pixel.
    EXPECT_EQ(bar->cPs->Item(1)->X, c->ConvertDateToX(c->ConvertXToDate(firstX).addDays(40)));
    // The second vertex kept its date but is still written back from it, so it lands on the pixel
    // of that date, which need not be exactly 500.
    EXPECT_EQ(bar->cPs->Item(2)->X, c->ConvertDateToX(c->ConvertXToDate(500)));
    EXPECT_EQ(bar->cPs->Item(1)->Y, 400);
    EXPECT_EQ(bar->cPs->Item(2)->Y, 400);
}

TEST(BarDialogs, SetBackPropertyHasTheBarChartsCaption)
{
    NewControl c;
    chartstest::expectSettingsApplied(*c, u"施工总体计划设置"_s);
}

// Pictures to look at: a plan over two years with bars on several work items, and the line dialog.
TEST(BarDialogs, RenderAPlanOverTwoYears)
{
    NewControl c(QSize(1250, 900));
    c->setZoomFactor(1);
    c->setBeginYear(2025);
    c->setBeginMonth(3);
    c->setEndYear(2027);
    c->setEndMonth(2);
    // March 2025 to February 2027 with both end months counted: 2 x 12 + 2 - 3 + 1 = 24.
    c->setGongQi(24);
    // Bars from date to date on item rows, as a planner would draw them.
    const auto rowY = [&](int row) {
        // The middle of a row: 100 percent is the top of the main area, whose height in pixels is
        // shared by 19 rows. Row 1 lies 0.5/19 of the way down and row 19 18.5/19.
        return c->ConvertPercentToY(100) + c->MainHeight() * c->PixPerMMY() * (float(row) - 0.5f) / 19;
    };
    struct Plan
    {
        int row;
        QDate from, to;
        // The low byte is red and the high byte blue, so 0x0000FF draws red and 0xFF0000 blue.
        qint32 color;
        qint32 style;
    };
    const Plan plan[] = {
        {1, {2025, 3, 1}, {2025, 5, 15}, 0, 0},          {2, {2025, 4, 1}, {2025, 9, 30}, 0x0000FF, 0},
        {3, {2025, 5, 1}, {2026, 3, 31}, 0x0000FF, 0},   {4, {2025, 8, 1}, {2026, 1, 31}, 0x008000, 0},
        {6, {2025, 9, 1}, {2026, 10, 31}, 0x808000, 1},  {8, {2026, 2, 1}, {2026, 7, 31}, 0xFF0000, 0},
        {9, {2026, 5, 1}, {2026, 9, 30}, 0xFF0000, 0},   {10, {2026, 8, 1}, {2026, 12, 31}, 0xFF0000, 0},
        {13, {2025, 6, 1}, {2025, 12, 31}, 0x800080, 0}, {15, {2025, 10, 1}, {2026, 6, 30}, 0x800080, 0},
        {17, {2026, 7, 1}, {2026, 11, 30}, 0x800080, 0}, {19, {2026, 10, 1}, {2027, 2, 15}, 0, 2},
    };
    int id = 0;
    for (const Plan &p : plan) {
        auto bar = c->AllPs->Add(++id, p.style, 0.8f, p.color);
        bar->cPs->Add(c->ConvertDateToX(p.from), rowY(p.row));
        bar->cPs->Add(c->ConvertDateToX(p.to), rowY(p.row));
    }
    // The bars went straight into the collection with IDs 1 to 12, so the last ID used is set by
    // hand; a bar drawn afterwards takes the next number.
    c->AllCount = id;
    // The page image is saved just below, so it is repainted first with the bars that were added.
    c->ForceRefresh();
    EXPECT_TRUE(c->Back1->image().save(testpaths::outputFile(u"hengdao-plan.png"_s)));

    BarForm f;
    f.form.show();
    // `QTabBar` counts from 0, so index 1 is the second tab; the click handler is then called
    // directly with 2.
    f.form.TabStrip1->setCurrentIndex(1);
    f.form.TabStrip1_Click(2);
    f.form.adjustSize();
    EXPECT_TRUE(f.form.grab().toImage().save(testpaths::outputFile(u"bar-line-dialog-2.png"_s)));
}

} // namespace
