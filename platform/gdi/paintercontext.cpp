#include "platform/gdi/paintercontext.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/linepixels.h"
#include "platform/gdi/shapedtext.h"
#include "platform/gdi/textlayout.h"
#include "platform/gdi/widelines.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gdi {

namespace {

Qt::BrushStyle qtBrushStyle(BrushStyle style)
{
    switch (style) {
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::Hollow:
        return Qt::NoBrush;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::UpwardDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::DownwardDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

QBrush qtBrush(const Brush &brush) { return QBrush(toQColor(brush.color), qtBrushStyle(brush.style)); }

QPen qtWidePen(const Pen &pen)
{
    QPen qpen(toQColor(pen.color));
    qpen.setWidth(qMax(1, pen.width));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

bool isCosmetic(const Pen &pen) { return pen.width <= 1; }

// A one-pixel pen for outlines that QPainter draws itself (ellipses, polygons), with the pen style's pattern.
QPen qtCosmeticPen(const Pen &pen, int dpi)
{
    QPen qpen(toQColor(pen.color), 0);
    if (const QList<double> pattern = linepixels::dashPattern(pen.style, pen.width, dpi); !pattern.isEmpty())
        qpen.setDashPattern(pattern);
    return qpen;
}

// A wide pen keeps its style's pattern (GDI would draw it solid, and a printer's pens are all wide), its ends
// square so the gaps keep their length; offset is how many pixels into the pattern it starts.
QPen qtWidePen(const Pen &pen, int dpi, double offset)
{
    QPen qpen = qtWidePen(pen);
    if (const QList<double> pattern = linepixels::dashPattern(pen.style, pen.width, dpi); !pattern.isEmpty()) {
        const double width = qpen.widthF();
        QList<qreal> dashes;
        for (const double length : pattern)
            dashes << length / width;
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setDashPattern(dashes);
        qpen.setDashOffset(offset / width);
    }
    return qpen;
}

QList<int> wholePixels(const QList<double> &pattern)
{
    QList<int> lengths;
    for (const double length : pattern)
        lengths << qMax(1, int(std::lround(length)));
    return lengths;
}

} // namespace

PainterContext::PainterContext(QPainter &painter, int dpi) : DrawingContext(dpi), m_painter(painter)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

PainterContext::~PainterContext() { m_painter.restore(); }

void PainterContext::drawLine(QPoint from, QPoint to)
{
    const Pen &p = pen();
    if (p.style == PenStyle::Null)
        return;
    // Only what the target can show is rasterised: a line from a damaged file may run a billion pixels.
    const QRect device(0, 0, m_painter.device()->width(), m_painter.device()->height());
    const QRect target = m_painter.worldTransform().isIdentity()
                             ? device
                             : m_painter.worldTransform().inverted().mapRect(device).adjusted(-1, -1, 1, 1);
    if (isCosmetic(p) && p.style == PenStyle::Solid && (from.x() == to.x() || from.y() == to.y())) {
        // A solid straight line across or down (the table's lines) is one run of pixels: filled as a rectangle,
        // the end point left out.
        const auto visible = linepixels::clipSegment(from, to, target, 2);
        if (visible && visible->from != visible->to) {
            const QPoint a = visible->from;
            const QPoint b = visible->to;
            // From a up to the pixel before b, whichever way the line runs.
            const auto runOf = [](int start, int end) {
                return std::pair(std::min(start, end + 1), std::max(start, end - 1));
            };
            QRect run;
            if (a.y() == b.y()) {
                const auto [first, last] = runOf(a.x(), b.x());
                run = QRect(QPoint(first, a.y()), QPoint(last, a.y()));
            } else {
                const auto [first, last] = runOf(a.y(), b.y());
                run = QRect(QPoint(a.x(), first), QPoint(a.x(), last));
            }
            m_painter.fillRect(run, toQColor(p.color));
        }
        return;
    }
    const QList<double> pattern = linepixels::dashPattern(p.style, p.width, dpi());
    const double phase = patternPhase(from, to, pattern);
    if (isCosmetic(p)) {
        const QList<QPoint> pixels =
            linepixels::linePixels(from, to, wholePixels(pattern), target, qint64(std::lround(phase)));
        if (!pixels.isEmpty()) {
            m_painter.setPen(QPen(toQColor(p.color), 1));
            m_painter.drawPoints(pixels.constData(), int(pixels.size()));
        }
        return;
    }
    const auto visible = linepixels::clipSegment(from, to, target, p.width + 2);
    if (!visible)
        return;
    if (!pattern.isEmpty()) {
        // The part cut off the start, counted along the line as the stroke measures it.
        const double steps = double(std::max(std::abs(qint64(to.x()) - from.x()), std::abs(qint64(to.y()) - from.y())));
        const double cut = steps > 0 ? double(visible->skipped) * std::hypot(double(to.x()) - from.x(),
                                                                                  double(to.y()) - from.y()) / steps
                                     : 0;
        m_painter.setPen(qtWidePen(p, dpi(), phase + cut));
        m_painter.drawLine(visible->from, visible->to);
        return;
    }
    if (drawsOnItsPixels()) {
        // Across or down (the table's lines at a zoom): the stroke's own pixels, filled.
        const QList<QRect> rects = widelines::straightLine(visible->from, visible->to, p.width);
        for (const QRect &rect : rects)
            m_painter.fillRect(rect, toQColor(p.color));
        if (!rects.isEmpty())
            return;
    }
    m_painter.setPen(qtWidePen(p));
    m_painter.drawLine(visible->from, visible->to);
}

// How far into its pattern a line starts: where the previous line of the same pen left it when this one goes on
// from its end (a polyline, a spline's many short pieces), else at the pattern's start. Notes where this one
// leaves it, measured as each kind of line counts its length (a one-pixel line in steps, a wide one along it).
double PainterContext::patternPhase(QPoint from, QPoint to, const QList<double> &pattern)
{
    if (pattern.isEmpty())
        return 0;
    const Pen &p = pen();
    const double start = m_pattern && m_pattern->pen == p && m_pattern->end == from ? m_pattern->phase : 0;
    const double dx = std::abs(double(to.x()) - from.x());
    const double dy = std::abs(double(to.y()) - from.y());
    const double length = isCosmetic(p) ? std::max(dx, dy) : std::hypot(dx, dy);
    m_pattern = PatternState{p, to, std::fmod(start + length, linepixels::patternPeriod(pattern))};
    return start;
}

void PainterContext::LineTo(int x, int y)
{
    drawLine(currentPosition(), QPoint(x, y));
    moveCurrentPosition(QPoint(x, y));
}

void PainterContext::Polyline(const QList<QPoint> &points)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        drawLine(points[i - 1], points[i]);
}

void PainterContext::Rectangle(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const Pen &p = pen();
    if (p.style == PenStyle::Null) {
        // Without an outline the filled area is one pixel smaller in each direction.
        FillRect({left, top, right - 1, bottom - 1}, brush());
        return;
    }
    // The brush fills only what the outline leaves inside, so that no pixel is painted twice (which a mixing
    // DrawMode such as XOR would show). The outline is centred on the rectangle's last pixels.
    const int width = qMax(1, p.width);
    FillRect({left + (width + 1) / 2, top + (width + 1) / 2, right - 1 - width / 2, bottom - 1 - width / 2}, brush());
    if (isCosmetic(p)) {
        drawLine({left, top}, {right - 1, top});
        drawLine({right - 1, top}, {right - 1, bottom - 1});
        drawLine({right - 1, bottom - 1}, {left, bottom - 1});
        drawLine({left, bottom - 1}, {left, top});
        return;
    }
    QPen qpen = qtWidePen(p, dpi(), 0);
    qpen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(qpen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void PainterContext::FillRect(const Rect &rect, const Brush &brush)
{
    if (rect.isEmpty() || brush.style == BrushStyle::Hollow)
        return;
    m_painter.fillRect(rect.toQRect(), qtBrush(brush));
}

void PainterContext::PaintPicture(const QImage &picture, const Rect &destination)
{
    if (destination.isEmpty() || picture.isNull())
        return;
    const QPainter::CompositionMode previous = m_painter.compositionMode();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.drawImage(destination.toQRect(), picture);
    m_painter.setCompositionMode(previous);
}

void PainterContext::FrameRect(const Rect &rect, const Brush &brush)
{
    if (rect.isEmpty())
        return;
    // The sides leave out the corners that the top and bottom rows paint: no pixel is painted twice, which a
    // mixing DrawMode such as XOR would show.
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, brush);
    if (rect.height() < 2)
        return;
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, brush);
    FillRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, brush);
    if (rect.width() >= 2)
        FillRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, brush);
}

void PainterContext::applyPenAndBrush()
{
    const Pen &p = pen();
    if (p.style == PenStyle::Null)
        m_painter.setPen(Qt::NoPen);
    else if (isCosmetic(p))
        m_painter.setPen(qtCosmeticPen(p, dpi()));
    else
        m_painter.setPen(qtWidePen(p, dpi(), 0));
    m_painter.setBrush(qtBrush(brush()));
}

void PainterContext::Ellipse(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    applyPenAndBrush();
    m_painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void PainterContext::Polygon(const QList<QPoint> &points, FillMode mode)
{
    applyPenAndBrush();
    m_painter.drawPolygon(points.constData(), int(points.size()),
                          mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void PainterContext::SetPixel(int x, int y, Color color) { m_painter.fillRect(QRect(x, y, 1, 1), toQColor(color)); }

const QFont &PainterContext::qFont()
{
    if (m_realised && m_realised->font == font())
        return m_realised->qfont;
    const auto kept = std::find_if(m_realisedFonts.cbegin(), m_realisedFonts.cend(),
                                   [this](const Realised &realised) { return realised.font == font(); });
    if (kept != m_realisedFonts.cend()) {
        m_realised = &*kept;
        return m_realised->qfont;
    }
    // A bound for a context that goes through many sizes (zooming): the fonts are made again from then on.
    constexpr std::size_t keptFonts = 64;
    if (m_realisedFonts.size() >= keptFonts)
        m_realisedFonts.clear();
    const QFont qfont = toQFont(font(), dpi());
    m_realised = &m_realisedFonts.emplace_back(Realised{font(), qfont, lineMetrics(qfont)});
    return m_realised->qfont;
}

int PainterContext::DrawText(const QString &text, Rect &rect, int flags, int byteCount)
{
    const QFont &qfont = qFont();
    const QString prepared = textlayout::prepare(text, flags, byteCount);
    const Rect box = textlayout::measure(qfont, prepared, rect, flags);
    if (flags & TextFlag::CalcRect) {
        rect = box;
        return box.height();
    }
    if (prepared.isEmpty())
        return 0;
    const LineMetrics &line = m_realised->line;
    const int qt = textlayout::qtFlags(flags);
    const bool oneLine = textlayout::isOneLine(qfont, prepared, rect, flags);
    const bool byQt = (qt & Qt::TextExpandTabs) || ((qt & Qt::TextShowMnemonic) && !oneLine);
    if (oneLine && (flags & TextFlag::ShowPrefix) && !byQt) {
        // A caption: its access key underlined under its own cell.
        qsizetype underlined = -1;
        const QString shown = textlayout::withoutMnemonic(prepared, &underlined);
        drawOneLine(shown, box, rect, flags, line);
        if (underlined >= 0) {
            const int left = box.left + textAdvance(qfont, QStringView(shown).first(underlined));
            QRect bar(left, box.top + line.underline, textAdvance(qfont, QStringView(shown).sliced(underlined, 1)),
                      line.decorationRows);
            if (!(flags & TextFlag::NoClip))
                bar &= rect.toQRect();
            if (!bar.isEmpty())
                m_painter.fillRect(bar, toQColor(textColor()));
        }
        return box.height();
    }
    if (oneLine && !byQt) {
        drawOneLine(prepared, box, rect, flags, line);
        return box.height();
    }
    if (!byQt) {
        drawLines(prepared, rect, flags, line);
        return box.height();
    }
    m_painter.save();
    if (!(flags & TextFlag::NoClip))
        m_painter.setClipRect(rect.toQRect(), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    m_painter.setFont(qfont);
    m_painter.setPen(toQColor(textColor()));
    if (textlayout::isOneLine(qfont, prepared, rect, flags)) {
        // A line with a mnemonic or tabs: Qt lays it out at the line's top, its own ascent above the baseline.
        const QFontMetrics metrics(qfont);
        m_painter.translate(box.left, box.top + line.ascent);
        m_painter.drawText(QRect(0, -metrics.ascent(), box.width(), metrics.height()),
                           (qt & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextWordWrap)) | Qt::AlignLeft
                               | Qt::AlignTop | Qt::TextDontClip,
                           prepared);
    } else {
        m_painter.drawText(QRect(rect.left, rect.top, qMax(rect.width(), 0), qMax(rect.height(), 0)),
                           qt | ((flags & TextFlag::NoClip) ? Qt::TextDontClip : 0), prepared);
    }
    m_painter.restore();
    return box.height();
}

// One line goes where the layout put it, in whole pixels (QPainter would centre it on a half pixel and round that
// up where GDI drops it), its baseline where Windows puts it in the line. The clip, costly on a raster target, is
// set only when the glyphs' ink reaches the rectangle's edges.
void PainterContext::drawOneLine(const QString &text, const Rect &box, const Rect &rect, int flags,
                                 const LineMetrics &line)
{
    const QFont &qfont = m_realised->qfont;
    const ShapedLine shaped = shapedLine(qfont, text);
    const QPoint baseline(box.left, box.top + line.ascent);
    const QRectF ink = shaped.ink.translated(baseline);
    // Half a pixel of margin for hinting.
    const bool clips = !(flags & TextFlag::NoClip)
                       && !QRectF(rect.toQRect()).contains(ink.adjusted(-0.5, -0.5, 0.5, 0.5));
    if (clips) {
        m_painter.save();
        m_painter.setClipRect(rect.toQRect(), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const QColor color = toQColor(textColor());
    if (copiesKeptImages(qfont)) {
        const LineImage kept = lineImage(qfont, text, color.rgb());
        m_painter.drawImage(baseline + kept.offset, kept.image);
    } else {
        m_painter.setPen(color);
        // A face's fallback may leave a run without glyphs, which has nothing to draw.
        for (const QGlyphRun &run : shaped.runs)
            if (!run.glyphIndexes().isEmpty() && !run.positions().isEmpty())
                m_painter.drawGlyphRun(QPointF(baseline) - QPointF(0, shaped.ascent), run);
    }
    if (clips)
        m_painter.restore();
    drawDecorations(box.left, box.top, shaped.advance, flags & TextFlag::NoClip ? std::nullopt : std::optional(rect));
}

// The underline and the strike-out, drawn by the context itself on every target (Qt's raster engine leaves a
// glyph run's own out), as whole rows inside the line.
void PainterContext::drawDecorations(int left, int top, int width, const std::optional<Rect> &clip)
{
    const QFont &qfont = m_realised->qfont;
    const LineMetrics &line = m_realised->line;
    const auto draw = [&](int row) {
        QRect bar(left, top + row, width, line.decorationRows);
        if (clip)
            bar &= clip->toQRect();
        if (!bar.isEmpty())
            m_painter.fillRect(bar, toQColor(textColor()));
    };
    if (qfont.underline())
        draw(line.underline);
    if (qfont.strikeOut())
        draw(line.strikeOut);
}

// A kept image is copied only where its pixels land on the target's own, painting over what is there, at sizes
// the glyph cache would keep too. Printers and PDF files keep their outlines.
bool PainterContext::copiesKeptImages(const QFont &qfont) const
{
    constexpr int largestKeptPixelSize = 64;
    return drawsOnItsPixels() && m_painter.compositionMode() == QPainter::CompositionMode_SourceOver
           && m_painter.opacity() == 1 && qfont.pixelSize() > 0 && qfont.pixelSize() <= largestKeptPixelSize;
}

// A raster target moved by whole pixels (the device's own scaling counted): what lands on a pixel here
// lands on the same pixel there.
bool PainterContext::drawsOnItsPixels() const
{
    const QPaintEngine *engine = m_painter.paintEngine();
    const QTransform &transform = m_painter.deviceTransform();
    return engine && engine->type() == QPaintEngine::Raster && transform.type() <= QTransform::TxTranslate
           && transform.dx() == std::trunc(transform.dx()) && transform.dy() == std::trunc(transform.dy());
}

// Text of several lines (broken or wrapped), each one line high and drawn as a one-line text in it, so that
// wrapped text keeps the glyphs, widths and gaps of a single line. The whole is clipped to the rectangle.
void PainterContext::drawLines(const QString &prepared, const Rect &rect, int flags, const LineMetrics &line)
{
    const QFont &qfont = m_realised->qfont;
    const bool clips = !(flags & TextFlag::NoClip);
    if (clips) {
        m_painter.save();
        m_painter.setClipRect(rect.toQRect(), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const int lineFlags = (flags & (TextFlag::Center | TextFlag::Right)) | TextFlag::SingleLine | TextFlag::NoClip;
    int top = rect.top;
    for (const QString &text : textlayout::lines(qfont, prepared, flags, rect.width())) {
        const Rect lineRect{rect.left, top, rect.right, top + line.height};
        const QString shown = textlayout::withoutTrailingBlanks(text).toString();
        if (!shown.isEmpty())
            drawOneLine(shown, textlayout::measure(qfont, shown, lineRect, lineFlags), lineRect, lineFlags, line);
        top += line.height;
    }
    if (clips)
        m_painter.restore();
}

void PainterContext::setClipRect(const Rect &rect) { m_painter.setClipRect(rect.toQRect()); }

void PainterContext::resetClip() { m_painter.setClipping(false); }

} // namespace gdi
