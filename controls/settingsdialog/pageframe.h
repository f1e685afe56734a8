#pragma once

#include "platform/widgets/commondialog.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QWidget;

namespace gdi {
class StdFont;
}

// What the page settings dialogs of the chart controls and of the organisation chart both hold: the values
// the caller hands over and reads back (lengths in millimetres, colours 0x00BBGGRR, the fonts changed in
// place on OK), and the boxes that show them. Each dialog adds its own and builds its own form.
namespace settingsdialog {

struct PageFrameValues
{
    QString HeTongDuan;
    QString Title;
    float TitleHeight = 0;
    qint32 TitleTextColor = 0;
    QString SubTitle;
    float SubHeight = 0;
    qint32 SubTextColor = 0;
    float MainWidth = 0;
    float MainHeight = 0;
    gdi::StdFont *TitleFont = nullptr;
    gdi::StdFont *SubFont = nullptr;
    float BorderWidth = 0;
    float InsideWidth = 0;
    qint32 GridColor = 0;
    float OffsetL = 0;
    float OffsetT = 0;
    bool OK = false;
};

struct PageFrameBoxes
{
    QTabBar *TabStrip1 = nullptr;
    QLineEdit *txtTitleName = nullptr;
    QComboBox *cboHeTongDuan = nullptr;
    QLineEdit *txtSubName = nullptr;
    QLineEdit *txtTitleHeight = nullptr;
    QLineEdit *txtSubHeight = nullptr;
    QLineEdit *txtMainHeight = nullptr;
    QLineEdit *txtMainWidth = nullptr;
    QLineEdit *txtBorderWidth = nullptr;
    QLineEdit *txtInsideWidth = nullptr;
    QLabel *lblGridColor = nullptr;
    QLineEdit *txtMainFont = nullptr; // the third font's sample, "样式"
    QLineEdit *txtOffsetL = nullptr;
    QLineEdit *txtOffsetT = nullptr;
    widgets::CommonDialog CommonDialog1;
};

// A font row on load: the sample box in the font and its colour; without a font object the box stays as it
// is.
void showFontRow(QWidget &sample, const gdi::StdFont *font, qint32 color);
// A font row on OK: the sample's colour into color and its font into the font object, when there is one.
void readFontRow(const QWidget &sample, gdi::StdFont *font, qint32 &color);

} // namespace settingsdialog
