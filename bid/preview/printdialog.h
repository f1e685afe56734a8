#pragma once

#include "platform/vb/numeric.h"

#include <QDialog>
#include <QStringList>

#include <variant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class UpDown;
}

namespace bidpreview {

// The printers a print dialog offers and the program's current printer (platform/print's by default).
class PrinterList
{
public:
    virtual ~PrinterList() = default;
    // The installed printers' device names, in the platform's order.
    virtual QStringList names() const = 0;
    // The current printer's device name; for a PDF file, its path.
    virtual QString currentName() const = 0;
    virtual bool currentIsPdfFile() const = 0;
    virtual void makeCurrent(const QString &printerName) = 0;
    virtual void makeCurrentPdfFile(const QString &path) = 0;
};

// The system's printers through platform/print; the current printer stays for the rest of the run.
PrinterList &systemPrinters();

// The print dialog "打印": the printer and the number of copies. The caller sets NumbersPerPage (shown as the
// pages of one copy, never read back), runs exec() and reads OK, then Copies; the chosen printer is by then the
// current one. Besides the installed printers the list always ends with an entry that prints into a PDF file,
// whose path OK asks for. Copies keeps its value until a confirmation succeeds.
class frmPrint : public QDialog
{
    Q_OBJECT
public:
    // printers must outlive the dialog.
    explicit frmPrint(PrinterList &printers = systemPrinters(), QWidget *parent = nullptr);

    vb::Long Copies = 0;
    bool OK = false;
    vb::Long NumbersPerPage = 0;

    // Form_Load, then the modal loop.
    int exec() override;

    // The handlers, public so that tests drive the dialog without showing it.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel *Label1 = nullptr;
    QComboBox *cmbPrinter = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtCopies = nullptr;
    widgets::UpDown *UpDown1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtNum = nullptr;
    QPushButton *cmdProperty = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool pdfFileChosen() const;
    void refuse(const QString &message);

    PrinterList &m_printers;
};

// The entry of the printer list that prints into a PDF file.
QString pdfFileEntry();

// What OK makes of the copies box: the number rounded to the nearest whole number (a half to the even one),
// or the message refusing the text: not a number (or beyond 32 bits), or not above 0.
std::variant<vb::Long, QString> copiesFrom(const QString &text);

} // namespace bidpreview
