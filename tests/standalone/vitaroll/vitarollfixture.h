#pragma once

#include "standalone/vitaroll/personkind.h"
#include "standalone/vitaroll/vitaroll.h"
#include "tests/support/standaloneprogram.h"

// Vitaroll started with its three required base files beside it; the personnel library is never there.
class VitarollProgram : public testing::Test, protected testsupport::StandaloneProgram
{
protected:
    VitarollProgram() : StandaloneProgram(vitaroll::descriptor()) {}
    bidmodel::RenYuans &persons() const { return static_cast<vitaroll::PersonKind &>(window().kind()).RenYuans(); }
    // Persons 1 to count, each added with the root selected.
    void addPersons(int count) const
    {
        for (int i = 0; i < count; ++i) {
            select(QStringLiteral("RenYuan"));
            window().AddPage();
        }
    }
};
