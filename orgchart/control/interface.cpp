// The control's dispatch interface: public fields (0x4003xxxx), methods (0x6003xxxx) and properties
// (0x6803xxxx) in interface order, and its events. Hosts call the control late-bound by these identifiers,
// so they are part of its contract.
#include "orgchart/control/orvantextbox.h"

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

using automation::eventMember;
using automation::methodMember;
using automation::propertyMember;

} // namespace

// Describes the members that a late-bound host can reach. The table is a function-local static,
// built on the first call and shared by all instances of the control afterwards, so the returned
// reference stays good for as long as the program runs normally.
const automation::Interface &OrvanTextBox::dispatchInterface()
{
    // Entries stand in interface order, not in numeric order. Fields and methods rise through the
    // list with gaps between them, while the 0x6803 properties count down by one from BackColor at
    // 0x68030016 to TipTextColor at 0x68030000. Do not renumber to close a gap or sort the list: a
    // host that holds an identifier would then reach another member. A new member needs a number
    // that no entry uses. Spellings such as SetBellowMost are part of the table as well, because a
    // late-bound host finds a member by its name.
    static const automation::Interface table(u"_OrvanTextBox"_s, {
        propertyMember(u"TableID"_s, 0x40030000),
        propertyMember(u"TableTag"_s, 0x40030001, 3),
        propertyMember(u"MixedObjs"_s, 0x4003004B),
        propertyMember(u"PaintMe"_s, 0x4003004C),
        propertyMember(u"Orientation"_s, 0x4003004D),
        propertyMember(u"DrawingText"_s, 0x4003004E),
        propertyMember(u"DrawingLine"_s, 0x4003004F),
        propertyMember(u"CurTextColor"_s, 0x40030050),
        propertyMember(u"CurTextBackColor"_s, 0x40030051),
        propertyMember(u"CurTextHaveFillColor"_s, 0x40030052),
        propertyMember(u"CurTextBorderWidth"_s, 0x40030053),
        propertyMember(u"CurTextAlignment"_s, 0x40030054),
        propertyMember(u"CurTextBorderColor"_s, 0x40030055),
        propertyMember(u"CurTextStyle"_s, 0x40030056),
        propertyMember(u"CurTextFontName"_s, 0x40030057),
        propertyMember(u"CurTextFontSize"_s, 0x40030058),
        propertyMember(u"CurTextFontBold"_s, 0x40030059),
        propertyMember(u"CurTextFontItalic"_s, 0x4003005A),
        propertyMember(u"CurTextFontUnderline"_s, 0x4003005B),
        propertyMember(u"CurTextFontStrikethru"_s, 0x4003005C),
        propertyMember(u"CurLineColor"_s, 0x4003005D),
        propertyMember(u"CurLineWidth"_s, 0x4003005E),
        propertyMember(u"CurLineArrowSize"_s, 0x4003005F),
        propertyMember(u"CurObjID"_s, 0x40030060),
        propertyMember(u"BePastedTextCap"_s, 0x40030061),
        propertyMember(u"BePastedLineObj"_s, 0x40030062),
        propertyMember(u"TitleFont"_s, 0x40030063),
        propertyMember(u"SubFont"_s, 0x40030064),
        propertyMember(u"TipFont"_s, 0x40030065),
        methodMember(u"DrawTextCap"_s, 0x60030017),
        methodMember(u"ForceRefresh"_s, 0x60030018),
        methodMember(u"SetLineProperty"_s, 0x60030019),
        methodMember(u"SetObjProperty"_s, 0x6003001A),
        propertyMember(u"BackColor"_s, 0x68030016),
        propertyMember(u"BackColorBK"_s, 0x68030015),
        propertyMember(u"ShadeColor"_s, 0x68030014),
        propertyMember(u"BorderColor"_s, 0x68030013),
        propertyMember(u"ZoomFactor"_s, 0x68030012),
        methodMember(u"PrintData"_s, 0x60030033),
        propertyMember(u"PageHeight"_s, 0x68030011),
        propertyMember(u"PageWidth"_s, 0x68030010),
        methodMember(u"DrawLineObj"_s, 0x60030039),
        methodMember(u"DrawTextOutline"_s, 0x6003003D),
        methodMember(u"EraseTextOutline"_s, 0x6003003E),
        methodMember(u"EraseTextCap"_s, 0x6003003F),
        methodMember(u"EraseLineObj"_s, 0x60030043),
        methodMember(u"EmptyTextCap"_s, 0x6003004F),
        methodMember(u"ForceTextValidate"_s, 0x60030050),
        methodMember(u"SetUpMost"_s, 0x60030051),
        methodMember(u"SetBellowMost"_s, 0x60030052),
        methodMember(u"Copy"_s, 0x60030055),
        methodMember(u"Paste"_s, 0x60030056),
        methodMember(u"MouseWheel"_s, 0x60030057),
        methodMember(u"SaveData"_s, 0x60030058),
        methodMember(u"LoadData"_s, 0x60030059),
        methodMember(u"SetTextProperty"_s, 0x6003005A),
        methodMember(u"Delete"_s, 0x6003005B),
        methodMember(u"MoveFitHeight"_s, 0x6003005C),
        methodMember(u"MoveFitWidth"_s, 0x6003005D),
        methodMember(u"MoveFitPage"_s, 0x6003005E),
        propertyMember(u"OffsetL"_s, 0x6803000F),
        propertyMember(u"OffsetT"_s, 0x6803000E),
        propertyMember(u"Title"_s, 0x6803000D),
        propertyMember(u"HeTongDuan"_s, 0x6803000C),
        propertyMember(u"Tip"_s, 0x6803000B),
        propertyMember(u"MainWidth"_s, 0x6803000A),
        propertyMember(u"MainHeight"_s, 0x68030009),
        propertyMember(u"TitleHeight"_s, 0x68030008),
        propertyMember(u"TipHeight"_s, 0x68030007),
        propertyMember(u"SubHeight"_s, 0x68030006),
        propertyMember(u"BorderLineWidth"_s, 0x68030005),
        propertyMember(u"InsideLineWidth"_s, 0x68030004),
        propertyMember(u"LineColor"_s, 0x68030003),
        propertyMember(u"TitleTextColor"_s, 0x68030002),
        propertyMember(u"SubTextColor"_s, 0x68030001),
        propertyMember(u"TipTextColor"_s, 0x68030000),
        methodMember(u"SetBackProperty"_s, 0x60030061),
    });
    return table;
}

// The events have a table of their own, with two leading underscores in its name where the member
// table has one. Like that table it is built once, on the first call, and then shared.
const automation::Interface &OrvanTextBox::eventInterface()
{
    // Events are numbered from 1 to 6 without gaps, separately from the member identifiers, so
    // these small numbers cannot be mixed up with a method or a property. The spellings
    // TextEditted and TextNonEditted are what a host's handlers are matched against, and
    // correcting them here alone would cut those handlers off.
    static const automation::Interface table(u"__OrvanTextBox"_s, {
        eventMember(u"Change"_s, 1),
        eventMember(u"TextEditted"_s, 2),
        eventMember(u"TextNonEditted"_s, 3),
        eventMember(u"ObjMouseUp"_s, 4),
        eventMember(u"MouseUp"_s, 5),
        eventMember(u"DrawingDone"_s, 6),
    });
    return table;
}

} // namespace scrivo
