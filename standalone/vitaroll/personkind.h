#pragma once

#include "standalone/shell/pagecollectionkind.h"

#include "bid/model/renyuan.h"

// The person kind of Vitaroll's documents: one resume page per person (bid/model), shown and stored by the
// main program's routines for the person page, a committed cell stored through the person page map, written and read as the personnel section of the bid's files.
// A person's node shows the person's name.
namespace vitaroll {

class PersonKind : public standaloneshell::PageCollectionKind<bidmodel::RenYuans>
{
public:
    PersonKind();

    bidmodel::RenYuans &RenYuans() { return pages(); }
    const bidmodel::RenYuans &RenYuans() const { return pages(); }

    // A new person "人员" and the ID, a first page with the school and major still to be filled in.
    void addPage(vb::Long ID) override;
    // The person's name; "人员" and the ID for an ID no person has yet.
    QString nodeText(vb::Long ID) const override;

    // The person's page, "续上页" in the first sub-title cell when it is not the resume's first page.
    void showPage(lattix::QGrid2 &grid, vb::Long ID) override;

    // A person has no rows to hand over one by one: always False.
    bool AddRowToModel(vb::Long ID, vb::Long iRow) override;
    // The person ID, when there is one, copied into the personnel library (its AddMan; 438 without it).
    void AddPageToModel(vb::Long ID) override;
    // Every person in collection order.
    void AddAllToModel() override;

    vb::Long pageClass() const override;
    // Every field of R but its ID onto person ID.
    void copyPerson(vb::Long ID, const bidmodel::RenYuan &R) override;
};

} // namespace vitaroll
