/*
 * Fills a bid with sample tree nodes, hands it to a document window and saves five pictures as the
 * pane is rolled, dragged and hidden. Each picture starts from the state the previous one left, so
 * the steps cannot be reordered without changing the images. The checks are few: that each image
 * was written, and that the grid reaches the left edge once the pane is hidden.
 */
#include "bid/document/frmchild.h"

#include "tests/bid/document/recordinghost.h"
#include "tests/support/testpaths.h"

#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/scriptedservice.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

// Both trees with a group per kind and a few pages, as a bid has them.
std::unique_ptr<BidDocument> bidWithPages()
{
    auto bid = std::make_unique<BidDocument>();
    using widgets::Relationship;
    // A group node's key, text and image, then the text, image and number of the pages below it;
    // zero pages leaves the group without children.
    struct Group
    {
        QString key, text;
        int image;
        QString pageText;
        int pageImage;
        int pages;
    };
    const auto fill = [](widgets::Tree &tree, const QList<Group> &groups) {
        for (const Group &group : groups) {
            auto node = tree.Nodes().Add(group.key, group.text, vb::Integer(group.image), vb::Integer(group.image));
            // Group nodes carry -1 as their tag, whereas pages carry their number counted from 1,
            // so the tag tells the two apart.
            node->setTag(vb::Integer(-1));
            for (int id = 1; id <= group.pages; ++id) {
                // The page key is the group key plus the number: JiXie with two pages gives JiXie1
                // and JiXie2, with images 16 and 17.
                auto page = tree.Nodes().Add(group.key, Relationship::Child, group.key + QString::number(id),
                                             group.pageText + QString::number(id), vb::Integer(group.pageImage),
                                             vb::Integer(group.pageImage + 1));
                page->setTag(vb::Long(id));
            }
            node->setExpanded(group.pages > 0);
        }
    };
    fill(bid->Tr0, {{u"RenYuan"_s, u"表2 拟在本合同工程任职的Vitaroll表"_s, 14, u"人员"_s, 14, 3},
                    {u"JiXie"_s, u"表3 拟投入本合同工程的Gearoll表"_s, 12, u"机械页"_s, 16, 2},
                    {u"YiQi"_s, u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s, 13, u"仪器页"_s, 18, 1}});
    fill(bid->Tr1, {{u"YongKuan"_s, u"表5 Fundara"_s, 1, u"用款估算页"_s, 20, 2},
                    {u"YongDi"_s, u"表6 Plotara"_s, 2, u"临时用地页"_s, 22, 1},
                    {u"FenBao"_s, u"表7 Subrix"_s, 3, u"分包页"_s, 24, 1},
                    {u"TeShu"_s, u"表8 Subrana"_s, 4, u"特殊分包页"_s, 26, 1},
                    {u"TiaoJia"_s, u"表9 调价公式的近似权重系数表"_s, 5, {}, 0, 0},
                    {u"JiQi"_s, u"表10 Indexa"_s, 6, {}, 0, 0},
                    {u"XieLv"_s, u"施组 表2 Inclina"_s, 7, {}, 0, 0},
                    {u"QuXian"_s, u"施组 表3 Curvella"_s, 8, {}, 0, 0},
                    {u"ZhouQi"_s, u"施组 表6 Cyclora"_s, 9, {}, 0, 0},
                    {u"ZongTi"_s, u"施组 表7 Planora"_s, 10, {}, 0, 0}});
    // The second person's page is selected to agree with the CurClass 2 and CurID 2 that the test
    // sets on the window.
    bid->Tr0.setSelectedItem(bid->Tr0.Nodes().Item(u"RenYuan2"_s).get());
    return bid;
}

void shoot(QWidget &window, const QString &name)
{
    // Pending layout and paint events are handled first, otherwise the picture could show the
    // window before the last step took effect.
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testpaths::outputFile(name)));
}

// Left as images to look at (scripts/document-window-shots.sh takes them under Xvfb): a window with nodes, its
// frames rolled up, its splitters dragged and its pane hidden.
TEST(DocumentWindowShots, ANewWindowFramesRolledSplittersDragged)
{
    ui::ScriptedService service;
    RecordingHost host;
    frmChild child(host);
    // The window lives on the stack, so Qt must not delete it when it closes.
    child.setAttribute(Qt::WA_DeleteOnClose, false);
    child.setCaption(u"新建文件1"_s);
    child.Form_Load();
    child.takeDocument(bidWithPages());
    // Form_Load leaves these parts hidden, so they are shown by hand in place of a bid's builder.
    for (QWidget *widget : std::initializer_list<QWidget *>{child.Frame[0], child.Frame[1], child.VBar, child.HBar,
                                                             child.Frame1, child.QG})
        widget->show();
    child.CurClass = 2;
    child.CurID = 2;
    // With kind 2 and a positive ID the four page buttons come out enabled in the pictures.
    child.CheckCmd();
    child.resize(1000, 700);
    child.show();
    shoot(child, u"documentwindow-1-new.png"_s);

    // The signal runs the window's handler, which rearranges the pane; the frame's own rolled
    // state is set separately.
    Q_EMIT child.Frame[0]->UpClick();
    child.Frame[0]->setIsDown(true);
    shoot(child, u"documentwindow-2-upper-rolled.png"_s);

    child.HBar->beginDrag();
    // Positions are in twips, 15 to a pixel, so 2400 is 160 pixels. Dragging this bar also unrolls
    // the upper frame that was rolled up for the second picture.
    child.HBar->dragTo(2400);
    child.HBar->endDrag();
    child.VBar->beginDrag();
    child.VBar->dragTo(4500);
    child.VBar->endDrag();
    shoot(child, u"documentwindow-3-splitters-dragged.png"_s);

    Q_EMIT child.Frame[1]->UpClick();
    child.Frame[1]->setIsDown(true);
    shoot(child, u"documentwindow-4-lower-rolled.png"_s);

    child.HideFrame();
    shoot(child, u"documentwindow-5-pane-hidden.png"_s);
    EXPECT_EQ(child.QG->geometry().left(), 0);
}

} // namespace
