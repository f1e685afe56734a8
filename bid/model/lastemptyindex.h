#pragma once

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

// The position an entry appended to a page of fixed rows goes to: one more than the last non-empty row.
namespace bidmodel {

template <typename Rows>
vb::Long lastEmptyIndex(const Rows &rows, int fixedRows)
{
    vb::Long result = fixedRows + 1;
    for (int i = fixedRows; i >= 1; --i) {
        const auto row = rows.Item(i);
        if (!row)
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
        if (!row->IsEmpty())
            break;
        result = i;
    }
    return result;
}

} // namespace bidmodel
