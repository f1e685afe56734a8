#pragma once

#include "orgchart/model/objects.h"
#include "platform/gdi/rect.h"

// Pixel geometry of the page's objects at a zoom Factor: rectangles, angles and hit tests in control pixels
// from the paper's corner. Pixel values are rounded half to even; rectangles are left, top, right, bottom.
namespace scrivo {

// The screen's pixels per twip, shared by every control of the library; each control sets them when it is
// created (they describe the one screen, so every control writes the same values).
struct ScreenTwips
{
    static inline vb::Single PixelsPerTwipX = 1.0f / 15;
    static inline vb::Single PixelsPerTwipY = 1.0f / 15;
};

// Direction of the vector from the first point to the second, in radians in [0, 2π), y downwards.
vb::Single LineAngle(vb::Single X1, vb::Single Y1, vb::Single X2, vb::Single Y2);

// Bounding rectangles, widened by 3 pixels on each side along any axis that spans 5 pixels or less.
gdi::Rect LineBoundsPx(const LineObj &line, vb::Single Factor);
gdi::Rect TextCapBoundsPx(const TextCap &box, vb::Single Factor);

// Distance of a pixel point from the infinite line through the scaled ends; 10000 when the ends coincide.
vb::Single PointLineDistance(vb::Single X, vb::Single Y, const LineObj &line, vb::Single Factor);

// Where the in-place editor of a box's text goes. A LineCount of 0 becomes 1.
gdi::Rect TextCapTextRect(TextCap &box, vb::Single Factor);

// Whether a pixel point lies inside the diamond inscribed in Bounds but outside its central text rectangle
// (the quarter points). Bounds must have a width and a height.
bool HitDiamondEdge(vb::Single X, vb::Single Y, const gdi::Rect &Bounds);

// 1 when Value is not 0, else 0.
vb::Integer IsNonZero(vb::Integer Value);

// v rounded half to even, as every pixel value is taken.
int rnd(double v);

} // namespace scrivo
