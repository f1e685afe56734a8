#include "controls/settingsdialog/settingsdialog.h"

#include "platform/gdi/stdfont.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ContractSection, NumeralsInListOrderAndTheSampleRowFollowsTheList)
{
    const QStringList &numerals = settingsdialog::contractNumerals();
    ASSERT_EQ(numerals.size(), 25);
    EXPECT_EQ(numerals.front(), u"一"_s);
    EXPECT_EQ(numerals.at(11), u"十二"_s);
    EXPECT_EQ(numerals.back(), u"二十五"_s);

    QComboBox list;
    list.addItems(numerals);
    QLineEdit sample;
    // The index counts from 0, so 2 picks the third numeral, which is set between a fixed prefix
    // and suffix.
    list.setCurrentIndex(2);
    settingsdialog::sectionChanged(list, sample);
    EXPECT_EQ(sample.text(), u"第三合同段"_s);
    list.setCurrentIndex(11);
    settingsdialog::sectionChanged(list, sample);
    EXPECT_EQ(sample.text(), u"第十二合同段"_s);
}

TEST(TabPages, SelectingAnotherPageSwapsThePanelsAndTheSameOneShowsItAgain)
{
    QWidget form;
    QWidget one(&form), two(&form), three(&form);
    two.hide();
    three.hide();
    const QList<QWidget *> panels{&one, &two, &three};

    // Pages count from 1: the second argument is the page wanted, the third the page shown now,
    // and the result is the new current page.
    int current = settingsdialog::switchTab(panels, 2, 1);
    EXPECT_EQ(current, 2);
    // The form is never shown, so isVisible would be false for all panels; isVisibleTo looks only
    // at the panel's own state within the form.
    EXPECT_FALSE(one.isVisibleTo(&form));
    EXPECT_TRUE(two.isVisibleTo(&form));

    two.hide();
    current = settingsdialog::switchTab(panels, 2, current);
    EXPECT_EQ(current, 2);
    EXPECT_TRUE(two.isVisibleTo(&form));

    one.show();
    current = settingsdialog::switchTab(panels, 3, 0); // 0 counts as page 1
    EXPECT_EQ(current, 3);
    EXPECT_FALSE(one.isVisibleTo(&form));
    EXPECT_TRUE(three.isVisibleTo(&form));
}

struct LengthCase
{
    // The text is in tenths of a millimetre, while the three numbers below are in millimetres.
    const char16_t *text;
    float current;
    float lowest;
    float expected;
};

class ReadLength : public testing::TestWithParam<LengthCase>
{
};

TEST_P(ReadLength, TenthsClampedOrTheHandedInValue)
{
    const LengthCase &c = GetParam();
    EXPECT_FLOAT_EQ(settingsdialog::readLength(QString::fromUtf16(c.text), c.current, c.lowest), c.expected);
}

// A readable text is divided by 10 and then raised to the lowest value if it falls short. A lowest
// value of -INFINITY sets no limit. In the last case the blanks and the comma are dropped: 1250 /
// 10 = 125.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLength,
    testing::Values(LengthCase{u"5", 12.0f, 2.0f, 2.0f},        // a title row of 0.5 mm becomes 2 mm
                    LengthCase{u"125", 10.0f, 2.0f, 12.5f},
                    LengthCase{u"1000", 200.0f, 120.0f, 120.0f}, // frame height below 120 mm
                    LengthCase{u"0", 0.3f, 0.1f, 0.1f},          // a line width of 0 becomes 0.1 mm
                    LengthCase{u"-50", 10.0f, -INFINITY, -5.0f}, // margins take negatives
                    LengthCase{u"", 7.5f, 2.0f, 7.5f},           // not a number: the value handed in
                    LengthCase{u"-", 7.5f, 2.0f, 7.5f}, LengthCase{u".", 7.5f, 2.0f, 7.5f},
                    LengthCase{u"+", 7.5f, 2.0f, 7.5f}, LengthCase{u"abc", 7.5f, 2.0f, 7.5f},
                    LengthCase{u" 1,250 ", 0.0f, 2.0f, 125.0f}));

TEST(LengthText, TenthsInTheGeneralFormat)
{
    EXPECT_EQ(settingsdialog::lengthText(12.5f), u"125"_s);
    EXPECT_EQ(settingsdialog::lengthText(0.25f), u"2.5"_s);
    // 0.1f is not exactly a tenth, yet the text must be a plain 1 without a tail of digits.
    EXPECT_EQ(settingsdialog::lengthText(0.1f), u"1"_s);
    EXPECT_EQ(settingsdialog::lengthText(215.0f), u"2150"_s);
    EXPECT_EQ(settingsdialog::lengthText(-5.0f), u"-50"_s);
}

TEST(LengthBox, ALetterIsRefusedWithTheTextKeptAndSelected)
{
    ui::ScriptedService ui;
    QLineEdit box;
    // The check runs on text still being typed, so an empty box, a lone sign or a lone point must
    // pass without a warning.
    for (const QString &fine : {u""_s, u"-"_s, u"+"_s, u"."_s, u"12.5"_s, u"-3"_s}) {
        box.setText(fine);
        settingsdialog::checkLengthBox(box, u"frmBackProperty"_s, u"txtOffsetL_Change"_s);
    }
    EXPECT_TRUE(ui.boxes().isEmpty());

    box.setText(u"12a"_s);
    settingsdialog::checkLengthBox(box, u"frmBackProperty"_s, u"txtOffsetL_Change"_s);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes().front(), (ui::MessageBox{u"请输入数字！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));
    EXPECT_EQ(box.text(), u"12a"_s);
    // With the whole text selected, the next key typed replaces it.
    EXPECT_EQ(box.selectedText(), u"12a"_s);
}

TEST(FontPick, PresetFromTheSampleAndTheChoiceGoesBackIntoIt)
{
    widgets::ScriptedPicker picker;
    widgets::CommonDialog dialog;
    QLineEdit sample;
    const widgets::FontChoice before{u"宋体"_s, 12, true, false, false, false, 0x0000FF};
    settingsdialog::setSampleFont(sample, before);

    // Each field differs from the preset, so one that was not carried back into the sample would
    // show in the comparison.
    const widgets::FontChoice chosen{u"黑体"_s, 16, false, true, true, true, 0x00FF00};
    picker.answerFont(chosen);
    settingsdialog::pickFont(dialog, sample);
    ASSERT_EQ(picker.shown().size(), 1);
    EXPECT_TRUE(picker.shown().front().font);
    EXPECT_EQ(picker.shown().front().flags, 259);
    EXPECT_EQ(picker.shown().front().initialFont, before);
    EXPECT_EQ(settingsdialog::sampleFont(sample), chosen);

    picker.answerFont(std::nullopt); // cancel
    settingsdialog::pickFont(dialog, sample);
    EXPECT_EQ(settingsdialog::sampleFont(sample), chosen);
}

TEST(FontPick, TheChoiceReachesTheControlsFontObject)
{
    gdi::StdFont font;
    QStringList changes;
    QObject::connect(&font, &gdi::StdFont::FontChanged, [&](const QString &name) { changes << name; });
    const widgets::FontChoice choice{u"黑体"_s, 12, true, true, true, true, 0};
    settingsdialog::writeFont(choice, font);
    EXPECT_EQ(settingsdialog::fontChoice(font, 0), choice);
    // One signal for each of the name, size, bold, italic, underline and strikethrough. The colour
    // is no part of the font object, which is why fontChoice is handed it separately.
    EXPECT_EQ(changes.size(), 6);
}

TEST(ColorPick, OpensOnTheDialogsLastColourAndCancelKeepsTheSwatch)
{
    widgets::ScriptedPicker picker;
    widgets::CommonDialog dialog;
    QLabel swatch;
    settingsdialog::setSwatchColor(swatch, 0x123456);

    // Both picks share one dialog object because the last colour is kept there: the first opens on
    // 0, the second on the colour answered here.
    picker.answerColor(0x0000FF);
    settingsdialog::pickColor(dialog, swatch);
    EXPECT_EQ(settingsdialog::swatchColor(swatch), 0x0000FF);
    picker.answerColor(std::nullopt);
    settingsdialog::pickColor(dialog, swatch);
    EXPECT_EQ(settingsdialog::swatchColor(swatch), 0x0000FF);

    ASSERT_EQ(picker.shown().size(), 2);
    EXPECT_EQ(picker.shown().at(0).flags, 3);
    EXPECT_EQ(picker.shown().at(0).initialColor, 0); // black at first, not the swatch's colour
    EXPECT_EQ(picker.shown().at(1).initialColor, 0x0000FF);
}

} // namespace
