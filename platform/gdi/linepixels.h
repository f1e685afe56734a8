#pragma once

#include "platform/gdi/types.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace gdi::linepixels {

// A segment cut to what can be seen of it, in device pixels.
struct ClippedSegment
{
    QPoint from;
    QPoint to;
    qint64 skipped = 0; // pixels of the whole line before `from`, for the phase of a dash pattern
};

// The part of the line from `from` to `to` that lies within clip widened by margin pixels on every side, worked
// out in 64-bit and floating-point arithmetic so that coordinates anywhere in the integer range are safe; no
// value when none of it does. A segment that lies wholly within comes back unchanged.
std::optional<ClippedSegment> clipSegment(QPoint from, QPoint to, const QRect &clip, int margin);

// The pixels of a one-pixel line from `from` to `to`, the end point left out, with the on-off pattern of
// the pen style (dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels). With a clip rectangle,
// only the pixels near and inside it are produced (the line is cut first, so a line of any length costs no more
// than the clip's size); without one, all of them.
QList<QPoint> linePixels(QPoint from, QPoint to, PenStyle style = PenStyle::Solid, const QRect &clip = {});
// The same with an on-off pattern in pixels (empty: solid), begun `phase` pixels into it.
QList<QPoint> linePixels(QPoint from, QPoint to, const QList<int> &pattern, const QRect &clip, qint64 phase);

// That on-off pattern in pixels, starting with "on"; empty for a solid (or null) pen.
QList<int> dashPattern(PenStyle style);

// The pattern as long on the page as on the screen, for a pen of that width on a target of that resolution: a
// printer's dashes are as many millimetres long as the screen's, not as many of its far smaller pixels. A wide
// pen's pattern grows with its width as well, so its dashes and dots stay apart however wide it is drawn.
QList<double> dashPattern(PenStyle style, int width, int dpi);
// The pixels one period of that pattern takes.
double patternPeriod(const QList<double> &pattern);

} // namespace gdi::linepixels
