/*
 * Draws the chart page by turning millimetre settings and screen-pixel object coordinates into
 * whole pixels of the target. The frame is laid out from the top down, each rounded edge being the
 * base of the next, and InnerLineY repeats that chain so that it gives the same row. Objects are
 * drawn in collection order, a box's outline before its text and a connector's line before its
 * arrowhead. DrawTipText uses the text colour current when it is called, so DrawFrame sets the
 * note's colour first.
 */
#include "orgchart/view/pagedrawing.h"

#include "orgchart/model/geometry.h"
#include "platform/codepage/codepage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

// Turns a font size into millimetres, which fx or fy then turns into pixels.
constexpr vb::Single millimetresPerPoint = 0.35273f;
constexpr vb::Single arrowSpread = 0.31415927f; // a tenth of π each side of the line
constexpr vb::Single fullTurn = 6.2831855f;

// The width counts for solid lines only. Every other style gets 1, since GDI draws a simple dashed
// or dotted pen wider than that as solid.
gdi::Pen objectPen(OrvanLineStyleConstants style, int solidWidth, gdi::Color color)
{
    if (style != LineSolid)
        return {gdi::PenStyle(style), 1, color};
    return {gdi::PenStyle::Solid, solidWidth, color};
}

// One correction is enough, because LineAngle stays within one turn and the arrowhead shifts it by
// only a tenth of π: 0.1 - 0.314 = -0.214 becomes 6.069.
vb::Single intoOneTurn(vb::Single angle)
{
    if (angle < 0)
        return angle + fullTurn;
    if (angle >= fullTurn)
        return angle - fullTurn;
    return angle;
}

} // namespace

void DrawFrame(gdi::DrawingContext &dc, const PageSettings &page, const DrawFactors &f)
{
    const vb::Single z = f.z;
    // Rectangle fills its inside with the selected brush; a hollow one leaves what is already
    // drawn there visible.
    const gdi::SelectedBrush hollow(dc, {gdi::BrushStyle::Hollow, 0});

    // With the default settings, 4 pixels per millimetre and zoom 1, the title's rectangle is 80,
    // 100, 760, 132.
    gdi::Rect title;
    title.left = rnd(f.fx * page.OffsetL * z);
    title.top = rnd(z * f.fy * page.OffsetT);
    title.right = rnd(z * f.fx * page.MainWidth + title.left);
    title.bottom = rnd(z * f.fy * page.TitleHeight + title.top);
    {
        dc.setTextColor(page.TitleTextColor);
        const gdi::SelectedFont font(dc, scaledFont(page.TitleFont, z));
        gdi::Rect rect = title;
        dc.DrawText(page.Title, rect, gdi::TextFlag::Center);
    }

    dc.setTextColor(page.SubTextColor);
    gdi::Rect sub;
    sub.top = title.bottom;
    sub.bottom = rnd(z * f.fy * page.SubHeight + sub.top);
    sub.left = rnd(title.right - z * f.fy * 30);
    sub.right = rnd(title.right - z * f.fy * 1);
    {
        gdi::Font subFont = scaledFont(page.SubFont, z);
        const gdi::SelectedFont font(dc, subFont);
        // The first call leaves a gap of the numeral's byte length plus two spaces, 4 for a
        // two-byte numeral; the second call draws the underlined numeral into it.
        const int numeralBytes = codepage::byteLength(page.HeTongDuan);
        gdi::Rect rect = sub;
        dc.DrawText(u"第"_s + QString(numeralBytes + 2, u' ') + u"合同段"_s, rect, gdi::TextFlag::Left);

        subFont.underline = true;
        dc.setFont(subFont);
        rect = sub;
        // Steps over the first character, taken to be as wide as the font size: 12 points at 4
        // pixels per millimetre give 16.9, so 17 pixels.
        rect.left += rnd(page.SubFont.size * z * f.fx * millimetresPerPoint);
        dc.DrawText(u" "_s + page.HeTongDuan + u" "_s, rect, gdi::TextFlag::Left);
    }

    dc.setTextColor(page.TipTextColor);
    const int frameTop = sub.bottom;
    const int frameBottom = rnd(z * f.fy * (page.TipHeight + page.MainHeight) + frameTop);
    {
        const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, rnd(z * f.fx * page.BorderLineWidth), page.LineColor});
        dc.Rectangle(title.left, frameTop, title.right, frameBottom);
    }
    {
        const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, rnd(z * f.fx * page.InsideLineWidth), page.LineColor});
        const int y = InnerLineY(page, f);
        dc.MoveTo(title.left, y);
        dc.LineTo(title.right, y);
    }
    DrawTipText(dc, page, f);
}

int InnerLineY(const PageSettings &page, const DrawFactors &f)
{
    const vb::Single z = f.z;
    const int titleTop = rnd(z * f.fy * page.OffsetT);
    const int titleBottom = rnd(z * f.fy * page.TitleHeight + titleTop);
    const int frameTop = rnd(z * f.fy * page.SubHeight + titleBottom);
    return rnd(z * f.fy * page.MainHeight + frameTop);
}

void DrawTipText(gdi::DrawingContext &dc, const PageSettings &page, const DrawFactors &f)
{
    const vb::Single z = f.z;
    // The top is 1 mm below the inner line: 25 + 8 + 6 + 158 + 1 = 198 mm with the defaults. It is
    // rounded once from the paper's edge, not along the frame's chain, so the two may differ
    // slightly in rounding.
    const vb::Single t = page.TitleHeight + page.OffsetT + page.SubHeight + page.MainHeight + 1;
    gdi::Rect rect;
    rect.left = rnd((page.OffsetL + 1) * f.fx * z);
    rect.right = rnd(z * f.fx * (page.OffsetL + page.MainWidth - 1));
    rect.top = rnd(z * f.fy * t);
    rect.bottom = rnd(z * f.fy * (t + page.TipHeight - 2));
    const gdi::SelectedFont font(dc, scaledFont(page.TipFont, z));
    dc.DrawText(page.Tip, rect, gdi::TextFlag::Left | gdi::TextFlag::WordBreak | gdi::TextFlag::EditControl);
}

void DrawTextCap(gdi::DrawingContext &dc, TextCap &box, const DrawFactors &f)
{
    const vb::Single z = f.z;
    int left = rnd(box.X * z * f.fx / f.screenX);
    int top = rnd(z * box.Y * f.fy / f.screenY);
    int right = rnd(f.fx * z * box.Width / f.screenX + left);
    int bottom = rnd(f.fy * z * box.Height / f.screenY + top);
    const int c = rnd(f.fx * z * box.BorderWidth);

    {
        const gdi::SelectedPen pen(dc, objectPen(box.BorderStyle, c, box.BorderColor));
        const gdi::SelectedBrush brush(dc, box.HaveFillColor ? gdi::Brush{gdi::BrushStyle::Solid, box.BackColor}
                                                             : gdi::Brush{gdi::BrushStyle::Hollow, 0});
        // The diamond is drawn first, then the edges move to its quarter points, where the
        // rectangle's corners touch the diamond's sides. A box of 0, 0, 100, 40 leaves 25, 10, 75,
        // 30 for the text.
        if (box.Style != 0) {
            const int cx = rnd((right + left) / 2.0f);
            const int cy = rnd((bottom + top) / 2.0f);
            dc.Polygon({{left, cy}, {cx, top}, {right, cy}, {cx, bottom}});
            left = rnd((cx + left) / 2.0f);
            top = rnd((cy + top) / 2.0f);
            right = rnd((cx + right) / 2.0f);
            bottom = rnd((cy + bottom) / 2.0f);
        } else {
            dc.Rectangle(left, top, right, bottom);
        }
    }

    gdi::Rect text{left + c + 2, top + c + 2, right - c, bottom - c};
    if (box.LineCount == 0)
        box.LineCount = 1;
    const vb::Single lineHeight = f.fy * z * box.FontSize * millimetresPerPoint;
    // Half the height left over by the lines goes above and below the text: 60 pixels with two
    // lines of 16.9 give a pad of 13, and each edge then gives one pixel back. The floor of 0
    // keeps text taller than the box from being pushed above its top.
    const int pad = std::max(rnd(((text.bottom - text.top) - lineHeight * vb::Single(box.LineCount)) / 2), 0);
    text.top = text.top + pad - 1;
    text.bottom = text.bottom - pad + 1;

    dc.setTextColor(box.FontColor);
    const gdi::SelectedFont font(dc, textCapFont(box, z));
    // The alignment values 0, 1 and 2 are also GDI's left, centre and right text flags, so they go
    // in unchanged.
    dc.DrawText(box.Text, text, int(box.AlignMent) | gdi::TextFlag::WordBreak | gdi::TextFlag::EditControl);
}

gdi::Font textCapFont(const TextCap &box, vb::Single z)
{
    return {box.FontName, double(box.FontSize * z), box.FontBold, box.FontItalic, box.FontUnderline,
            box.FontStrikethru};
}

void DrawLineObj(gdi::DrawingContext &dc, const LineObj &line, const DrawFactors &f)
{
    const vb::Single z = f.z;
    {
        const gdi::SelectedPen pen(dc, objectPen(line.LineStyle, rnd(line.LineWidth * f.fx * z), line.LineColor));
        dc.MoveTo(rnd(f.fx * z * line.X1 / f.screenX), rnd(z * line.Y1 * f.fy / f.screenY));
        dc.LineTo(rnd(f.fx * z * line.X2 / f.screenX), rnd(f.fy * z * line.Y2 / f.screenY));
    }
    if (!(line.ArrowSize > 0))
        return;

    // The angle points from the tip back towards the first point, so the barbs trail behind the
    // tip.
    const vb::Single theta = LineAngle(line.X2, line.Y2, line.X1, line.Y1);
    const vb::Single theta1 = intoOneTurn(theta - arrowSpread);
    const vb::Single theta2 = intoOneTurn(theta + arrowSpread);
    const vb::Single length = z * f.fx * line.ArrowSize;
    const vb::Single x0 = f.fx * z * line.X2 / f.screenX;
    const vb::Single y0 = f.fy * z * line.Y2 / f.screenY;
    const auto along = [&](vb::Single angle, vb::Single reach) {
        return QPoint(rnd(x0 + reach * std::cos(angle)), rnd(y0 + reach * std::sin(angle)));
    };
    // The head has a solid outline and fill even when the connector itself is dashed.
    const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, 1, line.LineColor});
    const gdi::SelectedBrush brush(dc, {gdi::BrushStyle::Solid, line.LineColor});
    // A line from (0, 0) to (100, 0) with a head 12 pixels long gives (100, 0), (89, 4), (92, 0),
    // (89, -4); the third point, at two thirds of the length, notches the back.
    dc.Polygon({QPoint(rnd(x0), rnd(y0)), along(theta1, length), along(theta, length * 2 / 3), along(theta2, length)});
}

void drawObjects(gdi::DrawingContext &dc, const MixedObjs &objects, const DrawFactors &f)
{
    for (const MixedObjs::Pointer &object : objects) {
        // Both the class number and the actual type must fit, so an object on which they disagree
        // is not drawn.
        if (const auto box = asTextCap(object))
            DrawTextCap(dc, *box, f);
        else if (const auto line = asLineObj(object))
            DrawLineObj(dc, *line, f);
    }
}

} // namespace scrivo
