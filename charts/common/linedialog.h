#pragma once

#include "platform/widgets/commondialog.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <memory>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace widgets {
class UpDown;
}

namespace charts {

class AllP;

// "设置线条属性", what the line dialogs of every chart share: the pen width (tenths of a millimetre) and the
// colour on the first tab "外观属性", and the vertex table on "节点坐标" (dates, and percentages where the chart
// has them, edited in place with a date picker and a text box). The caller sets AllP, cPCount, vDates (and
// vPercents), runs the dialog and reads OK, CorChanged and the out fields; the dialog never changes the line.
// A chart's dialog adds its own rows to the first tab (between the width and the colour) and reads them on OK.
class LineDialog : public QDialog
{
    Q_OBJECT
public:
    // The vertex table: dates alone, or dates and percentages.
    enum class VertexTable { Dates, DatesAndPercents };

    ~LineDialog() override;

    bool CorChanged = false;
    bool OK = false;
    float LineWidth = 0; // mm
    qint32 LineColor = 0;
    std::shared_ptr<charts::AllP> AllP;
    qint32 cPCount = 0;
    QList<QDate> vDates;
    QList<float> vPercents; // unused by a table of dates alone

    bool hasPercents() const { return m_table == VertexTable::DatesAndPercents; }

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
    widgets::UpDown *udWidth = nullptr;
    QLabel *lblColor = nullptr;
    QTableWidget *Grid1 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    QLineEdit *Text1 = nullptr;
    widgets::CommonDialog CommonDialog1;

protected:
    LineDialog(VertexTable table, QWidget *parent);

    // The first tab's grid: row 0 holds the width; a chart adds its rows from 1 on, then calls addColourRow.
    QGridLayout &look() { return *m_look; }
    // A length box in tenths of a millimetre with its spin button, checked while typing under the handler's
    // label ("txtWidth_Change").
    void addLengthRow(int row, const QString &label, QLineEdit *&box, widgets::UpDown *&spin, const QString &handler);
    void addColourRow(int row);
    // The chart's own rows: shown from the line at opening, read on OK (the width and colour are done).
    virtual void loadLook(const charts::AllP &line) = 0;
    virtual void readLook(const charts::AllP &line) = 0;

private:
    void placeEditor(QWidget &editor);
    bool eventFilter(QObject *watched, QEvent *event) override;

    const VertexTable m_table;
    QGridLayout *m_look = nullptr;
    int m_tab = 1;
    int m_row = 0;
    int m_col = 0;
};

// OK's reading of a length box: the number over 10; a text that is no number, a value below 0.1 mm or one no
// Single can hold keeps the line's current value.
float lengthOrCurrent(const QString &text, float current);

// A vertex date as the table shows it (the short date, "2025-3-15"), and back; an invalid text gives no date.
QString shortDateText(const QDate &date);
QDate dateFromShortText(const QString &text);

} // namespace charts
