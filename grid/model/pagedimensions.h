#pragma once

#include "platform/vb/numeric.h"

#include <QString>

#include <optional>

namespace lattix {

struct GridPage;

// A value a page refuses, with the caption of the box that tells it; the page stays as it was.
struct ValueRefusal
{
    QString text;
    QString caption;
};
using Refused = std::optional<ValueRefusal>;

// The four margins: left and right together no wider than the page, top and bottom no higher; the left and
// top margins are at least 567 twips (10 mm), a smaller one is raised to that. A value that is no number is
// refused.
Refused setOffsetL(GridPage &page, vb::Single value);
Refused setOffsetT(GridPage &page, vb::Single value);
Refused setOffsetR(GridPage &page, vb::Single value);
Refused setOffsetB(GridPage &page, vb::Single value);

// A main-body row's height and a column's width: 0 up to 34020 twips (600 mm), on a row or column the body
// has. Run-time error 91 when the row or column list lacks it.
Refused setRowHeight(GridPage &page, vb::Long row, vb::Single value);
Refused setColWidth(GridPage &page, vb::Long col, vb::Single value);

} // namespace lattix
