/*
 * Draws the button in layers on a drawing context: a face covers the whole picture, and the
 * border, rings and caption go over it, so the face has to come first. Gradients are built row by
 * row, the colour dropping by a fixed step until blue reaches a floor. A taller button therefore
 * gets more rows of the final shade, not a stretched gradient. Nothing is kept between calls; size
 * and colours come in as arguments.
 */
#include "controls/frame/xpbuttonpaint.h"

#include "platform/vb/numeric.h"

namespace framix::xpbuttonpaint {

namespace {

// A colour that the gradient loops step down channel by channel.
struct Rgb
{
    int red;
    int green;
    int blue;
    gdi::Color color() const { return gdi::rgb(red, green, blue); }
    void lower(int byRed, int byGreen, int byBlue)
    {
        red -= byRed;
        green -= byGreen;
        blue -= byBlue;
    }
};

// Pixels (x1, y) to (x2, y), both included: a line to x2 + 1, whose end point is not painted.
void paintRow(gdi::DrawingContext &dc, int y, int x1, int x2, gdi::Color color)
{
    gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, color});
    dc.MoveTo(x1, y);
    dc.LineTo(x2 + 1, y);
}

void paintWideLine(gdi::DrawingContext &dc, QPoint from, QPoint to, int width, gdi::Color color)
{
    gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, width, color});
    dc.MoveTo(from.x(), from.y());
    dc.LineTo(to.x(), to.y());
}

void clearFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor)
{
    dc.FillRect({0, 0, W, H}, gdi::Brush{gdi::BrushStyle::Solid, backColor});
}

} // namespace

void PaintNormalFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor)
{
    clearFace(dc, W, H, backColor);
    Rgb shade{255, 255, 253};
    // The shade drops by one per row until blue is 229: row 3 is (255, 255, 253), row 27 and those
    // below it (231, 231, 229).
    for (int y = 3; y <= H - 3; ++y) {
        paintRow(dc, y, 0, W - 2, shade.color());
        if (shade.blue > 229) shade.lower(1, 1, 1);
    }
    // Rows H - 4 and H - 3 already hold gradient colour, so the bottom shadow has to follow the
    // loop.
    paintRow(dc, H - 2, 0, W - 2, gdi::rgb(214, 208, 197));
    paintRow(dc, H - 3, 0, W - 2, gdi::rgb(226, 223, 214));
    paintRow(dc, H - 4, 0, W - 2, gdi::rgb(236, 235, 230));
}

void PaintPressedFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor)
{
    clearFace(dc, W, H, backColor);
    Rgb band{226, 225, 218};
    for (int y = 3; y <= H - 2; y += 4) {
        paintWideLine(dc, {0, y}, {W - 1, y}, 4, band.color());
        if (band.blue >= 218) band.lower(1, 1, 1);
    }
    // The thin edge rows come last because the thick bands spill into them.
    paintRow(dc, 1, 0, W - 2, gdi::rgb(209, 204, 192));
    paintRow(dc, 2, 0, W - 2, gdi::rgb(220, 216, 207));
    paintRow(dc, H - 3, 0, W - 2, gdi::rgb(234, 233, 227));
    paintRow(dc, H - 2, 0, W - 2, gdi::rgb(242, 241, 238));
}

void PaintDisabledFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor)
{
    clearFace(dc, W, H, backColor);
    dc.FillRect({0, 0, W, H}, gdi::Brush{gdi::BrushStyle::Solid, gdi::rgb(245, 244, 234)});
    dc.FrameRect({0, 0, W, H}, gdi::Brush{gdi::BrushStyle::Solid, gdi::rgb(201, 199, 186)});
    // a goes on the three pixels next to a corner, b on the two further in. The other corners
    // mirror the top left one, x becoming W - 1 - x and y becoming H - 1 - y: (2, 1) turns into (W
    // - 3, 1) at the top right.
    const gdi::Color a = gdi::rgb(216, 213, 199);
    const gdi::Color b = gdi::rgb(234, 233, 222);
    // top left
    dc.SetPixel(0, 1, a);
    dc.SetPixel(1, 1, a);
    dc.SetPixel(1, 0, a);
    dc.SetPixel(1, 2, b);
    dc.SetPixel(2, 1, b);
    // top right
    dc.SetPixel(W - 2, 0, a);
    dc.SetPixel(W - 2, 1, a);
    dc.SetPixel(W - 1, 1, a);
    dc.SetPixel(W - 3, 1, b);
    dc.SetPixel(W - 2, 2, b);
    // bottom left
    dc.SetPixel(0, H - 2, a);
    dc.SetPixel(1, H - 2, a);
    dc.SetPixel(1, H - 1, a);
    dc.SetPixel(1, H - 3, b);
    dc.SetPixel(2, H - 2, b);
    // bottom right
    dc.SetPixel(W - 1, H - 2, a);
    dc.SetPixel(W - 2, H - 2, a);
    dc.SetPixel(W - 2, H - 1, a);
    dc.SetPixel(W - 2, H - 3, b);
    dc.SetPixel(W - 3, H - 2, b);
}

void PaintBorder(gdi::DrawingContext &dc, int W, int H)
{
    // Only the outline is painted, so the face survives inside it. The c pixels below replace
    // parts of this frame and have to follow it.
    dc.FrameRect({0, 0, W, H}, gdi::Brush{gdi::BrushStyle::Solid, gdi::rgb(0, 60, 116)});
    const gdi::Color c = gdi::rgb(122, 149, 168);
    const gdi::Color d = gdi::rgb(37, 87, 131);
    dc.SetPixel(0, 1, c);
    dc.SetPixel(1, 1, d);
    dc.SetPixel(1, 0, c);
    dc.SetPixel(W - 2, 0, c);
    dc.SetPixel(W - 2, 1, d);
    dc.SetPixel(W - 1, 1, c);
    dc.SetPixel(0, H - 2, c);
    dc.SetPixel(1, H - 2, d);
    dc.SetPixel(1, H - 1, c);
    dc.SetPixel(W - 1, H - 2, c);
    dc.SetPixel(W - 2, H - 2, d);
    dc.SetPixel(W - 2, H - 1, c);
}

void PaintHoverRing(gdi::DrawingContext &dc, int W, int H)
{
    paintRow(dc, 1, 2, W - 3, gdi::rgb(255, 240, 207));
    paintRow(dc, 2, 1, W - 2, gdi::rgb(253, 216, 137));
    Rgb outer{254, 223, 154};
    // Blue falls by 7 per row from 154; 49 still passes the test, so it settles at 42 from row 18
    // on. Starting at row 2 replaces the end pixels of the row just drawn.
    for (int y = 2; y <= H - 3; ++y) {
        dc.SetPixel(1, y, outer.color());
        dc.SetPixel(W - 2, y, outer.color());
        if (outer.blue >= 49) outer.lower(1, 3, 7);
    }
    Rgb inner{252, 210, 121};
    for (int y = 3; y <= H - 3; ++y) {
        dc.SetPixel(2, y, inner.color());
        dc.SetPixel(W - 3, y, inner.color());
        if (inner.blue > 56) inner.lower(1, 4, 8);
    }
    // inner holds the shade after the last step, so this row continues the side columns: (243,
    // 174, 49) after nine steps, lighter on a button too low for that many.
    paintRow(dc, H - 3, 3, W - 2, inner.color());
    paintRow(dc, H - 2, 2, W - 3, gdi::rgb(229, 151, 0));
}

void PaintFocusRing(gdi::DrawingContext &dc, int W, int H)
{
    paintRow(dc, 1, 2, W - 3, gdi::rgb(206, 231, 251));
    paintRow(dc, 2, 1, W - 2, gdi::rgb(188, 212, 246));
    Rgb side{186, 211, 246};
    for (int y = 3; y <= H - 4; ++y) {
        paintWideLine(dc, {2, y}, {2, y + 1}, 2, side.color());
        paintWideLine(dc, {W - 2, y}, {W - 2, y + 1}, 2, side.color());
        // The shade settles after 19 steps at (110, 154, 227); the closing row below takes
        // whatever shade was reached.
        if (side.blue > 227) side.lower(4, 3, 1);
    }
    paintRow(dc, H - 3, 1, W - 3, side.color());
    dc.SetPixel(2, H - 2, gdi::rgb(77, 125, 193));
    paintRow(dc, H - 2, 3, W - 4, gdi::rgb(97, 125, 229));
    dc.SetPixel(W - 3, H - 2, gdi::rgb(77, 125, 193));
}

gdi::Rect captionRect(int surfaceWidth, int surfaceHeight, int textHeight)
{
    const double middle = surfaceHeight * 0.5;
    const double half = textHeight * 0.5;
    // Each edge is rounded on its own: a text 13 high on a surface 22 high gives 4.5 and 17.5,
    // hence 4 and 18, a box one pixel taller than the text. A text taller than the surface gives a
    // negative top.
    return {0, int(vb::roundHalfEven(middle - half)), surfaceWidth, int(vb::roundHalfEven(middle + half))};
}

void PaintCaption(gdi::DrawingContext &dc, const QString &caption, const gdi::Font &font,
                  gdi::Color textColor, int clientWidth, int clientHeight, int surfaceWidth,
                  int surfaceHeight)
{
    constexpr int flags = gdi::TextFlag::WordBreak | gdi::TextFlag::Center | gdi::TextFlag::ShowPrefix;
    gdi::SelectedFont selected(dc, font);
    dc.setTextColor(textColor);
    gdi::Rect measured{0, 0, clientWidth, clientHeight};
    // This call only measures. The font has to be selected before it, and the flags must match the
    // real call below, or the height would belong to other line breaks.
    const int textHeight = dc.DrawText(caption, measured, flags | gdi::TextFlag::CalcRect);
    gdi::Rect box = captionRect(surfaceWidth, surfaceHeight, textHeight);
    dc.DrawText(caption, box, flags);
}

} // namespace framix::xpbuttonpaint
