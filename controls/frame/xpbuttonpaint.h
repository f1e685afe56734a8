#pragma once

#include "platform/gdi/drawingcontext.h"

// The painters of the XP button. Coordinates are device pixels of the client area, (0, 0) its top-left pixel;
// W and H are the client size taken at the last resize. Each painter makes its own pens and brushes and
// drops them before it returns; later painters paint over earlier ones.
namespace framix::xpbuttonpaint {

// Face painters begin by clearing the whole picture to the back colour.
void PaintNormalFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor);
void PaintPressedFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor);
void PaintDisabledFace(gdi::DrawingContext &dc, int W, int H, gdi::Color backColor);

// Over a face: the dark blue border with its shaded corners, the orange hover ring, the blue focus ring.
void PaintBorder(gdi::DrawingContext &dc, int W, int H);
void PaintHoverRing(gdi::DrawingContext &dc, int W, int H);
void PaintFocusRing(gdi::DrawingContext &dc, int W, int H);

// The box the caption is drawn in: the full surface width, centred vertically on a text of height
// textHeight, each edge rounded to the nearest pixel with halves to the even one.
gdi::Rect captionRect(int surfaceWidth, int surfaceHeight, int textHeight);

// Word-wrapped, each line centred, "&" underlining the next character ("&&" shows one "&"), measured in
// the client rectangle (clientWidth x clientHeight) and centred on the surface.
void PaintCaption(gdi::DrawingContext &dc, const QString &caption, const gdi::Font &font,
                  gdi::Color textColor, int clientWidth, int clientHeight, int surfaceWidth,
                  int surfaceHeight);

} // namespace framix::xpbuttonpaint
