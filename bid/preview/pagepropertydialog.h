#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class UpDown;
}

// The page-settings dialogs of the grid pages, one class in two layouts: frmManProperty ("页面属性") edits the
// shown page kind's settings, frmQGProperty ("属性", with its note) one set for every kind. The caller sets
// the nine fields, runs exec() and reads them back when OK is True; the dialog touches no document data.
//
// Offsets are twips as the caller hands them over (the top one already less its 793.8-twip base); the boxes
// show and take tenths of a millimetre, 5.67 twips each. Neither button is the default or the cancel button:
// Enter and Esc do not close the dialog.
namespace bidpreview {

class PagePropertyDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Form { ManProperty, QGProperty };

    explicit PagePropertyDialog(Form form, QWidget *parent = nullptr);

    bool TitleFontBold = false;
    float TitleFontSize = 0;
    bool SubTitleFontBold = false;
    float SubTitleFontSize = 0;
    bool MainFontBold = false;
    float MainFontSize = 0;
    float OffsetL = 0; // twips
    float OffsetT = 0; // twips, less the top base
    QString HeTongDuan;
    bool OK = false; // False after every opening until OK is pressed

    // Form_Load, then the modal loop.
    int exec() override;

    // The handlers, public so that tests drive the dialog without showing it.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel *Label5 = nullptr; // the note; frmQGProperty only
    QCheckBox *chkTitleBold = nullptr;
    QComboBox *cboTitleSize = nullptr;
    QCheckBox *chkSubBold = nullptr;
    QComboBox *cboSubSize = nullptr;
    QCheckBox *chkMainBold = nullptr;
    QComboBox *cboMainSize = nullptr;
    QLineEdit *txtOffsetL = nullptr;
    widgets::UpDown *udOffsetL = nullptr;
    QLineEdit *txtOffsetT = nullptr;
    widgets::UpDown *udOffsetT = nullptr;
    QComboBox *cboHeTongDuan = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_separatorTwips = 0;
};

// An offset in twips as its box shows it: whole tenths of a millimetre, a half rounded up (-2.5 -> -2).
QString offsetText(float twips);
// What OK makes of an offset box: the number typed times 5.67 (worked out in double, rounded to Single once);
// a text that is no number, or a result that with baseTwips added lies beyond a page side of the page (what a
// grid page and its files take), keeps current.
float offsetFrom(const QString &text, float current, double baseTwips = 0);
// What OK makes of a size box: the number typed, taken as it is; no number, 0 or less, or above the largest
// size a grid page's font takes keeps current.
float sizeFrom(const QString &text, float current);

// The top offset passes through both dialogs less its base of 14 mm: the dialog is handed OffsetT - 793.8 and
// the document takes the dialog's value + 793.8 (both worked out in double, rounded to Single once).
constexpr double topOffsetBaseTwips = 793.8;
float topOffsetToDialog(float documentTwips);
float topOffsetFromDialog(float dialogTwips);

} // namespace bidpreview
