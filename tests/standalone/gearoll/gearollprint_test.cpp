// Gearoll's preview and printing: the main program's grid preview and print dialog on the page on show, and
// every page of a document printed into a PDF file.
#include "gearollfixture.h"

#include "standalone/gearoll/machinerykind.h"

#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"
#include "grid/view/qgrid2.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include "platform/print/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QPdfDocument>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using bidpreview::frmPrint;
using bidpreview::PreviewWindow;
using testsupport::DialogScript;

namespace {

// Checks what reaches the preview and the printer from a document whose pages each carry a name of
// their own in the first row. Dialogs are answered by a script that must be queued before the
// command opening them is clicked. Printing goes to a PDF whose path the scripted file dialog
// supplies; its text is then read back, so the name on a sheet tells which page was printed, in
// what order and how often.
class GearollPrinting : public GearollProgram
{
protected:
    // Pages 1 to count, each with its first row's machine named after the page.
    void fillPages(int count) const
    {
        auto &kind = static_cast<gearoll::MachineryKind &>(active()->kind());
        for (int page = 1; page <= count; ++page) {
            // On a new document AddPage hands out the IDs 1, 2, 3 and so on, so the loop counter
            // serves as the page's ID.
            active()->AddPage();
            kind.MachinePages.Item(page)->cJiXies.Item(1)->MC = u"机械页%1之机"_s.arg(page);
        }
    }
    // The print dialog answered: the PDF entry, copies, OK.
    static DialogScript::Script printToPdf(const QString &copies, const QString &pagesShown)
    {
        return DialogScript::as<frmPrint>([=](frmPrint &dialog) {
            EXPECT_EQ(dialog.txtNum->text(), pagesShown);
            // The PDF entry is the last in the list, however many printers the machine has.
            dialog.cmbPrinter->setCurrentIndex(dialog.cmbPrinter->count() - 1);
            dialog.txtCopies->setText(copies);
            dialog.cmdOK->click();
        });
    }
    static QStringList pageTexts(const QString &pdfPath)
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(pdfPath), QPdfDocument::Error::None);
        QStringList texts;
        // Spaces are taken out so that a name is found whatever gaps the text extraction puts
        // between its characters.
        for (int page = 0; page < pdf.pageCount(); ++page)
            texts << pdf.getAllText(page).text().remove(u' ');
        return texts;
    }
};

} // namespace

TEST_F(GearollPrinting, PreviewFitsThePageShownAndZoomsByButtonsAndClicks)
{
    ASSERT_TRUE(start());
    fillPages(1);
    DialogScript script;
    script.then(DialogScript::as<PreviewWindow>([](PreviewWindow &preview) {
        EXPECT_EQ(preview.windowTitle(), u"打印预览"_s);
        EXPECT_EQ(preview.lblPage->text(), u"第 1 页共 1 页"_s);
        EXPECT_FALSE(preview.btnNext->isEnabled());
        EXPECT_FALSE(preview.btnPrevious->isEnabled());
        EXPECT_FALSE(preview.btnZoomOut->isEnabled());
        EXPECT_FALSE(preview.btnPrint->isVisibleTo(&preview));
        EXPECT_FALSE(preview.scrollH->isVisibleTo(&preview));
        EXPECT_FALSE(preview.scrollV->isVisibleTo(&preview));
        EXPECT_EQ(preview.ZoomLevel, 0);
        // 15 twips make one pixel here, so 50 twips are about 3.3 pixels; the tolerance of one
        // pixel covers the rounding.
        EXPECT_NEAR(preview.picPage1->y(), 50.0 / 15, 1); // 50 twips from the top
        // At the fit level the factor follows from the picture: its height in pixels times 15
        // gives twips, divided by the natural height.
        EXPECT_NEAR(preview.GetZoomFactor(), preview.picPage1->height() * 15.0 / preview.NaturalHeight, 0.02);

        // Level 0 is the fit view; three clicks lead through levels 1 to 3, that is 0.75, 1.0 and
        // 1.25, where zooming in ends.
        for (const float factor : {0.75f, 1.0f, 1.25f}) {
            preview.btnZoomIn->click();
            EXPECT_FLOAT_EQ(preview.GetZoomFactor(), factor);
        }
        EXPECT_FALSE(preview.btnZoomIn->isEnabled());
        // A left click at 1.25 wraps to the fit view; with Shift it zooms out, wrapping the other way.
        preview.picPage1_MouseUp(Qt::LeftButton, Qt::NoModifier, 10, 10);
        EXPECT_EQ(preview.ZoomLevel, 0);
        preview.picPage1_MouseUp(Qt::LeftButton, Qt::ShiftModifier, 10, 10);
        EXPECT_EQ(preview.ZoomLevel, 3);
        preview.btnClose->click();
    }));
    click(u"Preview"_s);
    EXPECT_EQ(script.shown(), 1);
}

TEST_F(GearollPrinting, PrintAllPrintsWholeCopiesInTreeOrderAndShowsThePageAgain)
{
    ASSERT_TRUE(start());
    fillPages(3);
    standaloneshell::frmChild &window = *active();
    // Tree order 1, 3, 2.
    window.tree().setSelectedItem(window.tree().Nodes().Item(u"JiXie3"_s).get());
    window.MoveNodeUp();
    // Page 2 is neither first nor last in the tree order's run, so finding it on show afterwards
    // proves that printing brought it back.
    window.ShowPage(2);
    const QString pdf = testpaths::outputFile(u"gearoll-print-all.pdf"_s);
    // A PDF left by an earlier run is removed, so the sheets read below can come from this run
    // alone.
    QFile::remove(pdf);
    m_picker.answerFile(pdf);
    DialogScript script;
    script.then(printToPdf(u"2"_s, u"3"_s));
    click(u"PrintAll"_s);

    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), 6);
    // Two copies of three pages make six sheets, one complete set after the other and not page by
    // page.
    const QList<int> order{1, 3, 2, 1, 3, 2};
    for (int sheet = 0; sheet < 6; ++sheet) {
        EXPECT_TRUE(texts[sheet].contains(u"机械页%1之机"_s.arg(order[sheet]))) << sheet;
        EXPECT_TRUE(texts[sheet].contains(u"拟投入本合同工程的"_s)) << sheet;
    }
    EXPECT_EQ(window.QG->TableID, 2);
    EXPECT_EQ(cellText(window, 4, 1), u"机械页2之机"_s);
}

TEST_F(GearollPrinting, PrintPrintsThePageOnShowCopiesTimesAndACancelNothing)
{
    ASSERT_TRUE(start());
    fillPages(2);
    active()->ShowPage(1);
    const QString pdf = testpaths::outputFile(u"gearoll-print.pdf"_s);
    QFile::remove(pdf);
    m_picker.answerFile(pdf);
    DialogScript script;
    script.then(printToPdf(u"2.5"_s, u"1"_s)); // half to even: 2
    click(u"PrintDir"_s);
    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), 2);
    // Both sheets must hold page 1 and nothing of page 2, which separates two copies from two
    // pages.
    for (const QString &text : texts) {
        EXPECT_TRUE(text.contains(u"机械页1之机"_s));
        EXPECT_FALSE(text.contains(u"机械页2之机"_s));
    }

    QFile::remove(pdf);
    // The PDF was removed just before, so its absence after the cancel shows that nothing was
    // printed.
    script.then([](QDialog &dialog) { DialogScript::click(dialog, u"cmdCancel"_s); });
    click(u"Print"_s);
    EXPECT_FALSE(QFile::exists(pdf));
}
