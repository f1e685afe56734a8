/*
 * Moves values between the widgets of a settings form and the plain values behind them: page
 * numbers, section names, lengths, fonts and colours. The widgets themselves hold the state.
 * Callers pass them in with the current value and keep what comes back, such as the new page index
 * from switchTab or the length from readLength. Lengths pass through text as ten times their
 * millimetre value, and the two pick functions move a font or colour from a common dialog into a
 * widget's font or palette.
 */
#include "controls/settingsdialog/settingsdialog.h"

#include "platform/gdi/stdfont.h"
#include "platform/gdi/types.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/vb/numbertext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace settingsdialog {

namespace {
constexpr qint32 fontFlags = 259; // screen and printer fonts, effects
constexpr qint32 colorFlags = 3;  // full dialog, initial colour from the dialog
} // namespace

const QStringList &contractNumerals()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList numerals{
        u"一"_s,     u"二"_s,     u"三"_s,     u"四"_s,     u"五"_s,     u"六"_s,     u"七"_s,
        u"八"_s,     u"九"_s,     u"十"_s,     u"十一"_s,   u"十二"_s,   u"十三"_s,   u"十四"_s,
        u"十五"_s,   u"十六"_s,   u"十七"_s,   u"十八"_s,   u"十九"_s,   u"二十"_s,   u"二十一"_s,
        u"二十二"_s, u"二十三"_s, u"二十四"_s, u"二十五"_s};
    return numerals;
}

QString contractSectionText(const QString &numeral)
{
    return u"第"_s + numeral + u"合同段"_s;
}

void sectionChanged(const QComboBox &list, QLineEdit &sample)
{
    sample.setText(contractSectionText(list.currentText()));
}

int switchTab(const QList<QWidget *> &panels, int selected, int current)
{
    // Turns a page number into its panel, or null outside 1 to panels.size(). A switch from or to
    // a number without a panel therefore does only the half that exists.
    const auto panel = [&panels](int index) -> QWidget * {
        return index >= 1 && index <= panels.size() ? panels.at(index - 1) : nullptr;
    };
    // Compared before 0 is turned into 1 below, so selected 0 with current 0 shows nothing and
    // returns 0.
    if (selected == current) {
        // isVisibleTo asks whether the panel would show once its parent does. isVisible would be
        // false for every panel while the form itself is still hidden.
        if (QWidget *shown = panel(current); shown && !shown->isVisibleTo(shown->parentWidget()))
            shown->setVisible(true);
        return current;
    }
    // From current 0, selecting 3 hides page 1, shows page 3 and returns 3. Selecting 1 hides page
    // 1 and shows it again, which is why hiding comes first.
    if (current == 0)
        current = 1;
    if (QWidget *hidden = panel(current))
        hidden->setVisible(false);
    if (QWidget *shown = panel(selected))
        shown->setVisible(true);
    return selected;
}

QString lengthText(float millimetres)
{
    return vb::singleText(millimetres * 10.0f);
}

bool isLengthTyping(const QString &text)
{
    // The lone signs and the point are let through because the check runs at each change: without
    // them, typing "-5" would raise the message at "-".
    return text.isEmpty() || text == u"+"_s || text == u"-"_s || text == u"."_s || vb::isNumeric(text);
}

void checkLengthBox(QLineEdit &box, const QString &formName, const QString &label)
{
    // Whatever standard exception the check or the message raises ends here as an error box and
    // does not leave the handler.
    try {
        if (isLengthTyping(box.text()))
            return;
        ui::messageBox(u"请输入数字！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        // Done after the message box has closed; with the text selected, the next key typed
        // replaces it.
        box.setFocus();
        box.selectAll();
    } catch (const std::exception &error) {
        ui::showCommandError(label, error, formName);
    }
}

float readLength(const QString &text, float current, float lowest)
{
    const std::optional<double> number = vb::numericValue(text);
    // current is returned as it stands, without being raised to lowest.
    if (!number)
        return current;
    // Undoes the factor of ten in lengthText: "125" gives 12.5, and with lowest 20 the result is
    // 20. The default lowest of minus infinity sets no limit.
    const float value = float(*number) / 10.0f;
    return value < lowest ? lowest : value;
}

widgets::FontChoice sampleFont(const QWidget &sample)
{
    const QFont font = sample.font();
    // Filled by position, in the same order as in fontChoice. The four flags are all bool, so a
    // swapped pair would still compile. pointSizeF is -1 for a font sized in pixels, a value
    // setSampleFont passes over.
    return {font.family(), font.pointSizeF(),     font.bold(),
            font.italic(), font.strikeOut(),      font.underline(),
            gdi::fromQColor(sample.palette().color(QPalette::Text))};
}

void setSampleFont(QWidget &sample, const widgets::FontChoice &choice)
{
    QFont font(choice.name);
    // Qt does not accept a point size of zero or less, so such a choice keeps the default size of
    // the new QFont.
    if (choice.size > 0)
        font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setStrikeOut(choice.strikethrough);
    font.setUnderline(choice.underline);
    sample.setFont(font);
    // Changing a copy of the sample's palette keeps its other colours.
    QPalette palette = sample.palette();
    palette.setColor(QPalette::Text, gdi::toQColor(choice.color));
    sample.setPalette(palette);
}

widgets::FontChoice fontChoice(const gdi::StdFont &font, qint32 color)
{
    return {font.Name(), font.Size(), font.Bold(), font.Italic(), font.Strikethrough(), font.Underline(), color};
}

void writeFont(const widgets::FontChoice &choice, gdi::StdFont &font)
{
    font.setName(choice.name);
    font.setSize(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setStrikethrough(choice.strikethrough);
    font.setUnderline(choice.underline);
}

qint32 swatchColor(const QWidget &swatch)
{
    return gdi::fromQColor(swatch.palette().color(QPalette::Window));
}

void setSwatchColor(QWidget &swatch, qint32 color)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, gdi::toQColor(color));
    swatch.setPalette(palette);
    // Without this a plain child widget does not paint its Window colour, and the swatch would
    // keep showing its parent's background.
    swatch.setAutoFillBackground(true);
}

void pickFont(widgets::CommonDialog &dialog, QWidget &sample)
{
    try {
        // Makes a cancel arrive as an exception, which skips setSampleFont below. Flags and font
        // are set at each call, so values left in the dialog by an earlier use do not matter.
        dialog.CancelError = true;
        dialog.Flags = fontFlags;
        dialog.Font = sampleFont(sample);
        dialog.ShowFont();
        setSampleFont(sample, dialog.Font);
    } catch (const std::exception &) {
        // a cancelled or failed pick leaves the sample as it was
    }
}

void pickColor(widgets::CommonDialog &dialog, QWidget &swatch)
{
    try {
        dialog.Flags = colorFlags;
        dialog.CancelError = true;
        dialog.ShowColor();
        setSwatchColor(swatch, dialog.Color);
    } catch (const std::exception &) {
        // a cancelled or failed pick leaves the swatch as it was
    }
}

} // namespace settingsdialog
