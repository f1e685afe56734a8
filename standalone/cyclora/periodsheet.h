#pragma once

#include "standalone/shell/sheetkind.h"

#include "bid/model/zhouqipage.h"

// Cyclora's sheet: the productivity and construction period table of ten work items (bid/model), shown and
// stored by the main program's routines for that page, written and read as its section of the bid's files.
namespace cyclora {

class PeriodSheet : public standaloneshell::SheetKind
{
public:
    // Ten work items with their numbers, names and units.
    bidmodel::ZhouQiPage ZhouQiPage;

    void showSheet(lattix::QGrid2 &grid) override;
    void storeCell(vb::Long iRow, vb::Long iCol, const QString &sText) override;
    // The reader overwrites the stored items in order; items past the stored count keep their presets, and a
    // section holding more items than the page has is refused.
    void writeSections(binfile::Stream &stream) const override;
    void readSections(binfile::Stream &stream) override;
};

} // namespace cyclora
