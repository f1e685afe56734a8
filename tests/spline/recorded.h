#pragma once

#include "spline/cspline.h"

#include "platform/gdi/recordingcontext.h"

#include <QList>
#include <QPoint>

#include <ostream>

// What a cSpline call left on a RecordingContext: its line segments in drawing order, each with its pen.
struct Segment
{
    QPoint from;
    QPoint to;
    gdi::Pen pen;
    bool operator==(const Segment &) const = default;
};

inline QList<Segment> segmentsOf(const gdi::RecordingContext &dc)
{
    QList<Segment> result;
    for (const gdi::DrawCall &call : dc.calls()) {
        if (call.op == gdi::DrawCall::Op::LineTo) result.append({call.from, call.to, call.pen});
    }
    return result;
}

// The segments of a polyline through the points, all with one pen.
inline QList<Segment> pathSegments(const QList<QPoint> &points, const gdi::Pen &pen)
{
    QList<Segment> result;
    for (qsizetype i = 1; i < points.size(); ++i)
        result.append({points[i - 1], points[i], pen});
    return result;
}

inline gdi::Pen penOf(qint32 style, qint32 width, gdi::Color color)
{
    return {gdi::PenStyle(style), width, color};
}

inline void PrintTo(const QPoint &point, std::ostream *os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const Segment &segment, std::ostream *os)
{
    PrintTo(segment.from, os);
    *os << "->";
    PrintTo(segment.to, os);
    *os << " pen " << int(segment.pen.style) << "/" << segment.pen.width << "/" << segment.pen.color;
}
