// The dual interfaces of the cell and merged range: hosts compiled against the library call some of their
// entries directly, so the order below is fixed.
#include "grid/model/cell.h"
#include "grid/model/mergedrange.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using automation::Member;
using automation::MemberKind;

// The last number is how many consecutive entries the member takes in the dual interface. A plain
// field takes two, a get and a put, so each such line in a table moves whatever follows by two.
Member fieldMember(const QString &name, qint32 dispId) { return {name, dispId, MemberKind::Property, 2}; }
// A member holding an object takes three entries: the get, the put by value and the put by
// reference. Listing nTexts with fieldMember instead would shift every later entry by one for
// hosts that call by position.
Member objectFieldMember(const QString &name, qint32 dispId) { return {name, dispId, MemberKind::Property, 3}; }
// Builds the same value as fieldMember; the two names only keep apart the id families in the
// tables below, 0x4003xxxx and 0x6803xxxx.
Member propertyMember(const QString &name, qint32 dispId) { return {name, dispId, MemberKind::Property, 2}; }
// An event takes no entry, since the host receives it instead of calling it, so its line moves
// nothing.
Member eventMember(const QString &name, qint32 dispId) { return {name, dispId, MemberKind::Event, 0}; }

} // namespace

// The table is built on the first call and later calls return that same object, so the reference
// stays good until the program ends.
const automation::Interface &Cell::dispatchInterface()
{
    // Entries count from 0 and the first seven belong to IDispatch, so TagFlag is at 7 and 8. Ten
    // two-entry members put Index at 27, nTexts takes 35 to 37 and LineWidthL starts at 38. Ids do
    // not follow positions: from Text to RightDiagonal they fall while positions rise, and
    // 0x4003000A to 0x4003000D are skipped.
    static const automation::Interface table(u"Cell"_s, {
        fieldMember(u"TagFlag"_s, 0x40030000),
        fieldMember(u"TagString"_s, 0x40030001),
        fieldMember(u"TagMin"_s, 0x40030002),
        fieldMember(u"TagMax"_s, 0x40030003),
        fieldMember(u"TagMethod"_s, 0x40030004),
        fieldMember(u"TagWeight"_s, 0x40030005),
        fieldMember(u"TagScore"_s, 0x40030006),
        fieldMember(u"TagPassed"_s, 0x40030007),
        fieldMember(u"FlagDay"_s, 0x40030008),
        fieldMember(u"Encrypted"_s, 0x40030009),
        fieldMember(u"Index"_s, 0x4003000E),
        fieldMember(u"Row"_s, 0x4003000F),
        fieldMember(u"Col"_s, 0x40030010),
        fieldMember(u"Merged"_s, 0x40030011),
        objectFieldMember(u"nTexts"_s, 0x40030012),
        fieldMember(u"LineWidthL"_s, 0x40030013),
        fieldMember(u"LineWidthT"_s, 0x40030014),
        fieldMember(u"LineWidthR"_s, 0x40030015),
        fieldMember(u"LineWidthB"_s, 0x40030016),
        fieldMember(u"Locked"_s, 0x40030017),
        fieldMember(u"MergedRangeID"_s, 0x40030018),
        propertyMember(u"Text"_s, 0x68030011),
        propertyMember(u"ForeColor"_s, 0x68030010),
        propertyMember(u"BackColor"_s, 0x6803000F),
        propertyMember(u"AlignMent"_s, 0x6803000E),
        propertyMember(u"PasswordType"_s, 0x6803000D),
        propertyMember(u"FontName"_s, 0x6803000C),
        propertyMember(u"FontSize"_s, 0x6803000B),
        propertyMember(u"FontUnderline"_s, 0x6803000A),
        propertyMember(u"FontItalic"_s, 0x68030009),
        propertyMember(u"FontBold"_s, 0x68030008),
        propertyMember(u"FontStrikethru"_s, 0x68030007),
        propertyMember(u"RightLineLocked"_s, 0x68030006),
        propertyMember(u"BottomLineLocked"_s, 0x68030005),
        propertyMember(u"Password"_s, 0x68030004),
        propertyMember(u"PasswordKey"_s, 0x68030003),
        propertyMember(u"AlreadyEncrypt"_s, 0x68030002),
        propertyMember(u"LeftDiagonal"_s, 0x68030001),
        propertyMember(u"RightDiagonal"_s, 0x68030000),
        eventMember(u"CellPropertyChanged"_s, 1),
    });
    return table;
}

const automation::Interface &MergedRange::dispatchInterface()
{
    // The first ten members match Cell's in id and position, then the tables part: nTexts takes 41
    // to 43, and Text starts at 54 where Cell has it at 50. PasswordType comes after PasswordKey
    // here, not after AlignMent, so its id is 0x68030003 instead of 0x6803000D. An id or position
    // taken from one table does not hold for the other.
    static const automation::Interface table(u"MergedRange"_s, {
        fieldMember(u"TagFlag"_s, 0x40030000),
        fieldMember(u"TagString"_s, 0x40030001),
        fieldMember(u"TagMin"_s, 0x40030002),
        fieldMember(u"TagMax"_s, 0x40030003),
        fieldMember(u"TagMethod"_s, 0x40030004),
        fieldMember(u"TagWeight"_s, 0x40030005),
        fieldMember(u"TagScore"_s, 0x40030006),
        fieldMember(u"TagPassed"_s, 0x40030007),
        fieldMember(u"FlagDay"_s, 0x40030008),
        fieldMember(u"Encrypted"_s, 0x40030009),
        fieldMember(u"BeginRow"_s, 0x4003000E),
        fieldMember(u"BeginCol"_s, 0x4003000F),
        fieldMember(u"EndRow"_s, 0x40030010),
        fieldMember(u"EndCol"_s, 0x40030011),
        fieldMember(u"RangeHeight"_s, 0x40030012),
        fieldMember(u"RangeWidth"_s, 0x40030013),
        fieldMember(u"RangeID"_s, 0x40030014),
        objectFieldMember(u"nTexts"_s, 0x40030015),
        fieldMember(u"LineWidthL"_s, 0x40030016),
        fieldMember(u"LineWidthT"_s, 0x40030017),
        fieldMember(u"LineWidthR"_s, 0x40030018),
        fieldMember(u"LineWidthB"_s, 0x40030019),
        fieldMember(u"Locked"_s, 0x4003001A),
        propertyMember(u"Text"_s, 0x68030011),
        propertyMember(u"ForeColor"_s, 0x68030010),
        propertyMember(u"BackColor"_s, 0x6803000F),
        propertyMember(u"AlignMent"_s, 0x6803000E),
        propertyMember(u"FontName"_s, 0x6803000D),
        propertyMember(u"FontSize"_s, 0x6803000C),
        propertyMember(u"FontUnderline"_s, 0x6803000B),
        propertyMember(u"FontItalic"_s, 0x6803000A),
        propertyMember(u"FontBold"_s, 0x68030009),
        propertyMember(u"FontStrikethru"_s, 0x68030008),
        propertyMember(u"RightLineLocked"_s, 0x68030007),
        propertyMember(u"BottomLineLocked"_s, 0x68030006),
        propertyMember(u"Password"_s, 0x68030005),
        propertyMember(u"PasswordKey"_s, 0x68030004),
        propertyMember(u"PasswordType"_s, 0x68030003),
        propertyMember(u"AlreadyEncrypt"_s, 0x68030002),
        propertyMember(u"LeftDiagonal"_s, 0x68030001),
        propertyMember(u"RightDiagonal"_s, 0x68030000),
        eventMember(u"RangePropertyChanged"_s, 1),
    });
    return table;
}

} // namespace lattix
