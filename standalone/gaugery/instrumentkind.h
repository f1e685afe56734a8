#pragma once

#include "standalone/shell/collectionkind.h"

#include "bid/model/yiqipage.h"

// The instrument kind of Gaugery's documents: pages of twenty instrument rows (bid/model), shown and stored by
// the main program's routines for the instrument page, written and read as the instrument section of the
// bid's files.
namespace gaugery {

class InstrumentKind : public standaloneshell::CollectionKind<bidmodel::YiQiPages>
{
public:
    InstrumentKind() : CollectionKind(YiQiPages) {}

    bidmodel::YiQiPages YiQiPages;

    void addPage(vb::Long ID) override { YiQiPages.Add(ID); }
    QString nodeText(vb::Long ID) const override;

    void showPage(lattix::QGrid2 &grid, vb::Long ID) override;
    void storeCell(vb::Long ID, vb::Long iRow, vb::Long iCol, const QString &sText) override;

    bool AddRowToModel(vb::Long ID, vb::Long iRow) override;
    void AddPageToModel(vb::Long ID) override;
    void AddAllToModel() override;

    vb::Long pageClass() const override;
    std::shared_ptr<bidmodel::YiQiPage> yiQiPage(vb::Long ID) const override { return YiQiPages.Item(ID); }
    // A library entry into grid row iRow (2 to 21) of page ID: the row's fields but its ID and Index take the
    // entry's, and so do the grid's columns 2 to 6. Outside those rows, or without the page, nothing (False).
    bool putYiQiRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cYiQi &mY) override;

    void writeSection(binfile::Stream &stream) const override;
    void readSection(binfile::Stream &stream) override;
};

} // namespace gaugery
