#pragma once

#include "platform/vb/numeric.h"

#include <QString>

// The field groups of a cell and a merged range, as values: copying a group, or all of an item, is one
// assignment, and a field added to a group goes with every copy.
//
// The plain groups (edge widths, grading tag, entry rules) are public bases of the item, so their fields are
// reached by name (cell->Locked, cell->TagFlag) and change silently. The other groups are held privately by
// the item and change through its puts, each raising the item's change event.
namespace lattix {

// Edge line widths in twips. Kept apart from the rest: an item taken to another position may need other edges.
struct EdgeWidths
{
    vb::Long LineWidthL = 0;
    vb::Long LineWidthT = 0;
    vb::Long LineWidthR = 0;
    vb::Long LineWidthB = 0;

    bool operator==(const EdgeWidths &) const = default;
};

// What a grading tag checks.
struct GradingRule
{
    // -1 none, 0 string tag, 1 currency (range) tag.
    vb::Integer TagFlag = 0;
    QString TagString;
    vb::Single TagMin = 0;
    vb::Single TagMax = 0;
    QString TagMethod;

    bool operator==(const GradingRule &) const = default;
};

// The rule with what grading gave.
struct GradingTag : GradingRule
{
    vb::Single TagWeight = 0;
    vb::Single TagScore = 0;
    bool TagPassed = false;

    bool operator==(const GradingTag &) const = default;
};

// How the item may be filled in.
struct EntryRules
{
    // Input kind: 0 plain, 1 date list, 2 pass/fail phrases, 3 organisation names.
    vb::Integer FlagDay = 0;
    bool Encrypted = false; // a protectable item
    bool Locked = false;

    bool operator==(const EntryRules &) const = default;
};

// The look of the item's text: colours, placement and font.
struct CellFormat
{
    vb::Long ForeColor = 0;
    vb::Long BackColor = 0;
    vb::Long AlignMent = 0;
    QString FontName;
    vb::Single FontSize = 0; // points
    bool FontUnderline = false;
    bool FontItalic = false;
    bool FontBold = false;
    bool FontStrikethru = false;

    bool operator==(const CellFormat &) const = default;
};

// Locks on the right and bottom edge lines, and the diagonals.
struct LineMarks
{
    bool RightLineLocked = false;
    bool BottomLineLocked = false;
    bool LeftDiagonal = false;
    bool RightDiagonal = false;

    bool operator==(const LineMarks &) const = default;
};

// The password protection in force. Password is the verifier (empty when none), never a typed password.
struct CellProtection
{
    bool AlreadyEncrypt = false;
    QString Password;
    QString PasswordKey;
    vb::Long PasswordType = 0;

    bool operator==(const CellProtection &) const = default;
};

// Everything an item carries to another key or position but its place and its edge widths.
struct ItemContent
{
    QString Text;
    CellFormat format;
    LineMarks lineMarks;
    CellProtection protection;
    GradingTag tag;
    EntryRules entryRules;

    bool operator==(const ItemContent &) const = default;
};

} // namespace lattix
