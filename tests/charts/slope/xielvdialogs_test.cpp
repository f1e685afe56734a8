/*
 * Drives the line dialog and the settings dialog, first on their own and then through the control
 * commands that open them. On their own, a form gets its values through public fields, Form_Load
 * fills the widgets, the test edits them, and cmdOK_Click or cmdCancel_Click ends the session; OK,
 * CorChanged and the value fields then carry the result. For the commands, a DialogScript is given
 * the answer before the command runs, since the dialog is opened and answered inside that call.
 * Fields hold millimetres while the text boxes show tenths of a millimetre, so 0.3 appears as 3.
 */
#include "xielvfixture.h"

#include "charts/common/frmbackproperty.h"
#include "charts/slope/frmproperty.h"
#include "controls/settingsdialog/settingsdialog.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/updown.h"

#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using slopetest::changeEventsDuring;
using slopetest::NewControl;
using testsupport::DialogScript;

namespace {

// A line dialog loaded with a line of the class and three vertices.
struct LineForm
{
    // Declared before the form, so it is constructed first and destroyed last, and is in place
    // while the form is built, loaded and torn down.
    ui::ScriptedService boxes;
    slopix::frmProperty form;

    explicit LineForm(qint32 workClass = slopix::XieLvLuJi)
    {
        auto line = std::make_shared<slopix::AllP>();
        line->setWorkClass(workClass);
        line->PenWidthMM = 0.3f;
        line->DisMM = 1.5f;
        line->LenthMM = 1.8f;
        line->crColor = 0x00FF00;
        form.AllP = line;
        form.cPCount = 3;
        // The two lists run in parallel with cPCount entries each; entry i belongs to row i + 1 of
        // the grid.
        form.vDates = {QDate(2025, 3, 1), QDate(2025, 6, 15), QDate(2025, 9, 30)};
        form.vPercents = {10, 37.2f, 80.5f};
        // Has to come last, because the widgets are filled from the fields set above.
        form.Form_Load();
    }
    // Row 0 is the header, so a vertex sits in the row of its own number. Column 0 holds that
    // number, column 1 the date and column 2 the percentage.
    QTableWidgetItem *cell(int row, int col) { return form.Grid1->item(row, col); }
};

TEST(SlopeLineDialog, OpensWithTheLinesValuesAndItsVertices)
{
    LineForm f;
    EXPECT_FALSE(f.form.OK);
    // Each length is shown times ten: 0.3 as 3, 1.5 as 15 and 1.8 as 18.
    EXPECT_EQ(f.form.txtWidth->text(), u"3"_s);
    EXPECT_EQ(f.form.txtDis->text(), u"15"_s);
    EXPECT_EQ(f.form.txtLenth->text(), u"18"_s);
    EXPECT_EQ(f.form.cmbClass->currentText(), u"1-路基填筑"_s);
    EXPECT_EQ(f.form.cmbClass->count(), 9);
    // Three vertices and the header row.
    ASSERT_EQ(f.form.Grid1->rowCount(), 4);
    EXPECT_EQ(f.cell(0, 2)->text(), u"百分比"_s);
    EXPECT_EQ(f.cell(2, 0)->text(), u"2"_s);
    // Month and day are written without leading zeros, so a text comparison has to expect 6 and
    // not 06.
    EXPECT_EQ(f.cell(2, 1)->text(), u"2025-6-15"_s);
    EXPECT_EQ(f.cell(2, 2)->text(), u"37.2"_s);
    EXPECT_TRUE(f.boxes.boxes().isEmpty());
}

TEST(SlopeLineDialog, TheLengthBoxesFollowTheClassItOpenedWith)
{
    struct Case
    {
        qint32 workClass;
        bool dis;
        bool lenth;
    };
    // Class 0 disables both boxes, 5 and 8 disable only txtLenth, and 4 and 6 leave both enabled.
    // Choosing index 0 afterwards is a real check for the other four classes: if the boxes
    // followed the list, txtDis would become disabled.
    for (const Case k : {Case{0, false, false}, {5, true, false}, {6, true, true}, {4, true, true}, {8, true, false}}) {
        LineForm f(k.workClass);
        EXPECT_TRUE(f.form.txtWidth->isEnabled());
        EXPECT_EQ(f.form.txtDis->isEnabled(), k.dis) << k.workClass;
        EXPECT_EQ(f.form.udDis->isEnabled(), k.dis) << k.workClass;
        EXPECT_EQ(f.form.txtLenth->isEnabled(), k.lenth) << k.workClass;
        EXPECT_EQ(f.form.uDLenth->isEnabled(), k.lenth) << k.workClass;
        f.form.cmbClass->setCurrentIndex(0); // choosing another class changes nothing here
        EXPECT_EQ(f.form.txtDis->isEnabled(), k.dis);
    }
}

TEST(SlopeLineDialog, TypingInALengthBox)
{
    // The check runs on each change of the text, so the beginnings of a number have to pass:
    // someone typing -5 goes through a lone minus sign, and clearing the box goes through an empty
    // text.
    for (const auto &[typed, refused] :
         {std::pair{u"-"_s, false}, {u"."_s, false}, {u"+"_s, false}, {u""_s, false}, {u"12.5"_s, false},
          {u"1a"_s, true}, {u"abc"_s, true}}) {
        // A new form for each case starts with no recorded boxes, so the count below belongs to
        // this text alone.
        LineForm f;
        f.form.txtDis->setText(typed);
        ASSERT_EQ(f.boxes.boxes().size(), refused ? 1 : 0) << typed.toStdString();
        if (refused) {
            EXPECT_EQ(f.boxes.boxes()[0].text, u"请输入数字！"_s);
            EXPECT_EQ(f.boxes.boxes()[0].title, u"警告"_s);
            EXPECT_EQ(f.boxes.boxes()[0].icon, ui::Icon::Critical);
            EXPECT_EQ(f.form.txtDis->text(), typed); // the text stays
        }
    }
}

TEST(SlopeLineDialog, OkReadsTheLengthsInTenthsOfAMillimetre)
{
    struct Case
    {
        QString typed;
        float width;
    };
    // A usable number is divided by ten, so 8 gives 0.8. The text 0.5 would mean 0.05, which is
    // too thin, and the line's own 0.3 is kept rather than raised to a minimum. An empty text, a
    // lone sign and 1e40, which does not fit a float, keep 0.3 as well, and OK still closes the
    // dialog as confirmed.
    for (const Case &k : {Case{u"0.5"_s, 0.3f}, {u"1"_s, 0.1f}, {u"8"_s, 0.8f}, {u""_s, 0.3f}, {u"-"_s, 0.3f},
                          {u"1e40"_s, 0.3f}}) {
        LineForm f;
        f.form.txtWidth->setText(k.typed);
        f.form.cmdOK_Click();
        EXPECT_TRUE(f.form.OK);
        EXPECT_EQ(f.form.LineWidth, k.width) << k.typed.toStdString();
        EXPECT_EQ(f.form.LineDis, 1.5f);
        EXPECT_EQ(f.form.ShortLenth, 1.8f); // a disabled box still holds the line's value
    }
    LineForm f;
    // The position in the list is the class number itself, so reordering the entries would change
    // what is stored.
    f.form.cmbClass->setCurrentIndex(7);
    f.form.cmdOK_Click();
    EXPECT_EQ(f.form.XieLvClass, 7);
    EXPECT_EQ(f.form.LineColor, 0x00FF00);
}

TEST(SlopeLineDialog, TheVertexTable)
{
    {
        LineForm f; // confirmed untouched: the text round trip changes nothing
        f.form.cmdOK_Click();
        EXPECT_FALSE(f.form.CorChanged);
    }
    {
        LineForm f; // a percentage typed with two decimals comes back to the tenth
        // An edit takes three steps: the click opens the editor on the cell, Text1_Validate
        // carries the text into the cell, and cmdOK_Click reads the cells back into vDates and
        // vPercents. Here 37.26 comes out as 37.3, and the untouched rows come out as they went
        // in.
        f.form.Grid1_Click(2, 2);
        // The form is never shown in this test, so isVisible would be false whatever the click
        // did; isHidden tells whether the editor itself was hidden.
        EXPECT_FALSE(f.form.Text1->isHidden());
        f.form.Text1->setText(u"37.26"_s);
        f.form.Text1_Validate();
        f.form.cmdOK_Click();
        EXPECT_TRUE(f.form.CorChanged);
        EXPECT_EQ(f.form.vPercents, (QList<float>{10, 37.3f, 80.5f}));
        EXPECT_EQ(f.form.vDates[2], QDate(2025, 9, 30));
    }
    {
        LineForm f; // a text that is no number is dropped without a word
        f.form.Grid1_Click(1, 2);
        f.form.Text1->setText(u"abc"_s);
        f.form.Text1_Validate();
        EXPECT_EQ(f.cell(1, 2)->text(), u"10"_s);
        EXPECT_TRUE(f.boxes.boxes().isEmpty());
        f.form.cmdOK_Click();
        EXPECT_FALSE(f.form.CorChanged);
    }
    {
        LineForm f; // the date picker writes the cell as it changes
        f.form.Grid1_Click(3, 1);
        EXPECT_FALSE(f.form.DTPicker1->isHidden());
        EXPECT_EQ(f.form.DTPicker1->date(), QDate(2025, 9, 30));
        // No validating call follows, unlike with Text1: changing the date is enough to update the
        // cell.
        f.form.DTPicker1->setDate(QDate(2025, 10, 2));
        EXPECT_EQ(f.cell(3, 1)->text(), u"2025-10-2"_s);
        f.form.cmdOK_Click();
        EXPECT_TRUE(f.form.CorChanged);
        EXPECT_EQ(f.form.vDates[2], QDate(2025, 10, 2));
    }
    {
        LineForm f; // no editor on a percentage whose date cell is empty, nor on column 0 or the header
        // Only the first click depends on the emptied date. The other two are refused for their
        // place in the grid, whatever the cells hold.
        f.cell(2, 1)->setText({});
        f.form.Grid1_Click(2, 2);
        f.form.Grid1_Click(2, 0);
        f.form.Grid1_Click(0, 1);
        EXPECT_TRUE(f.form.Text1->isHidden());
        EXPECT_TRUE(f.form.DTPicker1->isHidden());
    }
}

TEST(SlopeLineDialog, CancelLeavesBothFlagsFalse)
{
    LineForm f;
    // The edit is carried right into the cell before cancelling, so the test shows that a changed
    // table alone does not raise CorChanged.
    f.form.Grid1_Click(1, 2);
    f.form.Text1->setText(u"50"_s);
    f.form.Text1_Validate();
    f.form.cmdCancel_Click();
    EXPECT_FALSE(f.form.OK);
    EXPECT_FALSE(f.form.CorChanged);
}

// A settings dialog loaded with the values a slope diagram hands over.
struct BackForm
{
    ui::ScriptedService boxes;
    // The form is given pointers to these fonts, not copies. They are declared before it so that
    // they are destroyed after it and the pointers stay valid for its whole life.
    gdi::StdFont title, sub, main;
    charts::frmBackProperty form{u"Inclina设置"_s};

    BackForm()
    {
        title.setName(u"隶书"_s);
        title.setSize(18);
        form.TitleFont = &title;
        form.SubFont = &sub;
        form.MainFont = &main;
        form.Title = u"表2"_s;
        form.TitleHeight = 8;
        form.SubHeight = 6;
        form.HeadHeight = 8;
        form.TuLiWidth = 60;
        form.MainWidth = 197;
        form.MainHeight = 128;
        form.BorderWidth = 0.3f;
        form.InsideWidth = 0.1f;
        form.OffsetL = 20;
        form.OffsetT = 20;
        form.HeTongDuan = u"三"_s;
        form.SubTitle = u"第三合同段"_s;
        form.BeginYear = 2005;
        form.BeginMonth = 6;
        form.EndYear = 2007;
        form.EndMonth = 6;
        // Reads the fields set above into the widgets, so anything assigned to a field later would
        // not appear in the boxes.
        form.Form_Load();
    }
    // Types into the edit part of the four lists instead of choosing an entry, which allows values
    // the lists do not offer, such as month 15 or an empty text.
    void period(const QString &beginYear, const QString &beginMonth, const QString &endYear, const QString &endMonth)
    {
        form.cboBeginYear->setEditText(beginYear);
        form.cboBeginMonth->setEditText(beginMonth);
        form.cboEndYear->setEditText(endYear);
        form.cboEndMonth->setEditText(endMonth);
    }
};

TEST(SlopeSettingsDialog, OpensWithTheValuesHandedIn)
{
    BackForm f;
    EXPECT_FALSE(f.form.OK);
    EXPECT_EQ(f.form.txtTitleName->text(), u"表2"_s);
    EXPECT_EQ(f.form.txtTitleName->font().family(), u"隶书"_s);
    // Tenths of a millimetre again: a height of 8 is shown as 80 and a border of 0.3 as 3.
    EXPECT_EQ(f.form.txtTitleHeight->text(), u"80"_s);
    EXPECT_EQ(f.form.txtBorderWidth->text(), u"3"_s);
    EXPECT_EQ(f.form.txtSubName->text(), u"第三合同段"_s);
    EXPECT_EQ(f.form.txtMainFont->text(), u"样式"_s);
    EXPECT_EQ(f.form.cboBeginYear->count(), 51);
    EXPECT_EQ(f.form.cboEndMonth->count(), 12);
    EXPECT_EQ(f.form.cboBeginYear->currentText(), u"2005"_s);
    EXPECT_TRUE(f.boxes.boxes().isEmpty());
    // Choosing a section rewrites the subtitle at once, before OK, by setting the chosen text
    // between fixed characters: 十二 gives 第十二合同段.
    f.form.cboHeTongDuan->setCurrentText(u"十二"_s);
    EXPECT_EQ(f.form.txtSubName->text(), u"第十二合同段"_s);
}

TEST(SlopeSettingsDialog, ThePeriodOnOk)
{
    struct Case
    {
        QStringList typed; // begin year, begin month, end year, end month
        bool accepted;
        qint16 beginYear, beginMonth, endYear, endMonth;
    };
    // Some numbers out of range move to the nearest bound: year 99 becomes 100, month 0 becomes 1
    // and month 15 becomes 12. A text that cannot be used keeps the value handed in, 2005/6 to
    // 2007/6, and does so box by box: in the last case the end year stays 2007 while the end month
    // still becomes 7.
    const Case cases[] = {
        {{u"2005"_s, u"6"_s, u"2005"_s, u"5"_s}, false, 2005, 6, 2007, 6}, // end before begin: refused
        {{u"2005"_s, u"6"_s, u"2005"_s, u"6"_s}, true, 2005, 6, 2005, 6},  // one month is a period
        {{u"2005"_s, u"1"_s, u"2005"_s, u"15"_s}, true, 2005, 1, 2005, 12},
        {{u"99"_s, u"0"_s, u"2005"_s, u"3"_s}, true, 100, 1, 2005, 3},
        {{u""_s, u""_s, u"2008"_s, u"2"_s}, true, 2005, 6, 2008, 2},        // no number keeps the value
        {{u"99999"_s, u"99999"_s, u"2008"_s, u"2"_s}, true, 2005, 6, 2008, 2}, // beyond 16 bits: likewise
        {{u"2005"_s, u"6"_s, u"10000"_s, u"7"_s}, true, 2005, 6, 2007, 7},  // beyond the last year a date has
    };
    for (const Case &k : cases) {
        BackForm f;
        f.period(k.typed[0], k.typed[1], k.typed[2], k.typed[3]);
        f.form.cmdOK_Click();
        EXPECT_EQ(f.form.OK, k.accepted) << k.typed.join(u'/').toStdString();
        // A refused period leaves all four fields as they were handed in, so the first case still
        // expects the end 2007/6 and not the 2005/5 that was typed.
        if (!k.accepted) {
            ASSERT_EQ(f.boxes.boxes().size(), 1);
            EXPECT_EQ(f.boxes.boxes()[0].text, u"完工日期不能在开工日期之前，请重新设置！"_s);
            EXPECT_EQ(f.boxes.boxes()[0].title, u"警告"_s);
            EXPECT_EQ(f.boxes.boxes()[0].icon, ui::Icon::Critical);
        }
        EXPECT_EQ(f.form.BeginYear, k.beginYear) << k.typed.join(u'/').toStdString();
        EXPECT_EQ(f.form.BeginMonth, k.beginMonth);
        EXPECT_EQ(f.form.EndYear, k.endYear);
        EXPECT_EQ(f.form.EndMonth, k.endMonth);
    }
}

TEST(SlopeSettingsDialog, TheLengthsOnOk)
{
    struct Case
    {
        // Pointers to members let one loop cover all ten boxes: each case names the text box to
        // fill and the field its value must arrive in.
        QLineEdit *charts::frmBackProperty::*box;
        float charts::frmBackProperty::*field;
        QString typed;
        float value;
    };
    using F = charts::frmBackProperty;
    // The typed number is divided by ten and then raised to the field's minimum where it falls
    // short: 5 means 0.5 and becomes 2, 100 means 10 and becomes 30, 299 means 29.9 and becomes
    // 30, and a border of 0 becomes 0.1. An offset may be negative, so -50 gives -5. An empty text
    // keeps the value handed in, here 20.
    const Case cases[] = {
        {&F::txtTitleHeight, &F::TitleHeight, u"5"_s, 2},    {&F::txtSubHeight, &F::SubHeight, u"45"_s, 4.5f},
        {&F::txtHeadHeight, &F::HeadHeight, u"1"_s, 2},      {&F::txtTuLiWidth, &F::TuLiWidth, u"100"_s, 30},
        {&F::txtMainWidth, &F::MainWidth, u"2500"_s, 250},   {&F::txtMainHeight, &F::MainHeight, u"299"_s, 30},
        {&F::txtBorderWidth, &F::BorderWidth, u"0"_s, 0.1f}, {&F::txtInsideWidth, &F::InsideWidth, u"2"_s, 0.2f},
        {&F::txtOffsetL, &F::OffsetL, u"-50"_s, -5},         {&F::txtOffsetT, &F::OffsetT, u""_s, 20},
        {&F::txtMainWidth, &F::MainWidth, u"1e40"_s, 197}, // beyond a Single: kept like no number
    };
    for (const Case &k : cases) {
        BackForm f;
        (f.form.*k.box)->setText(k.typed);
        f.form.cmdOK_Click();
        EXPECT_TRUE(f.form.OK);
        EXPECT_EQ(f.form.*k.field, k.value) << k.typed.toStdString();
    }
}

TEST(SlopeSettingsDialog, ThePeriodListsTakeDigitsOnly)
{
    BackForm f;
    QLineEdit *edit = f.form.cboBeginYear->lineEdit();
    // Setting the text leaves the cursor at its end, so an accepted key is appended to 200.
    edit->setText(u"200"_s);
    // Backspace is swallowed along with the letter and the minus sign. If it were obeyed, 200
    // would shrink to 20 and the final 5 would give 205 instead of 2005.
    for (const auto &[key, text] : {std::pair{Qt::Key_A, u"a"_s}, {Qt::Key_Backspace, u"\b"_s}, {Qt::Key_Minus, u"-"_s},
                                     {Qt::Key_5, u"5"_s}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), u"2005"_s);
}

TEST(SlopeSettingsDialog, FontsAreChangedInPlaceOnOkOnly)
{
    // Supplies the answer for the font picker, so pickFont returns the prepared choice without
    // anyone at the screen.
    widgets::ScriptedPicker picker;
    widgets::FontChoice chosen{u"黑体"_s, 20, true, false, false, true, 0x0000FF};
    picker.answerFont(chosen);
    {
        BackForm f;
        // The choice stays in the dialog until OK. Only then is it written into the font that
        // form.TitleFont points to, which is why the result is read from f.title and not from the
        // form.
        settingsdialog::pickFont(f.form.CommonDialog1, *f.form.txtTitleName);
        EXPECT_EQ(f.title.Name(), u"隶书"_s); // not before OK
        f.form.cmdOK_Click();
        EXPECT_EQ(f.title.Name(), u"黑体"_s);
        EXPECT_TRUE(f.title.Bold());
        EXPECT_TRUE(f.title.Underline());
        EXPECT_EQ(f.form.TitleTextColor, 0x0000FF);
    }
}

// The control's commands around the dialogs, with each dialog opened and answered headless.
TEST(SlopeDialogs, SetLinePropertyAppliesTheLineDialog)
{
    DialogScript script;
    NewControl c;
    auto line = c.addLine(1, {{300, 500}, {500, 300}, {700, 200}});
    line->setWorkClass(slopix::XieLvFangHu);
    // The command works on the line whose ID is in CurID; with none selected it opens no dialog.
    c->CurID = 1;
    const float firstX = line->cPs->Item(1)->X;
    int changes = 0;
    // The answer is queued before the command is called. It runs while SetLineProperty is still
    // waiting on the dialog, so its expectations see the form as the control filled it.
    script.then(DialogScript::as<slopix::frmProperty>([](slopix::frmProperty &form) {
        EXPECT_EQ(form.windowTitle(), u"设置线条属性"_s);
        EXPECT_EQ(form.cPCount, 3);
        form.txtWidth->setText(u"5"_s);
        form.txtLenth->setText(u"25"_s);
        form.cmbClass->setCurrentIndex(slopix::XieLvQiaoLiangShangBu);
        form.cmdOK_Click();
    }));
    changes = changeEventsDuring(*c, [&] { c->SetLineProperty(); });
    // Width, length and class all change, yet the command raises a single event for them together.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(line->PenWidthMM, 0.5f);
    EXPECT_EQ(line->LenthMM, 2.5f);
    EXPECT_EQ(line->XieLvClass, slopix::XieLvQiaoLiangShangBu);
    // The new class's defaults take the values, not the old class's.
    EXPECT_EQ(c->CurQiaoLiangShangBuLineWidth, 0.5f);
    EXPECT_EQ(c->CurQiaoLiangShangBuLenth, 2.5f);
    EXPECT_EQ(c->CurFangHuLineWidth, 0.2f);
    EXPECT_EQ(line->cPs->Item(1)->X, firstX); // the table was not touched
    // The command clears the selection when it is done, so the ID has to be set again before the
    // second run.
    EXPECT_EQ(c->CurID, -1);

    // A date moved in the table moves every vertex to its whole day.
    c->CurID = 1;
    script.then(DialogScript::as<slopix::frmProperty>([](slopix::frmProperty &form) {
        // Row 1, column 1 is the date of the first vertex; the picker then holds that date, and 31
        // days are added to it.
        form.Grid1_Click(1, 1);
        form.DTPicker1->setDate(form.DTPicker1->date().addDays(31));
        form.cmdOK_Click();
    }));
    c->SetLineProperty();
    // The expected position is worked out through the date, not by adding a distance to firstX,
    // because the table stores whole days and any part of a day in the old position is lost.
    EXPECT_EQ(line->cPs->Item(1)->X, c->ConvertDateToX(c->ConvertXToDate(firstX).addDays(31)));
    // The second vertex was not edited, but a changed table rewrites them all. Its height has gone
    // through a percentage and back, so it is compared with 300 put through the same conversion.
    EXPECT_EQ(line->cPs->Item(2)->Y, c->ConvertPercentToY(c->ConvertYToPercent(300)));
    // The stored right edge has to keep up with the rewritten vertices and may not lie left of the
    // last one.
    EXPECT_GE(line->cPs->MaxX, line->cPs->Item(3)->X);
}

TEST(SlopeDialogs, CancelledOrUnselectedChangeNothing)
{
    DialogScript script;
    NewControl c;
    auto line = c.addLine(1, {{300, 500}, {500, 300}});
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 0); // nothing selected: no dialog
    c->CurID = 1;
    script.then(DialogScript::as<slopix::frmProperty>([](slopix::frmProperty &form) {
        // A different width is typed first, so that a cancel which still applied the boxes would
        // be noticed: the line would then be 0.9 wide instead of 0.1.
        form.txtWidth->setText(u"9"_s);
        form.cmdCancel_Click();
    }));
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetLineProperty(); }), 0);
    EXPECT_EQ(line->PenWidthMM, 0.1f);

    // Kept for comparison afterwards: if closing the window counted as OK, the 300 typed below
    // would make the height 30.
    const vb::Single title = c->TitleHeight();
    script.then(DialogScript::as<charts::frmBackProperty>([](charts::frmBackProperty &form) {
        form.txtTitleHeight->setText(u"300"_s);
        form.reject(); // the window's close box
    }));
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetBackProperty(); }), 0);
    EXPECT_EQ(c->TitleHeight(), title);
}

TEST(SlopeDialogs, SetBackPropertyAppliesTheSettingsDialog)
{
    DialogScript script;
    NewControl c;
    c->setBeginYear(2025);
    c->setBeginMonth(1);
    c->setEndYear(2026);
    c->setEndMonth(12);
    // January 2025 to December 2026 is 24 months with both ends included. Moving the end to
    // December 2027 makes it the 36 expected below.
    c->setGongQi(24);
    // The zeros are only placeholders. Where a date lies depends on the period, so the positions
    // are computed after the period has been set. The longer period fits 36 months into the width
    // that held 24, so the command has to move both vertices for them to keep their dates.
    auto line = c.addLine(1, {{0, 0}, {0, 0}});
    line->cPs->Item(1)->X = c->ConvertDateToX(QDate(2025, 7, 1));
    line->cPs->Item(2)->X = c->ConvertDateToX(QDate(2026, 3, 1));
    script.then(DialogScript::as<charts::frmBackProperty>([](charts::frmBackProperty &form) {
        EXPECT_EQ(form.windowTitle(), u"Inclina设置"_s);
        form.txtTitleHeight->setText(u"120"_s);
        form.cboHeTongDuan->setCurrentText(u"五"_s);
        form.cboEndYear->setEditText(u"2027"_s); // twelve months more
        form.cmdOK_Click();
    }));
    // Each of the six attributes of the three fonts, written back in place, raises Change; then the command.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->SetBackProperty(); }), 3 * 6 + 1);
    // The 120 typed is in tenths of a millimetre.
    EXPECT_EQ(c->TitleHeight(), 12);
    EXPECT_EQ(c->HeTongDuan(), u"五"_s);
    EXPECT_EQ(c->EndYear(), 2027);
    EXPECT_EQ(c->GongQi(), 36);
    EXPECT_TRUE(c->PaintMe);
    // The lines keep their dates across the longer period.
    EXPECT_EQ(c->ConvertXToDate(line->cPs->Item(1)->X), QDate(2025, 7, 1));
    EXPECT_EQ(c->ConvertXToDate(line->cPs->Item(2)->X), QDate(2026, 3, 1));
}

} // namespace

namespace {

// Pictures to look at: every tab of both dialogs as a user sees them.
TEST(SlopeDialogs, RenderEveryTab)
{
    LineForm line;
    // Showing the form first lets it be laid out as on the screen before its picture is taken.
    line.form.show();
    for (int tab = 1; tab <= 2; ++tab) {
        line.form.TabStrip1->setCurrentIndex(tab - 1);
        // The handler counts tabs from 1 while the strip's index counts from 0, hence the tab - 1
        // above. Both are set for each picture, so the marked tab and the page shown agree.
        line.form.TabStrip1_Click(tab);
        // Fits the window to the page now showing, whose size may differ from that of the tab
        // before.
        line.form.adjustSize();
        // save returns false when the picture cannot be written, so an unusable output folder
        // fails the test instead of passing unnoticed.
        EXPECT_TRUE(line.form.grab().toImage().save(testpaths::outputFile(u"slope-line-dialog-%1.png"_s.arg(tab))));
    }
    BackForm back;
    back.form.show();
    // The settings dialog has three tabs where the line dialog has two.
    for (int tab = 1; tab <= 3; ++tab) {
        back.form.TabStrip1->setCurrentIndex(tab - 1);
        back.form.TabStrip1_Click(tab);
        back.form.adjustSize();
        EXPECT_TRUE(back.form.grab().toImage().save(
            testpaths::outputFile(u"slope-settings-dialog-%1.png"_s.arg(tab))));
    }
}

} // namespace
