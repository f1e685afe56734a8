#pragma once

#include "platform/gdi/drawingcontext.h"

#include <QList>

namespace gdi {

// One call made on a RecordingContext, with the pen, brush, font and text colour in force at the time.
struct DrawCall
{
    enum class Op { LineTo, Rectangle, FillRect, FrameRect, Ellipse, Polygon, Polyline, SetPixel, DrawText, Clip, ResetClip, PaintPicture };

    Op op = Op::LineTo;
    QPoint from;              // LineTo: the current position before the call
    QPoint to;                // LineTo, SetPixel: the point given
    Rect rect;                // the rectangle given (DrawText: as passed in; PaintPicture: the destination)
    QList<QPoint> points;     // Polygon, Polyline
    Pen pen;
    Brush brush;              // FillRect, FrameRect: the brush passed; otherwise the selected one
    Font font;
    Color color = 0;          // SetPixel: the colour given; DrawText: the text colour
    QString text;             // DrawText: the text as drawn (after the byte limit)
    QSize pictureSize;        // PaintPicture: the picture's size in pixels
    int flags = 0;
};

// A drawing target for tests: it paints nothing and records every call in order. Text is measured with
// the real fonts at the context's resolution, so layouts that depend on text size behave as on screen.
class RecordingContext : public DrawingContext
{
public:
    explicit RecordingContext(int dpi = screenDpi) : DrawingContext(dpi) {}

    const QList<DrawCall> &calls() const { return m_calls; }
    QList<DrawCall> callsOf(DrawCall::Op op) const;
    void clear() { m_calls.clear(); }

    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(const Rect &rect, const Brush &brush) override;
    void FrameRect(const Rect &rect, const Brush &brush) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const QList<QPoint> &points, FillMode mode = FillMode::Winding) override;
    void Polyline(const QList<QPoint> &points) override;
    void SetPixel(int x, int y, Color color) override;
    void PaintPicture(const QImage &picture, const Rect &destination) override;
    int DrawText(const QString &text, Rect &rect, int flags, int byteCount = -1) override;
    void setClipRect(const Rect &rect) override;
    void resetClip() override;

private:
    DrawCall stateCall(DrawCall::Op op) const;

    QList<DrawCall> m_calls;
};

} // namespace gdi
