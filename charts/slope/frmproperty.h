#pragma once

#include "platform/widgets/commondialog.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace widgets {
class UpDown;
}

namespace slopix {

class AllP;

// "设置线条属性": one slope line's look (pen width, spacing, tick length in tenths of a millimetre, work class,
// colour) and its vertices as dates and percentages. The caller sets AllP, cPCount, vDates and vPercents, runs
// the dialog and reads OK, CorChanged and the out fields; the dialog never changes the line.
class frmProperty : public QDialog
{
    Q_OBJECT
public:
    explicit frmProperty(QWidget *parent = nullptr);
    ~frmProperty() override;

    bool CorChanged = false;
    bool OK = false;
    float LineWidth = 0; // mm
    qint16 XieLvClass = 0;
    qint32 LineColor = 0;
    float ShortLenth = 0; // mm
    float LineDis = 0;    // mm
    std::shared_ptr<slopix::AllP> AllP;
    qint32 cPCount = 0;
    QList<QDate> vDates;
    QList<float> vPercents;

    // Form_Load, then the modal loop.
    int exec() override;

    // The handlers, public so that tests drive the dialog without showing it.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void TabStrip1_Click(int selected);
    void Grid1_Click(int row, int col);
    void DTPicker1_Change();
    void Text1_Validate();
    void hideEditors();

    QTabBar *TabStrip1 = nullptr;
    QWidget *Frame1[2] = {};
    QLineEdit *txtWidth = nullptr;
    QLineEdit *txtDis = nullptr;
    QLineEdit *txtLenth = nullptr;
    widgets::UpDown *udWidth = nullptr;
    widgets::UpDown *udDis = nullptr;
    widgets::UpDown *uDLenth = nullptr;
    QComboBox *cmbClass = nullptr;
    QLabel *lblColor = nullptr;
    QTableWidget *Grid1 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    QLineEdit *Text1 = nullptr;
    widgets::CommonDialog CommonDialog1;

private:
    void placeEditor(QWidget &editor);
    bool eventFilter(QObject *watched, QEvent *event) override;

    int m_tab = 1;
    int m_row = 0;
    int m_col = 0;
};

// A vertex date as the table shows it (the short date, "2025-3-15"), and back; an invalid text gives no date.
QString shortDateText(const QDate &date);
QDate dateFromShortText(const QString &text);

} // namespace slopix
