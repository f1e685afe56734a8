#pragma once

namespace biddocument {

class frmChild;

// The page commands on the trees: each takes the selected node of the window's current tree (Tr1 when IsTr1,
// else Tr0), does nothing without one, and hands the work to the window's routine for the node's kind.
// Refusals show their message with the critical icon under "警告".

// Adds a page or person of the node's kind (2 to 8), from its group node or any page node; "不能添加" for
// any other kind.
void AddNodePage(frmChild &window);
// Inserts one before the selected page node; "不能插入！" on a group or one-page node.
void InsertNodePage(frmChild &window);
// Deletes the selected page node, without a question; "不能删除该节点！" on a group or one-page node.
void DeleteNodePage(frmChild &window);
// Empties the group of the selected node (kinds 2 to 8): its pages and their nodes go, its counter returns to
// 0, and when the kind is shown the grid shows its empty page. The bid is marked changed whatever the kind.
// The main window's command holds the command lock around it (bidshell::DeleteGroupPages).
void EmptyNodeGroup(frmChild &window);
// The library window of the node's kind shown modeless, with the buttons that take its entries into the bid
// ("加载选定" for persons; the other buttons keep their state); "无可用模板！" for kinds without one, nothing for
// the organisation chart.
void ShowModelForNode(frmChild &window);
// "Up" and "Down": the selected node moved among its siblings (bidpages::MoveNodeUp, MoveNodeDown); the bid
// is marked changed when it moved, since the project file keeps the trees' order.
void MoveNodeUp(frmChild &window);
void MoveNodeDown(frmChild &window);

} // namespace biddocument
