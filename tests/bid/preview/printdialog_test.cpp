/*
 * Checks how the print dialog turns a chosen printer and a typed number of copies into a result
 * for its caller. Form_Load fills the dialog from a printer list, cmdOK_Click checks the copies
 * first and only then makes the printer current, and a refusal leaves the dialog open. The
 * fixture's scripted list records each printer made current, so a test can show that a refused or
 * cancelled dialog touched none. The last test uses the program's real printer list instead.
 */
#include "bid/preview/printdialog.h"

#include "tests/bid/preview/scriptedprinters.h"

#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bidpreview::frmPrint;

namespace {

// Shown for text that is no number and for numbers too large for a Long; the other message is for
// numbers that round to less than 1.
const QString notANumber = u"您输入的不是有效的数字，请输入大于0的整数！"_s;
const QString notAboveZero = u"请输入大于0的整数！"_s;

class PrintDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        printers.printers = {u"甲打印机"_s, u"乙打印机"_s, u"丙打印机"_s};
        // The second of three, so that finding it chosen cannot be confused with a list that
        // simply starts at its first entry.
        printers.current = u"乙打印机"_s;
    }

    // Types the copies and confirms; the dialog's result tells whether it closed.
    void confirm(frmPrint &dialog, const QString &copies)
    {
        // A dialog keeps its result after closing, so it is cleared before each try. It is still 0
        // afterwards if the entry was refused.
        dialog.setResult(0);
        dialog.txtCopies->setText(copies);
        dialog.cmdOK_Click();
    }

    QStringList entries(const frmPrint &dialog) const
    {
        QStringList list;
        for (int i = 0; i < dialog.cmbPrinter->count(); ++i)
            list << dialog.cmbPrinter->itemText(i);
        return list;
    }

    ui::ScriptedService service;
    ScriptedPrinters printers;
};

// The pages per copy are the caller's: the box only shows them. The printer settings button has nothing to do,
// so the user never meets it.
TEST_F(PrintDialog, ShowsThePagesPerCopyReadOnlyAndNoPropertiesButton)
{
    frmPrint dialog(printers);
    dialog.NumbersPerPage = 3;
    // isVisible() is false for any child of a hidden window, so without this the check on
    // cmdProperty would prove nothing.
    dialog.show();
    dialog.Form_Load();
    EXPECT_TRUE(dialog.txtNum->isReadOnly());
    EXPECT_FALSE(dialog.cmdProperty->isVisible());
    EXPECT_TRUE(dialog.cmdOK->isVisible());
    EXPECT_TRUE(dialog.cmdCancel->isVisible());
    EXPECT_EQ(dialog.txtNum->text(), u"3"_s);
    dialog.hide();
}

TEST_F(PrintDialog, LoadsThePrintersInOrderWithTheCurrentOneChosenAndAPdfEntry)
{
    frmPrint dialog(printers);
    dialog.NumbersPerPage = 7;
    dialog.Form_Load();
    EXPECT_EQ(dialog.windowTitle(), u"打印"_s);
    EXPECT_EQ(entries(dialog), (QStringList{u"甲打印机"_s, u"乙打印机"_s, u"丙打印机"_s, u"PDF 文件"_s}));
    EXPECT_EQ(dialog.cmbPrinter->currentIndex(), 1);
    EXPECT_EQ(dialog.txtCopies->text(), u"1"_s);
    EXPECT_EQ(dialog.txtNum->text(), u"7"_s);
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(dialog.Copies, 0);

    struct Case
    {
        QStringList installed;
        QString current;
        bool pdf;
        int chosen;
    };
    // A current PDF file selects the entry after the two printers, index 2. A current printer that
    // is not in the list falls back to the first entry, and with no printers that first entry is
    // the PDF one.
    for (const Case &c : {Case{{u"甲"_s, u"乙"_s}, u"/tmp/a.pdf"_s, true, 2}, Case{{u"甲"_s, u"乙"_s}, u"丁"_s, false, 0},
                          Case{{}, QString(), false, 0}}) {
        printers.printers = c.installed;
        printers.current = c.current;
        printers.pdf = c.pdf;
        dialog.Form_Load();
        EXPECT_EQ(dialog.cmbPrinter->currentIndex(), c.chosen) << c.current.toStdString();
        // The same dialog is loaded again each time, so this also shows that the list is refilled
        // and not added to.
        EXPECT_EQ(dialog.cmbPrinter->count(), c.installed.size() + 1);
    }
}

TEST_F(PrintDialog, TheCopiesAsTypedAndTheirRefusals)
{
    struct Case
    {
        QString typed;
        vb::Long copies; // 0: refused
        QString message;
    };
    // Halves round to the even number, so 2.5 gives 2 and 1.5 gives 2 as well. 0.4 is a number but
    // rounds to 0, so it gets the other message. 2147483647 is the largest Long; one more counts
    // as not a number.
    const QList<Case> cases{
        {u"3"_s, 3, {}},
        {u"2.6"_s, 3, {}},
        {u"2.5"_s, 2, {}},
        {u"1.5"_s, 2, {}},
        {u" 4 "_s, 4, {}},
        {u"0"_s, 0, notAboveZero},
        {u"-2"_s, 0, notAboveZero},
        {u"0.4"_s, 0, notAboveZero},
        {u"abc"_s, 0, notANumber},
        {u""_s, 0, notANumber},
        {u"3份"_s, 0, notANumber},
        {u"2147483647"_s, 2147483647, {}},
        {u"2147483648"_s, 0, notANumber},
        {u"99999999999999"_s, 0, notANumber},
        {u"1E300"_s, 0, notANumber},
    };
    for (const Case &c : cases) {
        frmPrint dialog(printers);
        dialog.Form_Load();
        // Cleared after loading, so that what is counted below comes from the confirmation alone.
        service.clearBoxes();
        printers.made.clear();
        confirm(dialog, c.typed);
        const std::string what = c.typed.toStdString();
        if (c.copies > 0) {
            EXPECT_TRUE(dialog.OK) << what;
            EXPECT_EQ(dialog.Copies, c.copies) << what;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << what;
            EXPECT_TRUE(service.boxes().isEmpty()) << what;
        } else {
            EXPECT_FALSE(dialog.OK) << what;
            EXPECT_EQ(dialog.Copies, 0) << what;
            EXPECT_EQ(dialog.result(), 0) << what; // still open
            ASSERT_EQ(service.boxes().size(), 1) << what;
            EXPECT_EQ(service.boxes()[0].text, c.message) << what;
            EXPECT_EQ(service.boxes()[0].title, u"警告"_s);
            EXPECT_EQ(service.boxes()[0].icon, ui::Icon::Critical);
            // The refused text is left selected, so the next key typed replaces it.
            EXPECT_EQ(dialog.txtCopies->selectedText(), c.typed) << what;
            EXPECT_TRUE(printers.made.isEmpty()) << what;
        }
    }
}

TEST_F(PrintDialog, CancelAfterARefusalKeepsTheCopiesAndTheCurrentPrinter)
{
    frmPrint dialog(printers);
    dialog.Form_Load();
    confirm(dialog, u"3"_s);
    ASSERT_EQ(dialog.Copies, 3);
    printers.made.clear();

    // Loading again resets OK but not Copies, which still holds the 3 accepted before; the refusal
    // and the cancel below leave it alone too.
    dialog.Form_Load();
    dialog.cmbPrinter->setCurrentIndex(0);
    confirm(dialog, u"0"_s);
    dialog.cmdCancel_Click();
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(dialog.Copies, 3);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(printers.made.isEmpty());
    EXPECT_EQ(printers.current, u"乙打印机"_s);

    // The close box cancels too.
    dialog.Form_Load();
    // Set by hand, since Form_Load has just cleared it and reject() would otherwise have nothing
    // to change.
    dialog.OK = true;
    dialog.reject();
    EXPECT_FALSE(dialog.OK);
}

TEST_F(PrintDialog, TheChosenPrinterStaysCurrentForTheNextDialog)
{
    {
        frmPrint dialog(printers);
        dialog.Form_Load();
        dialog.cmbPrinter->setCurrentIndex(2);
        confirm(dialog, u"1"_s);
        EXPECT_EQ(printers.made, QStringList{u"丙打印机"_s});
    }
    // The first dialog is gone by now, so the choice can only have come through the printer list.
    frmPrint next(printers);
    next.Form_Load();
    EXPECT_EQ(next.cmbPrinter->currentText(), u"丙打印机"_s);
}

TEST_F(PrintDialog, ThePdfEntryAsksForTheFileAndACancelKeepsTheDialogOpen)
{
    widgets::ScriptedPicker picker;
    frmPrint dialog(printers);
    dialog.Form_Load();
    dialog.cmbPrinter->setCurrentIndex(3);
    // An empty answer stands for a file dialog that was cancelled. The copies were valid, yet
    // neither they nor the printer are taken over.
    picker.answerFile(std::nullopt);
    confirm(dialog, u"2"_s);
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(dialog.Copies, 0);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(printers.made.isEmpty());

    picker.answerFile(u"/tmp/quenda-print-dialog.pdf"_s);
    confirm(dialog, u"2"_s);
    EXPECT_TRUE(dialog.OK);
    EXPECT_EQ(dialog.Copies, 2);
    EXPECT_EQ(printers.made, QStringList{u"PDF /tmp/quenda-print-dialog.pdf"_s});
    // One file dialog for each confirmation: the path is asked for again after a cancel.
    ASSERT_EQ(picker.filesShown().size(), 2);
    EXPECT_TRUE(picker.filesShown()[0].save);
    EXPECT_EQ(picker.filesShown()[0].defaultExt, u"pdf"_s);

    dialog.Form_Load();
    EXPECT_EQ(dialog.cmbPrinter->currentIndex(), 3);
}

} // namespace

namespace {

TEST(SystemPrinters, APdfFileChosenBecomesTheProgramsCurrentPrinter)
{
    bidpreview::PrinterList &printers = bidpreview::systemPrinters();
    EXPECT_EQ(printers.names(), print::Printer::printerNames());
    // Changes the current printer of the whole process, and nothing here sets it back.
    printers.makeCurrentPdfFile(u"/tmp/quenda-current.pdf"_s);
    EXPECT_TRUE(printers.currentIsPdfFile());
    EXPECT_EQ(printers.currentName(), u"/tmp/quenda-current.pdf"_s);
    EXPECT_EQ(print::currentPrinter().DeviceName(), u"/tmp/quenda-current.pdf"_s);
}

} // namespace
