#pragma once

#include "platform/gdi/rect.h"
#include "platform/gdi/types.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

namespace gdi {

// A drawing context with GDI's semantics, in integer device pixels of its target: a pen, a brush, a font
// and a text colour are selected into it (use SelectedPen and friends to restore the previous one at the
// end of a call), lines leave out their end point, rectangles and ellipses leave out their right and bottom
// edge, text is drawn on a transparent background and clipped to its box.
//
// Targets: PainterContext (a QPainter on a widget, a QImage, a printer or a PDF) and RecordingContext
// (records every call, for tests).
class DrawingContext
{
public:
    explicit DrawingContext(int dpi) : m_dpi(dpi) {}
    virtual ~DrawingContext() = default;
    DrawingContext(const DrawingContext &) = delete;
    DrawingContext &operator=(const DrawingContext &) = delete;

    // Device resolution in pixels per inch (96 on the screen).
    int dpi() const { return m_dpi; }

    const Pen &pen() const { return m_pen; }
    void setPen(const Pen &pen) { m_pen = pen; }
    const Brush &brush() const { return m_brush; }
    void setBrush(const Brush &brush) { m_brush = brush; }
    const Font &font() const { return m_font; }
    void setFont(const Font &font) { m_font = font; }
    Color textColor() const { return m_textColor; }
    void setTextColor(Color color) { m_textColor = color; }
    QPoint currentPosition() const { return m_position; }

    virtual void MoveTo(int x, int y);
    // A line from the current position to (x, y) without its end point; (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // Outline with the pen, inside with the brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void FillRect(const Rect &rect, const Brush &brush) = 0;
    // A one-pixel border inside the rectangle, in the brush's colour.
    virtual void FrameRect(const Rect &rect, const Brush &brush) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(const QList<QPoint> &points, FillMode mode = FillMode::Winding) = 0;
    // Connected lines through the points, the last point left out as LineTo does.
    virtual void Polyline(const QList<QPoint> &points) = 0;
    virtual void SetPixel(int x, int y, Color color) = 0;
    // Copies a whole picture into the destination, scaled to it, replacing what lies there.
    virtual void PaintPicture(const QImage &picture, const Rect &destination) = 0;

    // Draws text in the selected font and text colour with TextFlag flags. byteCount limits the text to that
    // many GBK bytes (-1: all of it). With TextFlag::CalcRect nothing is drawn and rect keeps its left and top
    // and takes the text's size: as wide as its widest line (wrapped text may come out narrower or wider than
    // given, when a word does not fit) and as high as its lines. Returns the text's height.
    virtual int DrawText(const QString &text, Rect &rect, int flags, int byteCount = -1) = 0;
    // Width and height of a single line of text in the selected font.
    QSize GetTextExtent(const QString &text) const;

    // Restricts drawing to a rectangle until resetClip().
    virtual void setClipRect(const Rect &rect) = 0;
    virtual void resetClip() = 0;

protected:
    void moveCurrentPosition(QPoint point) { m_position = point; }

private:
    int m_dpi;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Color m_textColor = 0;
    QPoint m_position;
};

// Selects a pen, brush or font for the length of a scope and restores the previous one afterwards.
class SelectedPen
{
public:
    SelectedPen(DrawingContext &dc, const Pen &pen) : m_dc(dc), m_previous(dc.pen()) { dc.setPen(pen); }
    ~SelectedPen() { m_dc.setPen(m_previous); }
    SelectedPen(const SelectedPen &) = delete;
    SelectedPen &operator=(const SelectedPen &) = delete;

private:
    DrawingContext &m_dc;
    Pen m_previous;
};

class SelectedBrush
{
public:
    SelectedBrush(DrawingContext &dc, const Brush &brush) : m_dc(dc), m_previous(dc.brush()) { dc.setBrush(brush); }
    ~SelectedBrush() { m_dc.setBrush(m_previous); }
    SelectedBrush(const SelectedBrush &) = delete;
    SelectedBrush &operator=(const SelectedBrush &) = delete;

private:
    DrawingContext &m_dc;
    Brush m_previous;
};

class SelectedFont
{
public:
    SelectedFont(DrawingContext &dc, const Font &font) : m_dc(dc), m_previous(dc.font()) { dc.setFont(font); }
    ~SelectedFont() { m_dc.setFont(m_previous); }
    SelectedFont(const SelectedFont &) = delete;
    SelectedFont &operator=(const SelectedFont &) = delete;

private:
    DrawingContext &m_dc;
    Font m_previous;
};

} // namespace gdi
