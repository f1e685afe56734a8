#pragma once

#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/fonts.h"

#include <QFont>

#include <deque>
#include <optional>

class QPainter;

namespace gdi {

// Draws through a QPainter that is active on its target (widget, QImage, printer, PDF). Antialiasing of
// shapes is turned off so that pixels land where GDI puts them; QPainter's extra end pixel of a line and
// extra right and bottom edge of a rectangle are corrected here.
class PainterContext : public DrawingContext
{
public:
    explicit PainterContext(QPainter &painter, int dpi = screenDpi);
    ~PainterContext() override;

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
    struct Realised
    {
        Font font;
        QFont qfont;
        LineMetrics line;
    };
    // The selected font as Qt draws it. Each font is made once for the context's life (a print job's): a font made
    // again would have Qt load its face and draw its glyphs' outlines again.
    const QFont &qFont();
    void drawOneLine(const QString &text, const Rect &box, const Rect &rect, int flags, const LineMetrics &line);
    void drawDecorations(int left, int top, int width, const std::optional<Rect> &clip);
    bool copiesKeptImages(const QFont &qfont) const;
    bool drawsOnItsPixels() const;
    void drawLine(QPoint from, QPoint to);
    double patternPhase(QPoint from, QPoint to, const QList<double> &pattern);
    // Text of several lines (broken or wrapped), each as high as Windows makes it.
    void drawLines(const QString &prepared, const Rect &rect, int flags, const LineMetrics &line);
    void applyPenAndBrush();

    QPainter &m_painter;
    std::deque<Realised> m_realisedFonts;
    const Realised *m_realised = nullptr;
    // Where the last patterned line ended and how far into its pattern.
    struct PatternState
    {
        Pen pen;
        QPoint end;
        double phase = 0;
    };
    std::optional<PatternState> m_pattern;
};

} // namespace gdi
