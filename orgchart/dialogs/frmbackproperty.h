#pragma once

#include "platform/widgets/commondialog.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;

namespace gdi {
class StdFont;
}

namespace scrivo {

// "组织机构框图设置": the page settings of the organisation chart in two tabs, lengths in tenths of a
// millimetre. The caller hands over its three font objects (changed in place on OK) and the values, runs the
// dialog and reads the fields back when OK is True.
class FrmBackProperty : public QDialog
{
    Q_OBJECT
public:
    explicit FrmBackProperty(QWidget *parent = nullptr);

    QString HeTongDuan;
    QString Title;
    float TitleHeight = 0;
    qint32 TitleTextColor = 0;
    QString SubTitle;
    float SubHeight = 0;
    qint32 SubTextColor = 0;
    float MainWidth = 0;
    float MainHeight = 0; // the main area and the note together
    qint32 TipTextColor = 0;
    gdi::StdFont *TitleFont = nullptr;
    gdi::StdFont *SubFont = nullptr;
    gdi::StdFont *TipFont = nullptr;
    float BorderWidth = 0;
    float InsideWidth = 0;
    qint32 GridColor = 0;
    float OffsetL = 0;
    float OffsetT = 0;
    bool OK = false;

    int exec() override;

    QTabBar *TabStrip1 = nullptr;
    QWidget *Frame1[2] = {};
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
    QLineEdit *txtMainFont = nullptr;
    QLineEdit *txtOffsetL = nullptr;
    QLineEdit *txtOffsetT = nullptr;
    widgets::CommonDialog CommonDialog1;

private:
    void Form_Load();
    void cmdOK_Click();

    int m_tab = 1;
};

} // namespace scrivo
