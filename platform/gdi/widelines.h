#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Straight lines across or down in a round-capped pen wider than a pixel (a table's lines at a zoom): the pixels
// QPainter's aliased stroke paints for them, as a few rectangles, so that they are filled instead of stroked.
namespace gdi::widelines {

// The rectangles, none overlapping, that make up the line from `from` to `to` (one of its coordinates shared, the
// two points apart) in a solid round-capped pen of the width, exactly as QPainter strokes it without antialiasing.
// Empty for a slanted line, a line of no length or a width the strokes are not sampled for (1 or beyond 64),
// which the caller strokes.
QList<QRect> straightLine(QPoint from, QPoint to, int width);

} // namespace gdi::widelines
