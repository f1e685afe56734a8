#pragma once

#include "standalone/shell/pagedkind.h"

#include "bid/model/machinepage.h"

// The machinery kind of Gearoll's documents: the pages of twenty machinery rows (bid/model), shown and stored
// by the main program's routines for the machinery page, written and read as the machinery section of the
// bid's files.
namespace gearoll {

class MachineryKind : public standaloneshell::PagedKind
{
public:
    bidmodel::MachinePages MachinePages;

    vb::Long pageTotal() const override { return MachinePages.Count(); }
    bool hasPage(vb::Long ID) const override { return MachinePages.Item(ID) != nullptr; }
    vb::Long highestPageID() const override;
    void addPage(vb::Long ID) override { MachinePages.Add(ID); }
    void removePage(vb::Long ID) override { MachinePages.Remove(ID); }
    void clearPages() override { MachinePages.Clear(); }
    QString nodeText(vb::Long ID) const override;

    void showPage(lattix::QGrid2 &grid, vb::Long ID) override;
    void storeCell(vb::Long ID, vb::Long iRow, vb::Long iCol, const QString &sText) override;

    bool AddRowToModel(vb::Long ID, vb::Long iRow) override;
    void AddPageToModel(vb::Long ID) override;
    void AddAllToModel() override;

    vb::Long pageClass() const override;
    std::shared_ptr<bidmodel::MachinePage> machinePage(vb::Long ID) const override { return MachinePages.Item(ID); }
    bool putRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cJiXie &J) override;

    void writeSection(binfile::Stream &stream) const override;
    void readSection(binfile::Stream &stream) override;

private:
    void addToLibrary(const bidmodel::cJiXie &row) const;
};

} // namespace gearoll
