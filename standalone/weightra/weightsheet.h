#pragma once

#include "standalone/shell/sheetkind.h"

#include "bid/model/xishu.h"

// Weightra's sheet: the tender's and the bidder's weight coefficients side by side (bid/model), shown and
// stored by the main program's routines for that page, written and read as its section of the bid's files.
namespace weightra {

class WeightSheet : public standaloneshell::SheetKind
{
public:
    // Each with HeJi "100".
    bidmodel::XiShu ZhaoBiaoXiShu;
    bidmodel::XiShu TouBiaoXiShu;

    void showSheet(lattix::QGrid2 &grid) override;
    void storeCell(vb::Long iRow, vb::Long iCol, const QString &sText) override;
    // The tender's weights, a spare byte, the bidder's.
    void writeSections(binfile::Stream &stream) const override;
    void readSections(binfile::Stream &stream) override;
};

} // namespace weightra
