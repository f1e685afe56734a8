/*
 * Turns drawing calls into a list that can be read back, in place of painting. Each override takes
 * a DrawCall from stateCall, already filled with the state selected at that moment, lays its own
 * arguments over it and appends it to m_calls. LineTo also moves the current position, and
 * DrawText may only measure and leave no record.
 */
#include "platform/gdi/recordingcontext.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/textlayout.h"

#include <QFontMetrics>

namespace gdi {

QList<DrawCall> RecordingContext::callsOf(DrawCall::Op op) const
{
    QList<DrawCall> result;
    for (const DrawCall &call : m_calls) {
        if (call.op == op)
            result.append(call);
    }
    return result;
}

// The state is copied into the record, so a pen or font selected later does not alter calls
// already made. Fields the operation does not use keep their defaults.
DrawCall RecordingContext::stateCall(DrawCall::Op op) const
{
    DrawCall call;
    call.op = op;
    call.pen = pen();
    call.brush = brush();
    call.font = font();
    call.color = textColor();
    return call;
}

void RecordingContext::LineTo(int x, int y)
{
    DrawCall call = stateCall(DrawCall::Op::LineTo);
    // Read before the position moves below; otherwise from would equal to.
    call.from = currentPosition();
    call.to = QPoint(x, y);
    m_calls.append(call);
    moveCurrentPosition(QPoint(x, y));
}

void RecordingContext::Rectangle(int left, int top, int right, int bottom)
{
    DrawCall call = stateCall(DrawCall::Op::Rectangle);
    call.rect = {left, top, right, bottom};
    m_calls.append(call);
}

void RecordingContext::PaintPicture(const QImage &picture, const Rect &destination)
{
    DrawCall call = stateCall(DrawCall::Op::PaintPicture);
    call.rect = destination;
    call.pictureSize = picture.size();
    m_calls.append(call);
}

void RecordingContext::FillRect(const Rect &rect, const Brush &brush)
{
    DrawCall call = stateCall(DrawCall::Op::FillRect);
    call.rect = rect;
    // Replaces the selected brush that stateCall put there.
    call.brush = brush;
    m_calls.append(call);
}

void RecordingContext::FrameRect(const Rect &rect, const Brush &brush)
{
    DrawCall call = stateCall(DrawCall::Op::FrameRect);
    call.rect = rect;
    call.brush = brush;
    m_calls.append(call);
}

void RecordingContext::Ellipse(int left, int top, int right, int bottom)
{
    DrawCall call = stateCall(DrawCall::Op::Ellipse);
    call.rect = {left, top, right, bottom};
    m_calls.append(call);
}

void RecordingContext::Polygon(const QList<QPoint> &points, FillMode mode)
{
    DrawCall call = stateCall(DrawCall::Op::Polygon);
    call.points = points;
    // The fill mode shares this field with DrawText's text flags, so its meaning depends on op.
    call.flags = int(mode);
    m_calls.append(call);
}

void RecordingContext::Polyline(const QList<QPoint> &points)
{
    DrawCall call = stateCall(DrawCall::Op::Polyline);
    call.points = points;
    m_calls.append(call);
}

void RecordingContext::SetPixel(int x, int y, Color color)
{
    DrawCall call = stateCall(DrawCall::Op::SetPixel);
    call.to = QPoint(x, y);
    call.color = color;
    m_calls.append(call);
}

int RecordingContext::DrawText(const QString &text, Rect &rect, int flags, int byteCount)
{
    const QString prepared = textlayout::prepare(text, flags, byteCount);
    const Rect box = textlayout::measure(toQFont(font(), dpi()), prepared, rect, flags);
    // Only measures: the caller's rect becomes the text's box and no call is recorded.
    if (flags & TextFlag::CalcRect) {
        rect = box;
        return box.height();
    }
    DrawCall call = stateCall(DrawCall::Op::DrawText);
    call.rect = rect;
    call.text = prepared;
    call.flags = flags;
    m_calls.append(call);
    return box.height();
}

// The clip is recorded but not applied: later calls are kept whole even where they lie outside it.
void RecordingContext::setClipRect(const Rect &rect)
{
    DrawCall call = stateCall(DrawCall::Op::Clip);
    call.rect = rect;
    m_calls.append(call);
}

void RecordingContext::resetClip() { m_calls.append(stateCall(DrawCall::Op::ResetClip)); }

} // namespace gdi
