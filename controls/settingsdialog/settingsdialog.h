#pragma once

#include "platform/widgets/commondialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <limits>

class QComboBox;
class QLineEdit;
class QWidget;

namespace gdi {
class StdFont;
}

// The handlers the page settings dialogs of the chart controls and of the organisation chart share: tab
// pages, the contract-section list, the length boxes in tenths of a millimetre, the font sample boxes and the
// colour swatch. Each dialog builds its own form and calls these from its handlers.
namespace settingsdialog {

// "一" .. "二十五", in list order.
const QStringList &contractNumerals();
// "第" + numeral + "合同段".
QString contractSectionText(const QString &numeral);
// The section list's change or choice rewrites the sample row.
void sectionChanged(const QComboBox &list, QLineEdit &sample);

// Tab pages numbered from 1 (panels[0] is page 1): shows the selected page and hides the current one, or
// shows the current one again when it is selected; a current index of 0 counts as 1. Returns the new current.
int switchTab(const QList<QWidget *> &panels, int selected, int current);

// A length in millimetres as its box shows it: tenths, in the general format (12.5 -> "125").
QString lengthText(float millimetres);
// What may stand in a length box while typing: a number, or exactly "+", "-", "." or nothing.
bool isLengthTyping(const QString &text);
// A length box's change: anything else shows "请输入数字！" under "警告", gives the box the focus and selects
// its text, which stays. A failure shows the command error box (ui::showCommandError) with the form's name and
// the handler's label ("txtOffsetL_Change").
void checkLengthBox(QLineEdit &box, const QString &formName, const QString &label);
// OK's reading of a length box: the number over 10, raised to lowest; a text that is not a number keeps
// current.
float readLength(const QString &text, float current, float lowest = -std::numeric_limits<float>::infinity());

// A sample box shows a font in its text colour (0x00BBGGRR); a swatch is a label whose back colour is the colour.
widgets::FontChoice sampleFont(const QWidget &sample);
void setSampleFont(QWidget &sample, const widgets::FontChoice &font);
widgets::FontChoice fontChoice(const gdi::StdFont &font, qint32 color);
// Name, size, bold, italic, strikethrough and underline into a control's font object (the colour is the
// caller's field).
void writeFont(const widgets::FontChoice &choice, gdi::StdFont &font);
qint32 swatchColor(const QWidget &swatch);
void setSwatchColor(QWidget &swatch, qint32 color);

// A "字体…" button: the font dialog (flags 259, cancel as an error) preset from the sample box; the choice
// goes into the box. A cancel or failure changes nothing and shows nothing.
void pickFont(widgets::CommonDialog &dialog, QWidget &sample);
// "颜色…" or a click on the swatch: the colour dialog (flags 3, cancel as an error) opening on the common
// dialog's own last colour, not the swatch's; the choice colours the swatch. A cancel or failure is quiet.
void pickColor(widgets::CommonDialog &dialog, QWidget &swatch);

} // namespace settingsdialog
