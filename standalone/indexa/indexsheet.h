#pragma once

#include "standalone/shell/sheetkind.h"

#include "bid/model/jiqi.h"

// Indexa's sheet: the material base-period price index (bid/model), shown and stored by the main program's
// routines for that page, written and read as its section of the bid's files.
namespace indexa {

class IndexSheet : public standaloneshell::SheetKind
{
public:
    // HeJi "1.00".
    bidmodel::JiQi JiQi;

    void showSheet(lattix::QGrid2 &grid) override;
    void storeCell(vb::Long iRow, vb::Long iCol, const QString &sText) override;
    void writeSections(binfile::Stream &stream) const override;
    void readSections(binfile::Stream &stream) override;
};

} // namespace indexa
