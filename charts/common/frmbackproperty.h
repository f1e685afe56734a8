#pragma once

#include "controls/settingsdialog/pageframe.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace gdi {
class StdFont;
}

namespace charts {

// The settings dialog of every chart (its caption is the chart's: "Inclina设置", "施工总体计划设置"): the page
// frame in three tabs (title and section row; table sizes, lines and the main font; margins and the
// construction period), lengths in tenths of a millimetre. TuLiWidth is the chart's left column. The caller hands
// over its three font objects (changed in place on OK) and the values, runs the dialog and reads the fields
// back when OK is True. SubTitle is only shown.
class frmBackProperty : public QDialog,
                        public settingsdialog::PageFrameValues,
                        public settingsdialog::PageFrameBoxes
{
    Q_OBJECT
public:
    explicit frmBackProperty(const QString &caption, QWidget *parent = nullptr);
    ~frmBackProperty() override;

    float HeadHeight = 0;
    float TuLiWidth = 0;
    qint32 MainTextColor = 0;
    gdi::StdFont *MainFont = nullptr;
    qint16 BeginYear = 0;
    qint16 BeginMonth = 0;
    qint16 EndYear = 0;
    qint16 EndMonth = 0;

    // Form_Load, then the modal loop.
    int exec() override;

    // The handlers, public so that tests drive the dialog without showing it.
    void Form_Load();
    // Refuses an end month before the begin month ("完工日期不能在开工日期之前，请重新设置！") and stays open.
    void cmdOK_Click();
    void cmdCancel_Click();
    void TabStrip1_Click(int selected);

    QWidget *Frame1[3] = {};
    QLineEdit *txtHeadHeight = nullptr;
    QLineEdit *txtTuLiWidth = nullptr;
    QComboBox *cboBeginYear = nullptr;
    QComboBox *cboBeginMonth = nullptr;
    QComboBox *cboEndYear = nullptr;
    QComboBox *cboEndMonth = nullptr;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    int m_tab = 1;
};

// OK's reading of the period lists. A year: a whole number below 100 becomes 100; one beyond 9999, or any
// text that is no number, keeps current. A month: clamped to 1 to 12; one beyond the 16-bit range, or no
// number, keeps current.
qint16 periodYear(const QString &text, qint16 current);
qint16 periodMonth(const QString &text, qint16 current);

} // namespace charts
