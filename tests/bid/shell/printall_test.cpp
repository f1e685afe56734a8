// A bid made, filled, saved, closed and opened again through the main window's commands, then printed whole into
// a PDF file and read back: the pages in tree order, each with its own texts, the screen's page left as it was.
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/inifile.h"
#include "bid/shell/printedpages.h"
#include "bid/shell/recentfiles.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/frmchild.h"
#include "bid/model/tablekind.h"
#include "bid/preview/printdialog.h"
#include "charts/slope/xielv.h"
#include "grid/store/sheetexport.h"
#include "grid/view/qgrid2.h"
#include "platform/print/printer.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/treeview.h"
#include "platform/workbook/recordingsheet.h"
#include "tests/support/dialogscript.h"
#include "tests/bid/shell/mainwindowtest.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

namespace kind = bidmodel::PageClasses;

// The texts of a grid page's value cells as the grid shows them (a merged cell's range text).
QStringList valueTexts(lattix::QGrid2 &grid, vb::Long pageKind)
{
    // The list runs parallel to the page map's cells, so two lists taken from the same page kind
    // can be compared position by position. A cell the grid has no item for adds an empty string
    // instead of being left out, which would shift the texts after it.
    QStringList texts;
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(pagemaps::PageKind(pageKind)).cells) {
        const auto item = grid.Cell(cell.row, cell.col);
        if (!item) {
            texts << QString();
            continue;
        }
        // A MergedRangeID of zero stands for an unmerged cell, whose own text is taken. A nonzero
        // ID leads to the range, and if the page has no such range the item's own text serves
        // again.
        const auto range = item->MergedRangeID ? grid.page().MergedRanges->Item(item->MergedRangeID) : nullptr;
        texts << (range ? range->Text() : item->Text());
    }
    return texts;
}

// Gives the tree node of a page, or null when neither tree holds it. The ID is added to the kind's
// key when it is above zero, so {JiXie, 2} looks for "JiXie2", while a one-page kind with ID -1 is
// looked up by the bare key.
const widgets::TreeNode::Pointer nodeOf(frmChild &window, const BidPage &page)
{
    const QString key = bidmodel::PageKindKey(page.kind) + (page.ID > 0 ? QString::number(page.ID) : QString());
    if (auto node = window.Tr0->tree().Nodes().Item(key))
        return node;
    return window.Tr1->tree().Nodes().Item(key);
}

// Every grid page's value texts, each page shown by a click on its node.
std::map<std::pair<vb::Long, vb::Long>, QStringList> everyPage(frmChild &window)
{
    // Keyed by kind and ID, so the comparison of two readings does not hang on the order of the
    // pages. The clicks change the page on screen: after the call the last grid page in tree order
    // is shown, and a test that needs another must click it afterwards.
    std::map<std::pair<vb::Long, vb::Long>, QStringList> pages;
    for (const BidPage &page : pagesInTreeOrder(window)) {
        if (!bidmodel::isGridKind(page.kind))
            continue;
        // The function returns a value, so an ASSERT cannot be used here. EXPECT records the
        // missing node, and the check after it skips the page before the node is dereferenced.
        const auto node = nodeOf(window, page);
        EXPECT_TRUE(node) << page.kind << ' ' << page.ID;
        if (!node)
            continue;
        // The click fills the window's one grid with this page, so the texts have to be read
        // before the next round's click.
        window.NodeClick(node.get());
        pages[{page.kind, page.ID}] = valueTexts(*window.QG, page.kind);
    }
    return pages;
}

// Fixture for the printing tests. A test sets a current printer that writes a PDF, queues the
// answers to the print dialog, raises the command and then reads the PDF back.
class PrintAll : public MainWindowTest
{
protected:
    PrintAll() : MainWindowTest({1100, 800}) {}
    using MainWindowTest::click;

    void TearDown() override
    {
        // The current printer is set through a free function and not held by the fixture, so it is
        // taken back here; otherwise the next test would start with this one's PDF printer.
        print::setCurrentPrinter(nullptr);
        MainWindowTest::TearDown();
    }

    // A committed cell: the grid shows the text and raises its commit, which the window writes back.
    static void type(frmChild &window, const pagemaps::ValueCell &cell, const QString &text)
    {
        window.QG->setCellText(cell.row, cell.col, text);
        // setCellText alone changes what the grid shows and leaves the bid without the text. The
        // signal is what brings it into the bid's records, and from there into the saved file and
        // the print.
        Q_EMIT window.QG->CellTextChange(cell.row, cell.col, text);
    }
    // The index counts the value cells in the order of the page map, the same order in which
    // valueTexts lists them.
    static const pagemaps::ValueCell &cellOf(pagemaps::PageKind pageKind, int index)
    {
        return pagemaps::pageMap(pageKind).cells.at(index);
    }
    // Clicks a page's node, looked for in Tr0 and then in Tr1. It stands beside the base's click
    // on a command name, which the using-declaration keeps visible. A failed ASSERT leaves this
    // helper and not the test that called it.
    void click(frmChild &window, const QString &nodeKey)
    {
        auto node = window.Tr0->tree().Nodes().Item(nodeKey);
        if (!node)
            node = window.Tr1->tree().Nodes().Item(nodeKey);
        ASSERT_TRUE(node) << qPrintable(nodeKey);
        window.NodeClick(node.get());
    }
};

TEST_F(PrintAll, ABidMadeSavedAndReopenedPrintsEveryPageInTreeOrderAndTheScreenKeepsItsPage)
{
    // A new bid: a second person, a second machinery page, texts typed, a line on the slope diagram.
    click(u"FileNew"_s);
    frmChild *window = active();
    ASSERT_NE(window, nullptr);
    click(*window, u"RenYuan1"_s);
    type(*window, cellOf(pagemaps::PageKind::Person, 0), u"张三"_s);
    // The next text goes to the same map cell as the first person's name, yet belongs to the
    // second person, because AddMan leaves the new person's page shown. The same holds for
    // AddMachinePage below.
    window->AddMan();
    type(*window, cellOf(pagemaps::PageKind::Person, 0), u"李四"_s);
    click(*window, u"JiXie1"_s);
    type(*window, cellOf(pagemaps::PageKind::Machinery, 1), u"挖掘机甲"_s);
    click(*window, u"JiXie"_s);
    window->AddMachinePage();
    type(*window, cellOf(pagemaps::PageKind::Machinery, 1), u"压路机乙"_s);
    click(*window, u"YongKuan1"_s);
    type(*window, cellOf(pagemaps::PageKind::FundUse, 0), u"款项丙"_s);
    auto line = window->XL->AllPs->Add(1, slopix::XieLvZhunBei);
    line->cPs->Add(200, 200);
    line->cPs->Add(400, 300);
    // The line was put straight into the chart's collection, so the count and the window's dirty
    // flag are brought into step by hand.
    window->XL->AllCount = 1;
    window->setIsDirty(true);
    ASSERT_EQ(window->RenYuans().Count(), 2);
    ASSERT_EQ(window->MachinePages().Count(), 2);

    // Read before the save, as the measure for the reopened bid. Charts are not in it, which is
    // why the slope line is checked by itself after reopening.
    const auto typed = everyPage(*window);
    const QString file = dir.filePath(u"scenario.BDX"_s);
    // The answer must be waiting before the command runs, since the command asks for the path
    // while click is still on the stack.
    picker.answerFile(file);
    click(u"FileSave"_s);
    ASSERT_FALSE(window->IsDirty());
    window->close();
    // No event loop turns in the test, so deletions put off by the close are carried out here. The
    // old pointer must not be used after this; it is set anew once the file is open again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(active(), nullptr);

    click(u"Recent1"_s);
    window = active();
    ASSERT_NE(window, nullptr);
    // The caption holds the canonical form of the path, which can differ from the one the picker
    // gave if the temporary folder is reached through a link.
    EXPECT_EQ(window->Caption(), canonicalPath(file));
    EXPECT_EQ(everyPage(*window), typed);
    ASSERT_EQ(window->XL->AllPs->Count(), 1);
    EXPECT_TRUE(service.boxes().isEmpty());

    // The screen shows the second machinery page while everything prints.
    click(*window, u"JiXie2"_s);
    // Taken after the click on JiXie2, because reading the whole bid above left another page on
    // the screen.
    const QStringList shownBefore = valueTexts(*window->QG, kind::JiXie);
    const vb::Long tableIDBefore = window->QG->TableID;

    const QList<BidPage> pages = pagesInTreeOrder(*window);
    ASSERT_EQ(pages.first(), (BidPage{kind::RenYuan, 1}));
    const QString pdf = testpaths::outputFile(u"printall-scenario.pdf"_s);
    // This file lies outside the test's temporary folder and may remain from an earlier run.
    // Without the removal an old PDF could stand in for one that was not printed.
    QFile::remove(pdf);
    print::setCurrentPrinter(print::Printer::pdfFile(pdf, 300));
    testsupport::DialogScript script;
    // Queued before the command, as the handler runs inside the click on PrintAll while the dialog
    // is up. Capturing by reference is sound because the page list and the script are still in
    // scope then.
    script.then(testsupport::DialogScript::as<bidpreview::frmPrint>([&](bidpreview::frmPrint &dialog) {
        EXPECT_EQ(dialog.NumbersPerPage, pages.size());
        dialog.Copies = 1;
        // The handler presses no button, so it sets the dialog's OK flag itself in addition to
        // accepting the dialog.
        dialog.OK = true;
        dialog.accept();
    }));
    click(u"PrintAll"_s);
    EXPECT_EQ(script.shown(), 1);
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_EQ(service.busyDepth(), 0);

    // Kind, table ID and texts together show that printing did not go through the screen's grid
    // and leave another page there, not even another page of the same kind.
    EXPECT_EQ(window->CurClass, kind::JiXie);
    EXPECT_EQ(window->QG->TableID, tableIDBefore);
    EXPECT_EQ(valueTexts(*window->QG, kind::JiXie), shownBefore);

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    // One PDF page for each page of the bid, so an index in the page list is also the index in the
    // PDF. The expectations below rest on this, hence the ASSERT.
    ASSERT_EQ(document.pageCount(), pages.size());
    // Gives the zero-based index of the first PDF page holding the text, or -1. The texts typed
    // above differ from one another, so each names one page.
    const auto pageWith = [&](const QString &text) {
        for (int i = 0; i < document.pageCount(); ++i) {
            if (document.getAllText(i).text().contains(text))
                return i;
        }
        return -1;
    };
    // Each text on its own page, in the trees' order: persons, machinery, then the second tree's fund use.
    const int zhang = pageWith(u"张三"_s);
    const int li = pageWith(u"李四"_s);
    const int digger = pageWith(u"挖掘机甲"_s);
    const int roller = pageWith(u"压路机乙"_s);
    const int fund = pageWith(u"款项丙"_s);
    EXPECT_EQ(zhang, 0);
    EXPECT_EQ(li, 1);
    EXPECT_EQ(digger, pages.indexOf(BidPage{kind::JiXie, 1}));
    EXPECT_EQ(roller, pages.indexOf(BidPage{kind::JiXie, 2}));
    EXPECT_EQ(fund, pages.indexOf(BidPage{kind::YongKuan, 1}));
    EXPECT_FALSE(document.getAllText(li).text().contains(u"张三"_s)) << "nothing of the page before stays";
    EXPECT_FALSE(document.getAllText(roller).text().contains(u"挖掘机甲"_s));
    // The table titles, and the chart pages on their own paper.
    EXPECT_TRUE(document.getAllText(digger).text().contains(u"施工机械"_s));
    // A one-page kind stands in the list with ID -1. indexOf gives -1 for a page that is absent,
    // and the ASSERT keeps that from being used as a page number.
    const int slope = int(pages.indexOf(BidPage{kind::XieLv, -1}));
    ASSERT_GE(slope, 0);
    const QSizeF slopePaper = document.pagePointSize(slope);
    const QSizeF personPaper = document.pagePointSize(zhang);
    // The shape is compared and not a size in points: the slope diagram lies on landscape paper,
    // the person page on portrait.
    EXPECT_GT(slopePaper.width(), slopePaper.height());
    EXPECT_LT(personPaper.width(), personPaper.height());
}

TEST_F(PrintAll, PrintGroupPrintsTheSelectedGroupAndPrintThePageShownTwiceCollated)
{
    click(u"FileNew"_s);
    frmChild *window = active();
    ASSERT_NE(window, nullptr);
    click(*window, u"JiXie1"_s);
    type(*window, cellOf(pagemaps::PageKind::Machinery, 1), u"一号机"_s);
    window->AddMachinePage();
    type(*window, cellOf(pagemaps::PageKind::Machinery, 1), u"二号机"_s);
    window->IsTr1 = false;
    EXPECT_EQ(pagesOfSelectedGroup(*window), (QList<BidPage>{{kind::JiXie, 1}, {kind::JiXie, 2}}));

    const QString pdf = dir.filePath(u"group.pdf"_s);
    print::setCurrentPrinter(print::Printer::pdfFile(pdf, 150));
    testsupport::DialogScript script;
    // Makes a dialog handler for a number of copies and an expected page count. Both are captured
    // by value, since the handler runs later, when this call's parameters are gone.
    const auto confirm = [](vb::Long copies, vb::Long pages) {
        return testsupport::DialogScript::as<bidpreview::frmPrint>([copies, pages](bidpreview::frmPrint &dialog) {
            EXPECT_EQ(dialog.NumbersPerPage, pages);
            dialog.Copies = copies;
            dialog.OK = true;
            dialog.accept();
        });
    };
    // The dialog is told the pages of one copy: 2 copies of 2 pages give the 4 PDF pages expected
    // below, while NumbersPerPage stays 2.
    script.then(confirm(2, 2));
    click(u"PrintGroup"_s);
    QPdfDocument group;
    ASSERT_EQ(group.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(group.pageCount(), 4);
    // Collated copies run first, second, first, second, so even indexes carry the first machine.
    // Uncollated copies would put it on pages 0 and 1 and fail at index 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(group.getAllText(i).text().contains(i % 2 == 0 ? u"一号机"_s : u"二号机"_s)) << i;
    // The document is closed before the next print writes to the same path.
    group.close();

    // The page shown is the second machinery page; "mnuPrint" prints it alone, a cancelled dialog nothing.
    print::setCurrentPrinter(print::Printer::pdfFile(pdf, 150));
    script.then(confirm(1, 1));
    click(u"mnuPrint"_s);
    QPdfDocument shown;
    ASSERT_EQ(shown.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(shown.pageCount(), 1);
    EXPECT_TRUE(shown.getAllText(0).text().contains(u"二号机"_s));
    shown.close();

    // With the file gone, its absence after the cancelled dialog proves that nothing was printed.
    QFile::remove(pdf);
    script.then([](QDialog &dialog) { dialog.reject(); });
    click(u"Print"_s);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(service.boxes().isEmpty());
}

// Counts the grid controls made while it lives: a control's constructor gives it its child widgets, and each
// child's arrival reaches the application's event filter with the control as its receiver.
class GridControlsMade : public QObject
{
public:
    // A filter on the application object sees the events of the objects in its thread, so controls
    // need not be known beforehand to be counted.
    GridControlsMade() { QCoreApplication::instance()->installEventFilter(this); }
    ~GridControlsMade() override { QCoreApplication::instance()->removeEventFilter(this); }
    qsizetype count() const { return m_made.size(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // The cast succeeds once the grid's own constructor is running, because until then the
        // object's dynamic type is still that of a base class.
        if (event->type() == QEvent::ChildAdded && qobject_cast<lattix::QGrid2 *>(receiver))
            m_made.insert(receiver);
        // False lets the event go on to its receiver; the filter watches without changing
        // anything.
        return false;
    }

private:
    // A set, so that a control receiving several children counts once.
    QSet<QObject *> m_made;
};

TEST_F(PrintAll, PrintingABidAndLayingItsPagesIntoAWorkbookMakeNoGridControl)
{
    click(u"FileNew"_s);
    frmChild *window = active();
    ASSERT_NE(window, nullptr);
    click(*window, u"RenYuan1"_s);
    type(*window, cellOf(pagemaps::PageKind::Person, 0), u"张三"_s);
    click(*window, u"JiXie1"_s);
    type(*window, cellOf(pagemaps::PageKind::Machinery, 1), u"挖掘机甲"_s);

    // Created after the window and its grid exist, so the count starts at zero and covers what the
    // printing and the laying out make.
    GridControlsMade made;
    const QString pdf = dir.filePath(u"whole.pdf"_s);
    print::setCurrentPrinter(print::Printer::pdfFile(pdf, 100));
    testsupport::DialogScript script;
    script.then(testsupport::DialogScript::as<bidpreview::frmPrint>([](bidpreview::frmPrint &dialog) {
        dialog.Copies = 1;
        dialog.OK = true;
        dialog.accept();
    }));
    click(u"PrintAll"_s);
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), pagesInTreeOrder(*window).size());
    EXPECT_EQ(made.count(), 0);

    // A page made aside lays into a workbook as the same page shown on the screen does.
    AsidePages aside(*window);
    // Each page is laid out aside while the other one is on screen: RenYuan1 while JiXie1 is
    // shown, then JiXie1 while RenYuan1 is shown. The click follows the aside layout for that
    // reason.
    for (const BidPage &page : {BidPage{kind::RenYuan, 1}, BidPage{kind::JiXie, 1}}) {
        workbook::RecordingSheet asideSheet;
        lattix::layPageIntoSheet(aside.gridPage(page), asideSheet, [](vb::Long) {});
        click(*window, bidmodel::PageKindKey(page.kind) + QString::number(page.ID));
        workbook::RecordingSheet shownSheet;
        lattix::layPageIntoSheet(window->QG->page(), shownSheet, [](vb::Long) {});
        EXPECT_EQ(asideSheet.calls(), shownSheet.calls()) << page.kind;
        // Two empty recordings would be equal too, so the typed text is looked for as well.
        EXPECT_TRUE(asideSheet.calls().join(u'\n').contains(page.kind == kind::RenYuan ? u"张三"_s : u"挖掘机甲"_s));
    }
    EXPECT_EQ(made.count(), 0);
    EXPECT_TRUE(service.boxes().isEmpty());

    // Without this control the zeros above would also pass with a filter that notices nothing.
    const lattix::QGrid2 probe;
    EXPECT_EQ(made.count(), 1) << "the count sees a grid control made";
}

} // namespace
