// A line being drawn on a bid's chart page and not yet ended with the right button, as a bidder leaves it: the
// page switched, the bid saved, printed or closed. The line is kept as a right click keeps it, or dropped with
// its tool released when it has a single point.
#include "bid/shell/filecommands.h"
#include "tests/bid/shell/mainwindowtest.h"
#include "tests/charts/mousesession.h"

#include "bid/preview/previewwindow.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "platform/widgets/treeview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

using namespace Qt::StringLiterals;
using biddocument::frmChild;

namespace {

struct ChartPage
{
    const char *name;
    QString node;  // the page's node in the lower tree
    QString tool;  // the drawing tool armed
    charts::ChartControl *(*chart)(frmChild &);
};

const ChartPage chartPages[] = {
    {"slope diagram", u"XieLv"_s, u"LuJi"_s, [](frmChild &w) -> charts::ChartControl * { return w.XL; }},
    {"management curve", u"QuXian"_s, u"Spline"_s, [](frmChild &w) -> charts::ChartControl * { return w.GL; }},
    {"bar chart", u"ZongTi"_s, u"HengDao"_s, [](frmChild &w) -> charts::ChartControl * { return w.ZT; }},
};

const QList<QPointF> twoPoints{{200, 300}, {420, 300}};
const QList<QPointF> onePoint{{200, 300}};

class UnendedChartLine : public MainWindowTest
{
protected:
    using MainWindowTest::click;

    // A new bid with the chart's page shown, its tool clicked and the points clicked on the paper, the band
    // following the mouse on: a line begun and not ended.
    frmChild &beginLine(const ChartPage &page, const QList<QPointF> &points)
    {
        bidshell::FileNewProc(main);
        frmChild &window = *active();
        showNode(window, page.node);
        click(page.tool);
        tapestra::CommonBack &paper = *page.chart(window)->Back1;
        chartstest::beginLine(paper, points);
        EXPECT_EQ(paper.toolTip(), u"右键结束"_s);
        EXPECT_EQ(page.chart(window)->AllCount, 0);
        EXPECT_FALSE(window.IsDirty());
        return window;
    }
    static void showNode(frmChild &window, const QString &key)
    {
        auto node = window.Tr0->tree().Nodes().Item(key);
        if (!node)
            node = window.Tr1->tree().Nodes().Item(key);
        ASSERT_TRUE(node) << qPrintable(key);
        window.NodeClick(node.get());
    }
    // Closed without its question, deferred deletions done.
    static void closeUnchanged(frmChild &window)
    {
        window.setIsDirty(false);
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool toolChecked(const ChartPage &page) const { return main.ABar->tool(page.tool).isChecked(); }
    QString path() const { return dir.filePath(u"bid.bdx"_s); }
    frmChild *reopen()
    {
        QString file = path();
        bidshell::FileOpenProc(main, file);
        return active();
    }
};

TEST_F(UnendedChartLine, ASwitchToAnotherPageKeepsALineAndDropsASinglePoint)
{
    for (const ChartPage &page : chartPages) {
        for (const bool kept : {true, false}) {
            SCOPED_TRACE(std::string(page.name) + (kept ? ", two points" : ", one point"));
            frmChild &window = beginLine(page, kept ? twoPoints : onePoint);
            showNode(window, u"JiXie1"_s);
            charts::ChartControl &chart = *page.chart(window);
            EXPECT_EQ(chart.AllCount, kept ? 1 : 0);
            EXPECT_EQ(window.IsDirty(), kept);
            EXPECT_FALSE(chart.IsDrawing);
            EXPECT_FALSE(toolChecked(page));
            EXPECT_TRUE(chart.Back1->toolTip().isEmpty());
            closeUnchanged(window);
        }
    }
}

TEST_F(UnendedChartLine, TheSavedBidHoldsTheLine)
{
    for (const ChartPage &page : chartPages) {
        SCOPED_TRACE(page.name);
        frmChild &window = beginLine(page, twoPoints);
        ASSERT_TRUE(bidshell::FileSaveProc(main, path(), window));
        EXPECT_FALSE(window.IsDirty());
        EXPECT_FALSE(toolChecked(page));
        closeUnchanged(window);
        bidshell::OpenDocumentSet.Clear();
        frmChild *opened = reopen();
        ASSERT_TRUE(opened);
        EXPECT_EQ(page.chart(*opened)->AllCount, 1);
        closeUnchanged(*opened);
        bidshell::OpenDocumentSet.Clear();
    }
}

TEST_F(UnendedChartLine, ClosingTheBidAsksToSaveTheLine)
{
    frmChild &window = beginLine(chartPages[0], twoPoints);
    service.answer(ui::Answer::Yes);
    picker.answerFile(path());
    EXPECT_TRUE(window.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(service.boxes()[0].text.endsWith(u"的内容已经被修改，是否保存？"_s));
    bidshell::OpenDocumentSet.Clear();
    frmChild *opened = reopen();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->XL->AllCount, 1);
}

TEST_F(UnendedChartLine, ThePreviewShowsTheLineEnded)
{
    for (const ChartPage &page : chartPages) {
        SCOPED_TRACE(page.name);
        frmChild &window = beginLine(page, twoPoints);
        auto shown = std::make_shared<bool>(false);
        QTimer::singleShot(0, [shown] {
            if (auto *preview = qobject_cast<bidpreview::PreviewWindow *>(QApplication::activeModalWidget())) {
                *shown = true;
                preview->btnClose_Click();
            }
        });
        click(u"FilePrintPreview"_s);
        EXPECT_TRUE(*shown);
        EXPECT_EQ(page.chart(window)->AllCount, 1);
        EXPECT_TRUE(window.IsDirty());
        closeUnchanged(window);
    }
}

} // namespace
