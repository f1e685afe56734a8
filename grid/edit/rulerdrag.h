#pragma once

#include "platform/vb/numeric.h"

#include <QString>
#include <QtCore/qnamespace.h>

// The arithmetic of dragging a border on a ruler: grab zones, the size a drag gives and the size tip.
namespace lattix::rulerdrag {

// A border is grabbed in the open band from 20 twips before to 30 twips after it.
constexpr bool inGrabZone(double position, double border)
{
    return border - 20 < position && position < border + 30;
}

// The smallest size a dragged row or column takes on screen, in display twips.
constexpr vb::Single smallestOnScreen = 57;

// The page twips a column (row) of size page twips takes after its border moved by moved display twips
// at the zoom: never below 57 display twips.
vb::Single draggedSize(vb::Single moved, vb::Single size, vb::Single zoom);

// "第3列宽度：19.4毫米，73像素" (Horizontal, a column) or "第n行高度：…" (Vertical, a row) for a size in
// page twips, taken as at least 57. The millimetres are the size / 56.7 taken to the nearest unit of
// decimals places (1 or 2) first, then shown with one decimal; the pixels use pixelsPerTwip.
QString tipText(Qt::Orientation axis, vb::Long number, vb::Single size, int decimals, vb::Single pixelsPerTwip);

} // namespace lattix::rulerdrag
