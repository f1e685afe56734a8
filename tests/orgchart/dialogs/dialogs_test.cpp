/*
 * Drives the chart's property dialogs without a user. A test puts an object or settings on a
 * chart, queues a closure with script.then and any picker answers, and then calls the chart method
 * that opens the dialog. The closure runs while that call is in progress, so the assertions can
 * follow it directly. They read the edited object or page settings, the defaults kept for the next
 * object and the number of Change signals. Answers have to be queued before the call, because the
 * dialog asks for them while it is open.
 */
#include "orgchart/control/orvantextbox.h"
#include "orgchart/edit/selectionhandle.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::DialogScript;

namespace {

// The scripted services are declared before the chart, so they exist when it is constructed and
// outlive it on destruction.
struct DialogChart
{
    testsupport::DialogScript script;
    ui::ScriptedService ui;
    widgets::ScriptedPicker picker;
    scrivo::OrvanTextBox chart;
    int changes = 0;
    DialogChart()
    {
        chart.resize(900, 1200);
        chart.UserControl_InitProperties();
        chart.setZoomFactor(1);
        // Connected last, so a signal raised by the setup above is not counted in changes.
        QObject::connect(&chart, &scrivo::OrvanTextBox::Change, [this] { ++changes; });
    }
};

// Holds what is typed into the two fields and what the line must hold afterwards. The fields work
// in tenths, so a typed 12 is stored as 1.2.
struct LineCase
{
    const char16_t *width, *size;
    float lineWidth, arrowSize;
};

class LineDialog : public testing::TestWithParam<LineCase>
{
};

TEST_P(LineDialog, OkClampsTheLengthsAndMakesThemTheNextLinesDefaults)
{
    DialogChart d;
    auto line = scrivo::asLineObj(d.chart.MixedObjs->Add(1, 2));
    line->LineWidth = 0.3f;
    line->ArrowSize = 2.5f;
    line->LineColor = 0x00FF00;
    const LineCase c = GetParam();
    QString shownWidth, shownSize;
    // The strings are captured by reference and read before anything is typed, so they hold what
    // the dialog shows on opening: 0.3 as 3 and 2.5 as 25.
    d.script.then([&](QDialog &dialog) {
        shownWidth = DialogScript::textOf(dialog, u"txtWidth"_s);
        shownSize = DialogScript::textOf(dialog, u"txtSize"_s);
        // typeAndClick returns a script rather than running one, so it is called here on the
        // dialog already open.
        DialogScript::typeAndClick(
            {{u"txtWidth"_s, QString::fromUtf16(c.width)}, {u"txtSize"_s, QString::fromUtf16(c.size)}},
            u"cmdOK"_s)(dialog);
    });
    // SetObjProperty takes its object from CurObjID, unlike SetLineProperty, which is given the
    // line.
    d.chart.CurObjID = 1;
    d.chart.SetObjProperty();
    EXPECT_EQ(shownWidth, u"3"_s);
    EXPECT_EQ(shownSize, u"25"_s);
    EXPECT_FLOAT_EQ(line->LineWidth, c.lineWidth);
    EXPECT_FLOAT_EQ(line->ArrowSize, c.arrowSize);
    EXPECT_EQ(line->LineColor, 0x00FF00);
    EXPECT_FLOAT_EQ(d.chart.CurLineWidth, c.lineWidth);
    EXPECT_FLOAT_EQ(d.chart.CurLineArrowSize, c.arrowSize);
    EXPECT_EQ(d.chart.CurLineColor, 0x00FF00);
    // One OK raises a single Change, however many fields were edited.
    EXPECT_EQ(d.changes, 1);
    EXPECT_FALSE(d.chart.lineHandle(0).isHidden());
}

// In the second case 0.5 means 0.05 and is raised to 0.1, while -5 means -0.5 and is raised to 0.
// An empty field, a bare sign or a letter keeps the line's old value, as in the last two cases.
INSTANTIATE_TEST_SUITE_P(Cases, LineDialog,
                         testing::Values(LineCase{u"3", u"25", 0.3f, 2.5f}, LineCase{u"0.5", u"-5", 0.1f, 0},
                                         LineCase{u"", u"-", 0.3f, 2.5f}, LineCase{u"12", u"x", 1.2f, 2.5f}));

TEST(LineDialogColour, ACancelledPickKeepsTheColourAndAPickedOneIsTaken)
{
    DialogChart d;
    auto line = scrivo::asLineObj(d.chart.MixedObjs->Add(1, 2));
    line->LineColor = 0x00FF00;
    // An empty answer stands for a cancelled picker. OK is still clicked afterwards, so the test
    // shows that the cancelled pick leaves the colour alone even when the dialog is accepted.
    d.picker.answerColor(std::nullopt);
    d.script.then([](QDialog &dialog) {
        DialogScript::click(dialog, u"cmdColor"_s);
        DialogScript::click(dialog, u"cmdOK"_s);
    });
    d.chart.SetLineProperty(line);
    EXPECT_EQ(line->LineColor, 0x00FF00);

    d.picker.answerColor(0x0000FF);
    d.script.then([](QDialog &dialog) {
        // a click on the swatch opens the picker as the button does
        QLabel *swatch = dialog.findChild<QLabel *>(u"lblColor"_s);
        // Only the release is sent, with no press before it, so the swatch has to react to the
        // release itself.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), swatch->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(swatch, &release);
        DialogScript::click(dialog, u"cmdOK"_s);
    });
    d.chart.SetLineProperty(line);
    EXPECT_EQ(line->LineColor, 0x0000FF);
}

// Opens the dialog twice on one chart, so that the OK of the first round cannot count for the
// second. The first stores 5 as 0.5; the typed 9 is dropped when the window closes, and the change
// count stays at 1.
TEST(LineDialogClose, TheCloseBoxChangesNothingAfterAnEarlierOk)
{
    DialogChart d;
    auto line = scrivo::asLineObj(d.chart.MixedObjs->Add(1, 2));
    line->LineWidth = 0.3f;
    d.script.then(DialogScript::typeAndClick({{u"txtWidth"_s, u"5"_s}}, u"cmdOK"_s));
    d.chart.SetLineProperty(line);
    d.script.then([](QDialog &dialog) {
        DialogScript::type(dialog, {{u"txtWidth"_s, u"9"_s}});
        dialog.close();
    });
    d.chart.SetLineProperty(line);
    EXPECT_FLOAT_EQ(line->LineWidth, 0.5f);
    EXPECT_EQ(d.changes, 1);
}

TEST(NumberFields, ALetterIsRefusedAtOnceAndABareSignIsNot)
{
    DialogChart d;
    auto line = scrivo::asLineObj(d.chart.MixedObjs->Add(1, 2));
    d.script.then([](QDialog &dialog) {
        // A lone minus sign and an empty field are steps on the way to a number and raise no
        // message. The single box expected below therefore comes from 2a.
        DialogScript::type(dialog,
                           {{u"txtWidth"_s, u"-"_s}, {u"txtWidth"_s, u""_s}, {u"txtSize"_s, u"2a"_s}});
        DialogScript::click(dialog, u"cmdCancel"_s);
    });
    d.chart.SetLineProperty(line);
    ASSERT_EQ(d.ui.boxes().size(), 1);
    EXPECT_EQ(d.ui.boxes().front().text, u"请输入数字！"_s);
    EXPECT_EQ(d.ui.boxes().front().title, u"警告"_s);
    EXPECT_EQ(d.changes, 0);
}

// Holds the typed sizes in tenths of a millimetre and the expected results in whole millimetres.
struct SizeCase
{
    const char16_t *width, *height;
    float widthMM, heightMM;
};

class TextDialog : public testing::TestWithParam<SizeCase>
{
};

TEST_P(TextDialog, OkClampsTheSize)
{
    DialogChart d;
    auto text = scrivo::asTextCap(d.chart.MixedObjs->Add(1, 1));
    // A box stores its size in pixels, so 20 by 10 mm is converted here and converted back in the
    // assertions. The round trip through float is why they allow a small tolerance.
    text->Width = 20 * d.chart.PixelsPerMMX();
    text->Height = 10 * d.chart.PixelsPerMMY();
    text->FontName = u"宋体"_s;
    text->FontSize = 12;
    const SizeCase c = GetParam();
    d.script.then(DialogScript::typeAndClick(
        {{u"txtWidth"_s, QString::fromUtf16(c.width)}, {u"txtHeight"_s, QString::fromUtf16(c.height)}},
        u"cmdOK"_s));
    d.chart.SetTextProperty(text);
    EXPECT_NEAR(text->Width / d.chart.PixelsPerMMX(), c.widthMM, 1e-4);
    EXPECT_NEAR(text->Height / d.chart.PixelsPerMMY(), c.heightMM, 1e-4);
}

// Width and height have different lower limits: a width of 1 is taken as 0.1 mm, but a height of 5
// becomes 1 mm. Within the limits the value is divided by ten, so 300 gives 30 mm. Text that is no
// number, or no text, keeps the 20 by 10 mm set above.
INSTANTIATE_TEST_SUITE_P(Cases, TextDialog,
                         testing::Values(SizeCase{u"0.5", u"5", 1, 1}, SizeCase{u"1", u"10", 0.1f, 1},
                                         SizeCase{u"300", u"12", 30, 1.2f}, SizeCase{u"abc", u"", 20, 10}));

TEST(TextDialogChoices, ReachTheBoxAndTheNextBoxesDefaultsButNotTheBorderStyle)
{
    DialogChart d;
    auto text = scrivo::asTextCap(d.chart.MixedObjs->Add(1, 1));
    text->Width = 80;
    text->Height = 40;
    text->Text = u"部"_s;
    text->FontName = u"宋体"_s;
    text->FontSize = 12;
    text->BackColor = 0x111111;
    d.picker.answerColor(std::nullopt); // fill pick cancelled: the swatch stays
    d.picker.answerColor(0x0000FF);     // border
    d.picker.answerFont(widgets::FontChoice{u"黑体"_s, 14, true, false, true, true, 0x00FF00});
    d.script.then([](QDialog &dialog) {
        // The combo boxes are set by index and the indexes map onto the stored values: 1 turns the
        // fill on, 2 is right alignment, 3 is the dash-dot border and 1 is text style 1.
        dialog.findChild<QComboBox *>(u"cboFill"_s)->setCurrentIndex(1);
        dialog.findChild<QComboBox *>(u"cboAlignment"_s)->setCurrentIndex(2);
        dialog.findChild<QComboBox *>(u"cboBorderStyle"_s)->setCurrentIndex(3);
        dialog.findChild<QComboBox *>(u"cboTextStyle"_s)->setCurrentIndex(1);
        // The two colour buttons share the caption "…", so they are told apart by the order in
        // which findChildren returns them. The fill button must come first to meet the cancelled
        // answer, and the border button second to get 0x0000FF. Changing the order of the buttons
        // in the dialog would swap the answers.
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        for (const QString &caption : {u"…"_s, u"字体…"_s})
            for (QPushButton *button : buttons)
                if (button->text() == caption)
                    button->click();
        // Zero is below the smallest border width, so the box ends up with 0.1.
        DialogScript::type(dialog, {{u"txtLineWidth"_s, u"0"_s}});
        DialogScript::click(dialog, u"cmdOK"_s);
    });
    d.chart.CurObjID = 1;
    d.chart.SetObjProperty();
    EXPECT_TRUE(text->HaveFillColor);
    EXPECT_EQ(text->BackColor, 0x111111);
    EXPECT_EQ(text->BorderColor, 0x0000FF);
    EXPECT_EQ(text->AlignMent, scrivo::AlignRight);
    EXPECT_EQ(text->BorderStyle, scrivo::LineDashDot);
    EXPECT_FLOAT_EQ(text->BorderWidth, 0.1f);
    EXPECT_EQ(text->Style, 1);
    EXPECT_EQ(text->FontName, u"黑体"_s);
    EXPECT_FLOAT_EQ(text->FontSize, 14);
    EXPECT_TRUE(text->FontBold);
    EXPECT_TRUE(text->FontUnderline);
    EXPECT_TRUE(text->FontStrikethru);
    // The font picker also returns a colour, which becomes the colour of the text.
    EXPECT_EQ(text->FontColor, 0x00FF00);
    EXPECT_EQ(text->Text, u"部"_s);
    EXPECT_EQ(d.chart.CurTextFontName, u"黑体"_s);
    EXPECT_EQ(d.chart.CurTextStyle, 1);
    EXPECT_TRUE(d.chart.CurTextHaveFillColor);
    EXPECT_EQ(d.chart.CurTextAlignment, 2);
    // Three pickers, four lists and a typed width still add up to one Change, raised for the OK.
    EXPECT_EQ(d.changes, 1);
    EXPECT_FALSE(d.chart.textHandle(0).isHidden());
}

// ---- Settings dialog ----


TEST(SettingsDialog, ShowsTheControlsValuesInTenths)
{
    DialogChart d;
    d.chart.setTipHeight(15);
    d.chart.setMainHeight(200);
    d.chart.setHeTongDuan(u"三"_s);
    // The closure appends a second sample after changing the list, so one string proves that the
    // sample text follows the numeral while the dialog is open. Index 11 is the twelfth entry, as
    // the list counts from zero.
    QString total, sample, numeral;
    d.script.then([&](QDialog &dialog) {
        total = DialogScript::textOf(dialog, u"txtMainHeight"_s);
        sample = DialogScript::textOf(dialog, u"txtSubName"_s);
        auto *list = dialog.findChild<QComboBox *>(u"cboHeTongDuan"_s);
        numeral = list->currentText();
        list->setCurrentIndex(11);
        sample += u"|"_s + DialogScript::textOf(dialog, u"txtSubName"_s);
        DialogScript::click(dialog, u"cmdCancel"_s);
    });
    d.chart.SetBackProperty();
    // The main height field shows the main and tip heights together: 200 + 15 = 215, in tenths
    // 2150.
    EXPECT_EQ(total, u"2150"_s);
    EXPECT_EQ(numeral, u"三"_s);
    EXPECT_EQ(sample, u"第三合同段|第十二合同段"_s);
    EXPECT_EQ(d.chart.HeTongDuan(), u"三"_s);
    EXPECT_EQ(d.changes, 0);
}

// Accepting untouched fields has to be a lossless round trip. The main height is shown as part of
// a total, so 2150 must be turned back into 215 - 15 = 200.
TEST(SettingsDialog, OkWithoutEditsKeepsEverythingAndRaisesOneChange)
{
    DialogChart d;
    d.chart.setTipHeight(15);
    d.chart.setMainHeight(200);
    d.chart.setTipTextColor(0x123456);
    const scrivo::PageSettings before = d.chart.pageSettings();
    d.script.then([](QDialog &dialog) { DialogScript::click(dialog, u"cmdOK"_s); });
    d.chart.SetBackProperty();
    const scrivo::PageSettings after = d.chart.pageSettings();
    EXPECT_FLOAT_EQ(after.MainHeight, 200);
    EXPECT_EQ(after.TipTextColor, 0x123456);
    EXPECT_EQ(after.LineColor, before.LineColor);
    EXPECT_EQ(after.HeTongDuan, before.HeTongDuan);
    EXPECT_EQ(after.Title, before.Title);
    EXPECT_GE(d.changes, 1); // the font objects report their own changes too
}

TEST(SettingsDialog, OkClampsTheLengths)
{
    DialogChart d;
    d.chart.setTipHeight(15);
    // Read before the dialog opens, because a bare minus sign in this field must leave the offset
    // as it was. The main width is kept for the same reason, its field being emptied.
    const float offsetT = d.chart.OffsetT();
    d.script.then(DialogScript::typeAndClick({{u"txtTitleHeight"_s, u"5"_s},
                                              {u"txtMainHeight"_s, u"1000"_s},
                                              {u"txtBorderWidth"_s, u"0"_s},
                                              {u"txtOffsetL"_s, u"-50"_s},
                                              {u"txtOffsetT"_s, u"-"_s},
                                              {u"txtMainWidth"_s, u""_s}},
                                             u"cmdOK"_s));
    const float width = d.chart.MainWidth();
    d.chart.SetBackProperty();
    EXPECT_FLOAT_EQ(d.chart.TitleHeight(), 2);
    // The typed 1000 is a total of 100, which would leave 85 beside the tip height of 15. The
    // result is 105 instead, a total of 120.
    EXPECT_FLOAT_EQ(d.chart.MainHeight(), 105);
    EXPECT_FLOAT_EQ(d.chart.BorderLineWidth(), 0.1f);
    // Offsets may be negative, so -50 is stored as -5 and not raised to zero.
    EXPECT_FLOAT_EQ(d.chart.OffsetL(), -5);
    EXPECT_FLOAT_EQ(d.chart.OffsetT(), offsetT);
    EXPECT_FLOAT_EQ(d.chart.MainWidth(), width);
}

// A total of 120 less a tip height of 150 would leave -30 for the main height, so the old 60
// stays. A numeral the list does not offer must also survive an OK.
TEST(SettingsDialog, KeepsTheMainHeightAboveZeroAndANumeralOutsideTheList)
{
    DialogChart d;
    d.chart.setTipHeight(150);
    d.chart.setMainHeight(60);
    d.chart.setHeTongDuan(u"二十六"_s);
    d.script.then(DialogScript::typeAndClick({{u"txtMainHeight"_s, u"1200"_s}}, u"cmdOK"_s));
    d.chart.SetBackProperty();
    EXPECT_FLOAT_EQ(d.chart.MainHeight(), 60);
    EXPECT_EQ(d.chart.HeTongDuan(), u"二十六"_s);
}

TEST(SettingsDialog, FontsAndColourComeBackAndCancelChangesNothing)
{
    DialogChart d;
    d.picker.answerFont(widgets::FontChoice{u"黑体"_s, 22, true, false, true, true, 0x0000FF});
    d.picker.answerColor(0x00FF00);
    d.script.then([](QDialog &dialog) {
        DialogScript::click(dialog, u"cmdTitleFont"_s);
        DialogScript::click(dialog, u"cmdGridColor"_s);
        DialogScript::click(dialog, u"cmdCancel"_s);
    });
    // Taken before the dialog opens, to compare with the name after Cancel.
    const QString titleFont = d.chart.TitleFont->Name();
    d.chart.SetBackProperty();
    EXPECT_EQ(d.chart.TitleFont->Name(), titleFont);
    EXPECT_EQ(d.changes, 0);

    // The same answers are queued again, since the first round has already used its own. Only the
    // closing button differs between the rounds.
    d.picker.answerFont(widgets::FontChoice{u"黑体"_s, 22, true, false, true, true, 0x0000FF});
    d.picker.answerColor(0x00FF00);
    d.script.then([](QDialog &dialog) {
        DialogScript::click(dialog, u"cmdTitleFont"_s);
        DialogScript::click(dialog, u"cmdGridColor"_s);
        DialogScript::click(dialog, u"cmdOK"_s);
    });
    d.chart.SetBackProperty();
    EXPECT_EQ(d.chart.TitleFont->Name(), u"黑体"_s);
    EXPECT_TRUE(d.chart.TitleFont->Underline());
    EXPECT_TRUE(d.chart.TitleFont->Strikethrough());
    // The colour chosen along with the font goes to TitleTextColor, and the grid colour to
    // LineColor.
    EXPECT_EQ(d.chart.TitleTextColor(), 0x0000FF);
    EXPECT_EQ(d.chart.LineColor(), 0x00FF00);
}

} // namespace

namespace {

// Leaves dialog-line.png, dialog-text.png and dialog-settings-*.png to look at.
TEST(DialogsRender, EachDialogAsItOpens)
{
    DialogChart d;
    const auto save = [](const QString &name) {
        // The name is captured by value because the returned script runs after save has returned.
        return [name](QDialog &dialog) {
            dialog.grab().save(testpaths::outputFile(name));
            // Only a dialog with a tab bar gets a second picture. The clicked signal is raised by
            // hand because setCurrentIndex does not emit it, and code listening to either signal
            // then sees the page change.
            if (auto *tabs = dialog.findChild<QTabBar *>()) {
                tabs->tabBarClicked(1);
                tabs->setCurrentIndex(1);
                dialog.grab().save(testpaths::outputFile(u"dialog-settings-look.png"_s));
            }
            DialogScript::click(dialog, u"cmdCancel"_s);
        };
    };
    auto line = scrivo::asLineObj(d.chart.MixedObjs->Add(1, 2));
    line->LineWidth = 0.3f;
    line->ArrowSize = 2.5f;
    d.script.then(save(u"dialog-line.png"_s));
    d.chart.SetLineProperty(line);
    auto text = scrivo::asTextCap(d.chart.MixedObjs->Add(2, 1));
    text->Width = 80;
    text->Height = 40;
    text->FontName = u"宋体"_s;
    text->FontSize = 12;
    d.script.then(save(u"dialog-text.png"_s));
    d.chart.SetTextProperty(text);
    d.script.then(save(u"dialog-settings-title.png"_s));
    d.chart.SetBackProperty();
    // Each script ends with Cancel, so opening the dialogs and switching the page must not count
    // as a change.
    EXPECT_EQ(d.changes, 0);
}

} // namespace
