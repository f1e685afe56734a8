#pragma once

#include "bid/document/pagecontext.h"
#include "bid/model/renyuan.h"

// The person pages: one page of the personnel resume table per person, one node per person under the group
// "RenYuan". ShowRenYuan writes into the person page loaded in the grid; the add, insert and delete show their
// result through the context's showNodePage, which loads it.
namespace bidpages {

// A person as the person pages make one: its ID and name, a first page, the school and the major still to be
// filled in ("（学校）", "（专业）", "专业，").
std::shared_ptr<bidmodel::RenYuan> newPerson(bidmodel::RenYuans &persons, vb::Long ID, const QString &name);

// Sets the grid's TableID to ID and fills the page from the person with that ID; -1 (no person) changes no
// cell. An ID above 0 that no person holds changes nothing at all, so what is typed next is not stored
// against a person who is not shown. The same routine fills the grid shown and a page printed.
void ShowRenYuan(lattix::QGrid2 &QG, const bidmodel::RenYuans &persons, vb::Long ID);
void ShowRenYuan(lattix::PageWriter &page, const bidmodel::RenYuans &persons, vb::Long ID);

// A new person "人员" and its ID (the counter plus 1), its node after the selected person or last in the
// group, shown and selected. Nothing while the tree is hidden.
void AddMan(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount);
// The same, its node before the selected person; nothing without a selected person.
void InsertMan(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount);
// Deletes the selected person and its node; the counter stays.
AfterDelete DeleteMan(const PageContext &c, bidmodel::RenYuans &persons);
// A new person copied from R (a library entry), its node last in the group and scrolled into view; the
// selection and the grid stay as they are.
void AddManWithRen(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount,
                   const bidmodel::RenYuan &R);

} // namespace bidpages
