#pragma once

#include "standalone/vitaroll/personkind.h"
#include "standalone/vitaroll/vitaroll.h"
#include "tests/support/pagedprogram.h"

// Vitaroll started with its three required base files beside it; the personnel library is never there.
class VitarollProgram : public PagedProgram
{
protected:
    VitarollProgram()
        : PagedProgram(vitaroll::descriptor(),
                       {QStringLiteral("Staff.111"), QStringLiteral("Staff.222"), QStringLiteral("Staff.333")})
    {
    }
    bidmodel::RenYuans &persons() const
    {
        return static_cast<vitaroll::PersonKind &>(window().kind()).RenYuans;
    }
    // Persons 1 to count, each added with the root selected.
    void addPersons(int count) const
    {
        for (int i = 0; i < count; ++i) {
            select(QStringLiteral("RenYuan"));
            window().AddPage();
        }
    }
};
