#pragma once

#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QString>

// The two kinds of object on an organisation chart page. Coordinates and sizes are screen pixels at zoom 1
// from the paper's top-left corner (y downwards); widths and arrow sizes millimetres; font sizes points;
// colours RGB, red in the low byte. Objects are shared (std::shared_ptr): a holder keeps one alive after it
// leaves its collection.
namespace scrivo {

enum TextAlignMentContants : vb::Long { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

// The values of the drawing layer's pen styles (gdi::PenStyle), passed through unchanged.
enum OrvanLineStyleConstants : vb::Long {
    LineSolid = 0,
    LineDash = 1,
    LineDot = 2,
    LineDashDot = 3,
    LineDashDotDot = 4,
    LineNull = 5,
};

namespace ObjectClass {
constexpr vb::Integer TextBox = 1;
constexpr vb::Integer Connector = 2;
} // namespace ObjectClass

// What every object starts with; the collection sets both.
struct ChartObject
{
    virtual ~ChartObject() = default;

    vb::Long ID = 0;
    vb::Integer ObjectClass = 0;
};

// A text box: a rectangle, or (Style 1) the diamond whose corners are the midpoints of the box's sides.
struct TextCap : ChartObject
{
    vb::Single X = 0;
    vb::Single Y = 0;
    vb::Single Width = 0;
    vb::Single Height = 0;
    vb::Integer Style = 0;
    TextAlignMentContants AlignMent = AlignLeft;
    QString Text;
    OrvanLineStyleConstants BorderStyle = LineSolid;
    vb::Single BorderWidth = 0; // solid outlines only
    vb::Long BorderColor = 0;
    // Display lines of the text when it was last edited in place; centres the text vertically. 0 counts
    // as 1 and becomes 1 when the box is first drawn or measured.
    vb::Long LineCount = 0;
    vb::Long FontColor = 0;
    vb::Long BackColor = 0;
    QString FontName;
    vb::Single FontSize = 0;
    bool FontUnderline = false;
    bool FontItalic = false;
    bool FontBold = false;
    bool FontStrikethru = false;
    vb::Variant Tag; // the host's; stored and copied, never interpreted
    bool HaveFillColor = false;
    bool Seleted = false; // stored with the object, not used for drawing
};

// A connector from its first point to its second, the arrowhead (ArrowSize above 0) at the second.
struct LineObj : ChartObject
{
    vb::Single X1 = 0;
    vb::Single Y1 = 0;
    vb::Single X2 = 0;
    vb::Single Y2 = 0;
    vb::Single LineWidth = 0; // solid lines only
    vb::Long LineColor = 0;
    OrvanLineStyleConstants LineStyle = LineSolid;
    vb::Single ArrowSize = 0;
    vb::Variant Tag;
    bool Seleted = false;
};

// Copy every attribute but ID and Seleted; the position only when asked. Target's ObjectClass is set to its kind.
void CopyTextCap(const TextCap &Source, TextCap &Target, bool WithPosition);
void CopyLineObj(const LineObj &Source, LineObj &Target, bool WithPoints);

} // namespace scrivo
