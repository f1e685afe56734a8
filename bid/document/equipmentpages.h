#pragma once

#include "bid/document/pagecontext.h"
#include "bid/model/machinepage.h"
#include "bid/model/yiqipage.h"

#include <memory>

// The machinery pages (group "JiXie", rows 4 to 23 of the page) and the instrument pages (group "YiQi", rows
// 2 to 21): twenty rows a page, one node per page. One implementation serves both; the overloads differ only
// in the collection. ShowPage and ShowPageDir write into the page loaded in the grid; the add, insert and delete
// show their result through the context's showNodePage, which loads it.
namespace bidpages {

// Sets the grid's TableID to ID and fills the page with that ID, which becomes CurID; -1 (no page) changes
// no cell and leaves CurID. An ID above 0 that no page holds changes nothing at all, TableID included.
void ShowPage(lattix::QGrid2 &QG, const bidmodel::MachinePages &pages, vb::Long ID, vb::Long &CurID);
void ShowPage(lattix::QGrid2 &QG, const bidmodel::YiQiPages &pages, vb::Long ID, vb::Long &CurID);
// The same routine on a page printed without a control.
void ShowPage(lattix::PageWriter &page, const bidmodel::MachinePages &pages, vb::Long ID, vb::Long &CurID);
void ShowPage(lattix::PageWriter &page, const bidmodel::YiQiPages &pages, vb::Long ID, vb::Long &CurID);

// Fills the grid from the page object itself (TableID and CurID its ID) and selects its node, which a tree
// without it fails (35601) once the cells are written.
void ShowPageDir(const PageContext &c, bidmodel::MachinePage &page);
void ShowPageDir(const PageContext &c, bidmodel::YiQiPage &page);

// A new page with the next ID (the counter plus 1), its node after the selected page or last in the group,
// shown and selected. Nothing while the tree is hidden.
void AddPage(const PageContext &c, bidmodel::MachinePages &pages, vb::Long &counter);
void AddPage(const PageContext &c, bidmodel::YiQiPages &pages, vb::Long &counter);

// A new page for a library window to fill: its node after the selected page of the group when AfterSelected
// (last in the group when none is selected), else last; selected, CurID its ID. The grid and IsDirty stay.
std::shared_ptr<bidmodel::MachinePage> AddPageDir(const PageContext &c, bidmodel::MachinePages &pages,
                                                  vb::Long &counter, bool AfterSelected = false);
std::shared_ptr<bidmodel::YiQiPage> AddPageDir(const PageContext &c, bidmodel::YiQiPages &pages,
                                               vb::Long &counter, bool AfterSelected = false);

// A new page before the selected page; nothing without one.
void InsertPage(const PageContext &c, bidmodel::MachinePages &pages, vb::Long &counter);
void InsertPage(const PageContext &c, bidmodel::YiQiPages &pages, vb::Long &counter);

// Deletes the selected page and its node; the counter stays.
AfterDelete DeletePage(const PageContext &c, bidmodel::MachinePages &pages);
AfterDelete DeletePage(const PageContext &c, bidmodel::YiQiPages &pages);

} // namespace bidpages
