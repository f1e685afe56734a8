/*
 * Two field-by-field copies carry the look and content of one page object onto another that
 * already exists, which keeps its own identity. A field added to either struct has to be added
 * here as well, or copies lose it.
 */
#include "orgchart/model/objects.h"

namespace scrivo {

void CopyTextCap(const TextCap &Source, TextCap &Target, bool WithPosition)
{
    Target.AlignMent = Source.AlignMent;
    Target.BackColor = Source.BackColor;
    Target.BorderColor = Source.BorderColor;
    Target.BorderStyle = Source.BorderStyle;
    Target.BorderWidth = Source.BorderWidth;
    Target.FontBold = Source.FontBold;
    Target.FontColor = Source.FontColor;
    Target.FontItalic = Source.FontItalic;
    Target.FontName = Source.FontName;
    Target.FontSize = Source.FontSize;
    Target.FontStrikethru = Source.FontStrikethru;
    Target.FontUnderline = Source.FontUnderline;
    Target.HaveFillColor = Source.HaveFillColor;
    Target.Height = Source.Height;
    Target.LineCount = Source.LineCount;
    Target.Style = Source.Style;
    Target.Tag = Source.Tag;
    Target.Text = Source.Text;
    Target.Width = Source.Width;
    Target.ObjectClass = ObjectClass::TextBox;
    // Width and Height are copied above in either case, so a target that stays where it is still
    // takes the source's size.
    if (WithPosition) {
        Target.X = Source.X;
        Target.Y = Source.Y;
    }
}

void CopyLineObj(const LineObj &Source, LineObj &Target, bool WithPoints)
{
    Target.ArrowSize = Source.ArrowSize;
    Target.LineColor = Source.LineColor;
    Target.LineStyle = Source.LineStyle;
    Target.LineWidth = Source.LineWidth;
    Target.Tag = Source.Tag;
    Target.ObjectClass = ObjectClass::Connector;
    // Without the points, the target keeps its own two ends.
    if (WithPoints) {
        Target.X1 = Source.X1;
        Target.Y1 = Source.Y1;
        Target.X2 = Source.X2;
        Target.Y2 = Source.Y2;
    }
}

} // namespace scrivo
