#pragma once

#include "platform/cipher/defaultkey.h"
#include "platform/vb/numeric.h"

#include <QString>

// The enumerations of the cell fields and the values every new cell, merged range, row and column of a
// grid page starts with.
namespace lattix {

// Text placement of a cell, as text-drawing flags: 32 single line, plus 1 centred or 2 right-aligned across,
// plus 4 centred or 8 bottom-aligned down. The property is a plain Long; any value is stored.
enum CellAlignmentConstants : vb::Long {
    CellLeftTop = 32,
    CellCenterTop = 33,
    CellRightTop = 34,
    CellLeftCenter = 36,
    CellCenterCenter = 37,
    CellRightCenter = 38,
    CellLeftBottom = 40,
    CellCenterBottom = 41,
    CellRightBottom = 42,
};

// What a cell's or range's password guards.
enum PasswordTypeConstants : vb::Long {
    ToEdit = 0, // editing the item
    toSign = 1, // a signer's password (a signature)
};

namespace defaults {
constexpr vb::Long foreColor = 0;
constexpr vb::Long backColor = 16777215; // white
constexpr vb::Long alignment = CellCenterCenter;
constexpr vb::Integer fontSize = 12;
constexpr vb::Long lineWidth = 1;
constexpr vb::Integer tagFlag = -1;
inline QString fontName() { return QStringLiteral("宋体"); }
// The default password key is the process-wide setting of the cipher service.
inline QString passwordKey() { return cipher::defaultKey(); }

constexpr vb::Single rowHeight = 340.2f; // twips (6 mm), unzoomed
constexpr vb::Single colWidth = 1100.0f; // twips, unzoomed
} // namespace defaults

} // namespace lattix
