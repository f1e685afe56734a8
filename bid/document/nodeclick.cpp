// The page trees' events: the node click that shows a node's page, the focus that chooses the tree the page
// commands act on, and the right button's popup by the selected node.
#include "bid/document/frmchild.h"

#include "bid/document/documenthost.h"
#include "bid/model/tablekind.h"

#include "platform/ui/service.h"
#include "platform/widgets/treeview.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace biddocument {

namespace kind = bidmodel::PageClasses;

namespace {

bool isPagedKind(vb::Long pageKind)
{
    return pageKind >= kind::RenYuan && pageKind <= kind::TeShu;
}

// Clears a flag on every way out of a scope.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

struct PopupBands
{
    QString group; // on the kind's group node (or its one node)
    QString page;  // on a person or page node
};

// The popup bands of the kinds, the first tree's (2 to 4) and the second's (5 to 14).
const PopupBands *popupBandsOf(vb::Long pageKind)
{
    static const QHash<vb::Long, PopupBands> bands{
        {kind::RenYuan, {u"InPopupRenYuan"_s, u"PopupRenYuan"_s}},
        {kind::JiXie, {u"InPopupJiXie"_s, u"PopupJiXie"_s}},
        {kind::YiQi, {u"InPopupYiQi"_s, u"PopupYiQi"_s}},
        {kind::YongKuan, {u"InPopupYongKuan"_s, u"PopupOther"_s}},
        {kind::YongDi, {u"InPopupYongDi"_s, u"PopupOther"_s}},
        {kind::FenBao, {u"InPopupFenBao"_s, u"PopupOther"_s}},
        {kind::TeShu, {u"InPopupTeShu"_s, u"PopupOther"_s}},
        {kind::TiaoJia, {u"InPopupTiaoJia"_s, u"InPopupTiaoJia"_s}},
        {kind::JiQi, {u"InPopupJiQi"_s, u"InPopupJiQi"_s}},
        {kind::XieLv, {u"InPopupXL"_s, u"InPopupXL"_s}},
        {kind::QuXian, {u"InPopupGL"_s, u"InPopupGL"_s}},
        {kind::ZhouQi, {u"InPopupZhouQi"_s, u"InPopupZhouQi"_s}},
        {kind::ZongTi, {u"InPopupZT"_s, u"InPopupZT"_s}},
    };
    const auto found = bands.constFind(pageKind);
    return found == bands.constEnd() ? nullptr : &*found;
}

constexpr int rightButton = 2;

} // namespace

void frmChild::NodeClick(widgets::TreeNode *Node)
{
    if (IsShowingNode) {
        // Showing lets events run (the grid's template load): a second click waits for the first to finish.
        ui::messageBox(u"上一节点内容尚未显示完毕！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
    } else if (Node) {
        const FlagGuard showing(IsShowingNode);
        showKindPage(bidmodel::ClassOfNode(Node->Key()), Node->Tag().toLong());
    }
    CheckCmd();
}

void frmChild::showKindPage(vb::Long pageKind, vb::Long ID)
{
    CurClass = pageKind;
    CurID = ID;
    matchToolsToPage();
    // A group node shows its kind's empty page also when a page of the kind is shown, so the grid never keeps
    // a page whose node is not the one selected.
    const bool emptyGroup = ID == -1 && isPagedKind(CurClass);
    if (CurClass == PreClass && !emptyGroup) {
        showPageOfKind(CurClass, CurID);
    } else {
        if (bidmodel::isGridKind(CurClass)) {
            LoadQG(CurClass);
            showPageOfKind(CurClass, CurID);
        }
        SwitchPageKind(CurClass);
    }
    PreClass = CurClass;
}

void frmChild::matchToolsToPage()
{
    m_host.setToolEnabled(u"FileExport"_s, bidmodel::isGridKind(CurClass));
}

void frmChild::showNodePage(vb::Long pageKind, vb::Long ID)
{
    const FlagGuard showing(IsShowingNode);
    showKindPage(pageKind, ID);
    CheckCmd();
}

void frmChild::showEmptyPage(vb::Long pageKind)
{
    showNodePage(pageKind, -1);
}

void frmChild::showPageOfKind(vb::Long pageKind, vb::Long ID)
{
    switch (pageKind) {
    case kind::RenYuan:
        ShowRenYuan(ID);
        break;
    case kind::JiXie:
        ShowMachinePage(ID);
        break;
    case kind::YiQi:
        ShowYiQiPage(ID);
        break;
    case kind::YongKuan:
        ShowYongKuanPage(ID);
        break;
    case kind::YongDi:
        ShowYongDiPage(ID);
        break;
    case kind::FenBao:
        ShowFenBaoPage(ID);
        break;
    case kind::TeShu:
        ShowTeShuFenBaoPage(ID);
        break;
    case kind::TiaoJia:
        ShowXiShu();
        break;
    case kind::JiQi:
        ShowJiQi();
        break;
    case kind::ZhouQi:
        ShowZhouQi();
        break;
    default:
        break; // a chart control holds its page already
    }
}

// A right-button release shows the popup of the tree's selected node (not the node under the pointer), for
// the kinds of that tree only.
void frmChild::treeMouseUp(const widgets::TreeView &tree, vb::Long firstKind, vb::Long lastKind, int Button)
{
    const auto node = tree.SelectedItem();
    if (Button != rightButton || !node)
        return;
    const vb::Long pageKind = bidmodel::ClassOfNode(node->Key());
    const PopupBands *bands = popupBandsOf(pageKind);
    if (bands && pageKind >= firstKind && pageKind <= lastKind)
        m_host.popupBand(node->Tag().toLong() == -1 ? bands->group : bands->page);
}

void frmChild::Tr0_MouseUp(int Button, int, float, float)
{
    treeMouseUp(*Tr0, kind::RenYuan, kind::YiQi, Button);
}

void frmChild::Tr1_MouseUp(int Button, int, float, float)
{
    treeMouseUp(*Tr1, kind::YongKuan, kind::ZongTi, Button);
}

} // namespace biddocument
