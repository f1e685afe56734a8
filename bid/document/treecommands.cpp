/*
 * Routes the page commands of the trees by the selected node. The node's key gives its kind, and
 * its Tag tells a group or one-page node (-1) from a page node. Adding, inserting and deleting go
 * through one table of window routines; emptying a group, opening a library and moving a node have
 * their own paths. Moves and emptying mark the bid changed here, while the table's routines are
 * called without that step.
 */
#include "bid/document/treecommands.h"

#include "bid/document/frmchild.h"
#include "bid/document/treemoves.h"
#include "bid/libraries/librarywindows.h"

#include "bid/model/tablekind.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

namespace kind = bidmodel::PageClasses;

struct KindRoutines
{
    void (frmChild::*add)();
    void (frmChild::*insert)();
    void (frmChild::*remove)();
};

// The window's routines of a paged kind (2 to 8); nullptr for any other.
const KindRoutines *routinesOf(vb::Long pageKind)
{
    // One row per kind in the order of the kind numbers, since the row is found by subtraction:
    // kind 2 takes row 0 and kind 8 row 6. A new or moved kind needs its row in the same place,
    // and the range check below must match.
    static const KindRoutines routines[] = {
        {&frmChild::AddMan, &frmChild::InsertMan, &frmChild::DeleteMan},
        {&frmChild::AddMachinePage, &frmChild::InsertMachinePage, &frmChild::DeleteMachinePage},
        {&frmChild::AddYiQiPage, &frmChild::InsertYiQiPage, &frmChild::DeleteYiQiPage},
        {&frmChild::AddYongKuanPage, &frmChild::InsertYongKuanPage, &frmChild::DeleteYongKuanPage},
        {&frmChild::AddYongDiPage, &frmChild::InsertYongDiPage, &frmChild::DeleteYongDiPage},
        {&frmChild::AddFenBaoPage, &frmChild::InsertFenBaoPage, &frmChild::DeleteFenBaoPage},
        {&frmChild::AddTeShuFenBaoPage, &frmChild::InsertTeShuFenBaoPage, &frmChild::DeleteTeShuFenBaoPage},
    };
    if (pageKind < kind::RenYuan || pageKind > kind::TeShu)
        return nullptr;
    return &routines[pageKind - kind::RenYuan];
}

void refuse(const QString &text)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
}

widgets::TreeNode::Pointer selectedNode(const frmChild &window)
{
    return window.currentTree().SelectedItem();
}

bool isGroupNode(const widgets::TreeNode &node)
{
    return node.Tag().toLong() == -1;
}

// The page routine of the selected page node's kind; refusal on a group or one-page node.
void onPageNode(frmChild &window, void (frmChild::*KindRoutines::*routine)(), const QString &refusal)
{
    // The Tag is tested before the kind, so a group node of a paged kind is refused as well. A
    // node with another Tag whose kind has no row is passed over without a message.
    const auto node = selectedNode(window);
    if (!node)
        return;
    if (isGroupNode(*node)) {
        refuse(refusal);
        return;
    }
    if (const KindRoutines *routines = routinesOf(bidmodel::ClassOfNode(node->Key())))
        (window.*(routines->*routine))();
}

void showTakingEntries(bidlibraries::LibraryWindow &library)
{
    library.showWithButtons(library.takingButtons(), true);
}

void clearPages(frmChild &window, vb::Long pageKind)
{
    // Covers the same seven kinds as the table in routinesOf; a kind added there needs its case
    // here, or its nodes would go while its pages stay.
    switch (pageKind) {
    case kind::RenYuan:
        window.RenYuans().Clear();
        break;
    case kind::JiXie:
        window.MachinePages().Clear();
        break;
    case kind::YiQi:
        window.YiQiPages().Clear();
        break;
    case kind::YongKuan:
        window.YongKuanPages().Clear();
        break;
    case kind::YongDi:
        window.YongDiPages().Clear();
        break;
    case kind::FenBao:
        window.FenBaoPages().Clear();
        break;
    case kind::TeShu:
        window.TeShuFenBaoPages().Clear();
        break;
    default:
        break;
    }
}

} // namespace

void AddNodePage(frmChild &window)
{
    const auto node = selectedNode(window);
    if (!node)
        return;
    // Only the kind is asked for, not the Tag, because a page may also be added from the group
    // node itself; that is why onPageNode is not used here.
    if (const KindRoutines *routines = routinesOf(bidmodel::ClassOfNode(node->Key())))
        (window.*(routines->add))();
    else
        refuse(u"不能添加"_s);
}

void InsertNodePage(frmChild &window)
{
    onPageNode(window, &KindRoutines::insert, u"不能插入！"_s);
}

void DeleteNodePage(frmChild &window)
{
    onPageNode(window, &KindRoutines::remove, u"不能删除该节点！"_s);
}

void EmptyNodeGroup(frmChild &window)
{
    auto node = selectedNode(window);
    if (!node)
        return;
    // From a page node the command climbs one level to its group, so that the whole group is
    // emptied and not just the children of that page.
    if (!isGroupNode(*node) && node->Parent())
        node = node->Parent();
    const vb::Long pageKind = bidmodel::ClassOfNode(node->Key());
    if (routinesOf(pageKind)) {
        // Pages, nodes and counter go together. With the counter at 0 the next page gets ID 1
        // again, which would meet an old page or node key if either were left behind.
        clearPages(window, pageKind);
        bidpages::RemoveChildNodes(window.currentTree().tree(), node);
        *bidfiles::counterOf(window.document(), pageKind) = 0;
        // Without this the grid would go on showing a page whose record has just been cleared.
        if (pageKind == window.CurClass)
            window.showEmptyPage(pageKind);
    }
    window.setIsDirty(true);
}

void ShowModelForNode(frmChild &window)
{
    const auto node = selectedNode(window);
    if (!node)
        return;
    // The organisation chart leaves before the switch, as the default branch would refuse it with
    // a message.
    const vb::Long pageKind = bidmodel::ClassOfNode(node->Key());
    if (pageKind == kind::JiGou)
        return;
    switch (pageKind) {
    case kind::RenYuan:
        window.libraryWindows().RenYuanModel().showWithButtons({u"cmdOK"_s}, true);
        break;
    case kind::JiXie:
        showTakingEntries(window.libraryWindows().JiXieModel());
        break;
    case kind::YiQi:
        showTakingEntries(window.libraryWindows().YiQiModel());
        break;
    default:
        refuse(u"无可用模板！"_s);
    }
}

void MoveNodeUp(frmChild &window)
{
    widgets::TreeView &tree = window.currentTree();
    // The qualified name picks the routine that works on the tree; it returns false for no node or
    // a refused move, and the bid then stays unmarked.
    if (bidpages::MoveNodeUp(tree.tree(), tree.SelectedItem()))
        window.setIsDirty(true);
}

void MoveNodeDown(frmChild &window)
{
    widgets::TreeView &tree = window.currentTree();
    if (bidpages::MoveNodeDown(tree.tree(), tree.SelectedItem()))
        window.setIsDirty(true);
}

} // namespace biddocument
