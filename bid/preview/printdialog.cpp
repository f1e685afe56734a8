/*
 * Lets the user pick a printer or a PDF file and a number of copies, and makes that choice the
 * current printer. Form_Load refills the controls before each modal run. cmdOK_Click then checks
 * the copies, asks for a path if the PDF entry is chosen, switches the printer, and only after
 * that stores Copies, sets OK and closes. A refused count or a cancelled file dialog returns
 * early, so the dialog stays open with the current printer and Copies as they were. Printers are
 * reached only through the PrinterList handed in, so another implementation can stand in for the
 * system's.
 */
#include "bid/preview/printdialog.h"
#include "bid/preview/separatorlines.h"

#include "grid/view/twips.h"
#include "platform/print/printer.h"
#include "platform/ui/service.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/updown.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace bidpreview {

namespace {

constexpr int mostCopies = 9999; // the spinner's top; the box takes any 32-bit count
constexpr int clientWidthTwips = 4560;
constexpr int clientHeightTwips = 2400;
constexpr int separatorTwips = 1680; // the grey line; the white one lies 15 twips below

const QString notANumber = u"您输入的不是有效的数字，请输入大于0的整数！"_s;
const QString notAboveZero = u"请输入大于0的整数！"_s;

class SystemPrinters : public PrinterList
{
public:
    QStringList names() const override { return print::Printer::printerNames(); }
    QString currentName() const override { return print::currentPrinter().DeviceName(); }
    bool currentIsPdfFile() const override { return print::currentPrinter().isPdfFile(); }
    void makeCurrent(const QString &printerName) override
    {
        print::setCurrentPrinter(print::Printer::system(printerName));
    }
    void makeCurrentPdfFile(const QString &path) override { print::setCurrentPrinter(print::Printer::pdfFile(path)); }
};

// Returns the widget with its own type, so that creating, naming and placing it fit in the one
// expression that also sets the member.
template <typename W>
W *placed(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    lattix::moveTwips(*widget, left, top, width, height);
    return widget;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *pushButton = placed(new QPushButton(caption, parent), name, left, 1860, 1215, 360);
    // Buttons inside a QDialog are auto-default, so a focused one would take over the Enter key.
    // With that off, Enter goes to cmdOK, the one made default.
    pushButton->setAutoDefault(false);
    return pushButton;
}

// The path of the PDF file to print into; empty when the user cancels.
QString askPdfPath()
{
    widgets::CommonDialog dialog;
    dialog.DialogTitle = u"打印到 PDF 文件"_s;
    dialog.Filter = u"PDF 文件 (*.pdf)|*.pdf"_s;
    dialog.DefaultExt = u"pdf"_s;
    dialog.Flags = widgets::FileFlags::OverwritePrompt | widgets::FileFlags::PathMustExist;
    dialog.ShowSave();
    return dialog.FileName;
}

} // namespace

PrinterList &systemPrinters()
{
    // Built on first use and kept until the program ends, which meets frmPrint's condition that
    // its printers outlive it.
    static SystemPrinters printers;
    return printers;
}

QString pdfFileEntry()
{
    return u"PDF 文件"_s;
}

// The checks run in the order text, range, sign, and this decides the message: -5 is told to be
// above 0, while -3000000000 does not fit 32 bits and is told it is no valid number.
std::variant<vb::Long, QString> copiesFrom(const QString &text)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number)
        return notANumber;
    // Rounding comes before the test against 0, so the rounded value decides: 0.6 becomes 1 and
    // passes, 0.5 goes to the even 0 and is refused, 2.5 gives 2 and 3.5 gives 4.
    const double whole = vb::roundHalfEven(*number);
    // A count no 32-bit number holds is no number of copies either, rather than an overflow.
    if (!(whole >= double(std::numeric_limits<vb::Long>::min()) && whole <= double(std::numeric_limits<vb::Long>::max())))
        return notANumber;
    if (whole <= 0)
        return notAboveZero;
    // Converting a double outside the target's range is undefined in C++, so this cast relies on
    // the range check above. That check is written as a negated "inside" test, which a NaN would
    // fail as well.
    return vb::Long(whole);
}

frmPrint::frmPrint(PrinterList &printers, QWidget *parent) : QDialog(parent), m_printers(printers)
{
    setObjectName(u"frmPrint"_s);
    setWindowTitle(u"打印"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    setFixedSize(lattix::twipsToPixels(clientWidthTwips), lattix::twipsToPixels(clientHeightTwips));

    Label1 = placed(new QLabel(u"选择打印机："_s, this), u"Label1"_s, 240, 300, 1200, 255);
    cmbPrinter = placed(new QComboBox(this), u"cmbPrinter"_s, 1440, 240, 2880, 330);
    Label2 = placed(new QLabel(u"打印份数："_s, this), u"Label2"_s, 240, 780, 1200, 255);
    txtCopies = placed(new QLineEdit(this), u"txtCopies"_s, 1440, 720, 1020, 330);
    UpDown1 = placed(new widgets::UpDown(*txtCopies, 1, mostCopies, this), u"UpDown1"_s, 2460, 720, 255, 330);
    Label3 = placed(new QLabel(u"每份页数："_s, this), u"Label3"_s, 240, 1260, 1200, 255);
    txtNum = placed(new QLineEdit(this), u"txtNum"_s, 1440, 1200, 1275, 330);
    // The pages per copy are the caller's to say and are not read back: the user cannot change them.
    txtNum->setReadOnly(true);
    cmdProperty = button(this, u"cmdProperty"_s, u"属性(&P)…"_s, 240);
    cmdOK = button(this, u"cmdOK"_s, u"确定(&O)"_s, 1800);
    cmdCancel = button(this, u"cmdCancel"_s, u"取消(&C)"_s, 3105);
    cmdOK->setDefault(true);
    // The printer's own settings dialog is not offered, so its button is not shown.
    cmdProperty->hide();

    connect(cmdOK, &QPushButton::clicked, this, &frmPrint::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
    // Esc and the title bar's close button reject the dialog without passing through
    // cmdCancel_Click; this connection clears OK for them too.
    connect(this, &QDialog::rejected, this, [this] { OK = false; });
}

int frmPrint::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Resets everything the user can edit, so a dialog run a second time starts again at one copy and
// with OK false. Copies is left alone.
void frmPrint::Form_Load()
{
    cmbPrinter->clear();
    cmbPrinter->addItems(m_printers.names());
    cmbPrinter->addItem(pdfFileEntry());
    // The PDF entry must be added last, because pdfFileChosen recognises it by position. With
    // three printers they hold indexes 0 to 2 and the PDF entry 3; with none it is entry 0 and is
    // chosen by default.
    const int pdfEntry = cmbPrinter->count() - 1;
    int current = 0;
    if (m_printers.currentIsPdfFile()) {
        current = pdfEntry;
    } else {
        // findText gives -1 when nothing matches. The upper bound keeps the match among the real
        // printers, so a current printer that merely has the PDF entry's text as its name does not
        // select that entry.
        const int found = cmbPrinter->findText(m_printers.currentName(), Qt::MatchExactly);
        // A current printer the list lacks leaves the first entry chosen, so OK always has one.
        if (found >= 0 && found < pdfEntry)
            current = found;
    }
    cmbPrinter->setCurrentIndex(current);
    txtCopies->setText(u"1"_s);
    txtNum->setText(QString::number(NumbersPerPage));
    OK = false;
}

bool frmPrint::pdfFileChosen() const
{
    return cmbPrinter->currentIndex() == cmbPrinter->count() - 1;
}

// Selecting the whole text and returning the focus lets the user's next keystrokes replace the
// refused count.
void frmPrint::refuse(const QString &message)
{
    ui::messageBox(message, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
    txtCopies->selectAll();
    txtCopies->setFocus();
}

void frmPrint::cmdOK_Click()
{
    // Checked before the printer is touched, so a bad count neither opens the file dialog nor
    // changes the current printer.
    const std::variant<vb::Long, QString> copies = copiesFrom(txtCopies->text());
    if (const auto *message = std::get_if<QString>(&copies)) {
        refuse(*message);
        return;
    }
    if (pdfFileChosen()) {
        const QString path = askPdfPath();
        if (path.isEmpty())
            return; // no file chosen: the dialog stays as it is
        m_printers.makeCurrentPdfFile(path);
    } else {
        m_printers.makeCurrent(cmbPrinter->currentText());
    }
    Copies = std::get<vb::Long>(copies);
    // Set before accept(), which ends the modal loop, so the caller finds both results in place
    // when exec() returns.
    OK = true;
    accept();
}

void frmPrint::cmdCancel_Click()
{
    OK = false;
    reject();
}

void frmPrint::paintEvent(QPaintEvent *)
{
    // Line3 and Line4.
    drawSeparatorLines(*this, separatorTwips);
}

} // namespace bidpreview
