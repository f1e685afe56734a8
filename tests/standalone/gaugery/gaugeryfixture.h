#pragma once

#include "standalone/gaugery/gaugery.h"
#include "standalone/gaugery/instrumentkind.h"
#include "tests/support/standaloneprogram.h"

// Gaugery started with its two required base files beside it; the instrument library is never there.
class GaugeryProgram : public testing::Test, protected testsupport::StandaloneProgram
{
protected:
    GaugeryProgram() : StandaloneProgram(gaugery::descriptor()) {}
    gaugery::InstrumentKind &instruments() const { return static_cast<gaugery::InstrumentKind &>(window().kind()); }
    bidmodel::YiQiPages &pages() const { return instruments().YiQiPages(); }
    // Pages 1 to count, each added with the root selected.
    void addPages(int count) const
    {
        for (int i = 0; i < count; ++i) {
            select(QStringLiteral("YiQi"));
            window().AddPage();
        }
    }
};
