#include "platform/gdi/shapedtext.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/glyphorigins.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <optional>

namespace gdi {

namespace {

struct Key
{
    QFont font;
    QString text;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.font, key.text);
}

// Enough for every text of several filled pages in a few fonts; emptied whole when full, which is rare
// and cheaper than keeping an order of use. The images are bounded by their bytes as well.
constexpr qsizetype maxKept = 8192;
constexpr qsizetype maxImageBytes = qsizetype(32) << 20;

// A glyph may leave no more than this coverage outside its ink rows: the smoothing of a stroke's edge. Half
// of what still reads as blank, since one line's edge under it meets the next one's over it.
constexpr int faintestOutside = 16;
// Glyphs are fitted down to this share of the ink rows at most; by their outline in eighths of a pixel.
constexpr double smallestShare = 0.5;
constexpr int sizeSteps = 8;
// A glyph that keeps this share of the em on the line's baseline stays on it.
constexpr double keptOnTheBaseline = 0.85;
constexpr qsizetype maxFitted = 1 << 16;

struct Fitted
{
    double size;
    double baselineShift; // pixels down from the line's baseline
};

// The faces at their fitted sizes and each glyph's fitted size, per thread; they hold font engines, so they go
// with the kept lines before the application does.
struct Faces
{
    QHash<QPair<QString, double>, QRawFont> sized;
    QHash<QPair<QString, quint32>, Fitted> fitted;
};

Faces &faces()
{
    thread_local Faces store;
    return store;
}

// One raw font per face and size, so that every line drawn in it shares the font engine and its glyph cache.
QRawFont rawFontAt(const QRawFont &face, const QString &faceKey, double size)
{
    auto &sized = faces().sized;
    const QPair<QString, double> key(faceKey, size);
    if (const auto found = sized.constFind(key); found != sized.cend())
        return found.value();
    QRawFont raw = face;
    if (raw.pixelSize() != size)
        raw.setPixelSize(size);
    return sized.insert(key, raw).value();
}

// True when the glyph drawn at the size, its baseline that far below the line's top, leaves no more than a
// faint edge outside the line's ink rows. Drawn as the page draws it, so hinting is included.
bool fitsLine(const QRawFont &raw, quint32 glyph, int em, int inkTop, int baseline)
{
    QImage image(3 * em + 4, 3 * em, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(em, em + baseline)});
    {
        QPainter painter(&image);
        painter.drawGlyphRun(QPointF(), run);
    }
    for (int y = 0; y < image.height(); ++y) {
        if (y == em + inkTop)
            y = 2 * em;
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (255 - qBlue(row[x]) > faintestOutside)
                return false;
    }
    return true;
}

// How far a glyph may move off the line's baseline: a pixel where hinting leaves room on one side only;
// an eighth of an em (at least two pixels) for a glyph whose ink sits higher or lower than the Windows faces'
// (a bracket, a descender), which would otherwise be drawn much smaller.
constexpr double hintingShift = 1;
double largestShift(int em) { return std::max(2.0, em / 8.0); }

// The baseline, from the line's top, nearest the Windows one at which the glyph's outline lies inside the
// ink rows; none where it is taller than the rows or would move further than `furthest`.
std::optional<double> baselineInside(const QRectF &ink, const LineMetrics &line, double furthest)
{
    const double highest = line.inkTop - ink.top();
    const double lowest = line.height - ink.bottom();
    if (highest > lowest)
        return std::nullopt;
    const double baseline = std::clamp(double(line.ascent), highest, lowest);
    if (std::abs(baseline - line.ascent) > furthest)
        return std::nullopt;
    return baseline;
}

// The fit at the largest size, in steps from low to high, at which fitAt finds one (searched by halves: a
// glyph that fits at a size fits at every smaller one); none when even low does not fit.
template <typename FitAt>
std::optional<Fitted> largestFit(int low, int high, const FitAt &fitAt)
{
    if (const auto whole = fitAt(high))
        return whole;
    std::optional<Fitted> fit = fitAt(low);
    if (!fit)
        return std::nullopt;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (const auto fitted = fitAt(middle)) {
            low = middle;
            fit = fitted;
        } else {
            high = middle;
        }
    }
    return fit;
}

// The largest size from the smallest share of the ink rows up to their height, in steps of 1/stepsPerPixel,
// at which the glyph fits its line on the baseline (hinting's pixel allowed), or, where that keeps less than
// keptOnTheBaseline of the em, moved off it when that fits it larger. No larger than the ink rows, so that a
// glyph keeps its cell's sides clear too, as the Windows faces' do. fitAt(steps, furthest) fits one size.
template <typename FitAt>
Fitted fittedSize(int em, const LineMetrics &line, int stepsPerPixel, const FitAt &fitAt)
{
    const int inkRows = line.height - line.inkTop;
    const int low = int(std::ceil(inkRows * smallestShare * stepsPerPixel));
    const int high = inkRows * stepsPerPixel;
    const double hinting = stepsPerPixel == 1 ? hintingShift : 0;
    const auto onBaseline = largestFit(low, high, [&](int steps) { return fitAt(steps, hinting); });
    if (onBaseline && onBaseline->size >= keptOnTheBaseline * em)
        return *onBaseline;
    const auto moved = largestFit(low, high, [&](int steps) { return fitAt(steps, largestShift(em)); });
    if (moved && (!onBaseline || moved->size > onBaseline->size))
        return *moved;
    return onBaseline.value_or(Fitted{double(low) / stepsPerPixel, 0}); // taken as it is: nothing fits
}

// Past this em a glyph is fitted by its outline: hinting moves an edge by a pixel at most there, and drawing
// the glyph to look (an image of nine ems) would cost more than the text, up to seconds for a font of
// hundreds of points at a large zoom.
constexpr int largestDrawnEm = 64;

// A glyph's size and place in its line: kept per face. Drawn, at whole pixel sizes, because hinting snaps
// the stems of a fractional size less well (a horizontal stroke can come out tens of grey levels lighter);
// past largestDrawnEm by the outline, in eighths of a pixel.
Fitted fittedGlyph(const QRawFont &face, const QString &faceKey, quint32 glyph, int em, const LineMetrics &line)
{
    auto &fitted = faces().fitted;
    const QPair<QString, quint32> key(faceKey, glyph);
    if (const auto found = fitted.constFind(key); found != fitted.cend())
        return found.value();
    if (fitted.size() >= maxFitted)
        fitted.clear();
    if (em > largestDrawnEm) {
        QRawFont atEm = face;
        atEm.setPixelSize(em);
        const QRectF inkAtEm = atEm.pathForGlyph(glyph).boundingRect();
        const auto byOutline = [&](int steps, double furthest) -> std::optional<Fitted> {
            const double size = double(steps) / sizeSteps;
            const double scale = size / em; // an outline scales with its size
            const QRectF ink(inkAtEm.topLeft() * scale, inkAtEm.size() * scale);
            if (const auto baseline = baselineInside(ink, line, furthest))
                return Fitted{size, *baseline - line.ascent};
            return std::nullopt;
        };
        return fitted.insert(key, fittedSize(em, line, sizeSteps, byOutline)).value();
    }
    const auto drawn = [&](int size, double furthest) -> std::optional<Fitted> {
        const QRawFont raw = rawFontAt(face, faceKey, size);
        const QRectF ink = raw.pathForGlyph(glyph).boundingRect();
        const int nearest = int(std::lround(baselineInside(ink, line, furthest).value_or(line.ascent)));
        for (const int baseline : {nearest, nearest + 1, nearest - 1}) {
            if (std::abs(baseline - line.ascent) <= furthest && fitsLine(raw, glyph, em, line.inkTop, baseline))
                return Fitted{double(size), double(baseline - line.ascent)};
        }
        return std::nullopt;
    };
    return fitted.insert(key, fittedSize(em, line, 1, drawn)).value();
}

quint32 glyphOf(const QRawFont &face, char32_t character)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

// Each character in its Windows cell: the glyph from the face for its cell, or the other face where that one
// lacks it; centred in the cell on a whole pixel, rounded down (a text a pixel wider than its box, as some
// forms' captions are, then keeps its last glyph's ink inside).
ShapedLine shapeInCells(const QFont &font, const QString &text)
{
    const int em = font.pixelSize();
    const LineMetrics line = lineMetrics(font);
    QFont narrowFont(font);
    narrowFont.setFamily(halfWidthFamily(font));
    const QRawFont sources[2] = {QRawFont::fromFont(font), QRawFont::fromFont(narrowFont)};
    const QString faceKeys[2] = {font.key(), narrowFont.key()};
    ShapedLine shaped;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QRawFont runFont;
    const auto endRun = [&] {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(runFont);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        shaped.runs.append(run);
        glyphs.clear();
        positions.clear();
    };
    int pen = 0;
    for (const char32_t character : text.toUcs4()) {
        const int cell = cellAdvance(character, em);
        int face = character < 0x80 ? 1 : 0;
        quint32 glyph = character < 0x20 || character == 0x7f ? 0 : glyphOf(sources[face], character);
        if (!glyph && character >= 0x20) {
            face = 1 - face;
            glyph = glyphOf(sources[face], character);
        }
        if (glyph) {
            const Fitted fit = fittedGlyph(sources[face], faceKeys[face], glyph, em, line);
            const QRawFont raw = rawFontAt(sources[face], faceKeys[face], fit.size);
            const double glyphAdvance = raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
            const QPointF at(pen + std::floor((cell - glyphAdvance) / 2), fit.baselineShift);
            if (!(raw == runFont))
                endRun();
            runFont = raw;
            glyphorigins::record(sources[face], glyph, character);
            glyphs.append(glyph);
            positions.append(at);
            shaped.ink |= raw.pathForGlyph(glyph).boundingRect().translated(at);
        }
        pen += cell;
    }
    endRun();
    shaped.advance = pen;
    return shaped;
}

ShapedLine shape(const QFont &font, const QString &text)
{
    if (!halfWidthFamily(font).isEmpty())
        return shapeInCells(font, text);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedLine shaped;
    if (!line.isValid())
        return shaped;
    shaped.advance = int(std::lround(line.horizontalAdvance()));
    shaped.ascent = line.ascent();
    shaped.runs = line.glyphRuns();
    for (QGlyphRun &run : shaped.runs) {
        run.setUnderline(false);
        run.setStrikeOut(false);
        run.setOverline(false);
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // The outline's bounds: the font's own glyph boxes are rounded out to whole pixels, so a one-em line
        // of ideographs would seem to overflow its strip and be clipped for nothing.
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            shaped.ink |= rawFont.pathForGlyph(glyphs[i]).boundingRect().translated(positions[i]
                                                                                     - QPointF(0, shaped.ascent));
    }
    return shaped;
}

// Draws the runs black on white and turns the grey into the coverage of the colour.
LineImage render(const ShapedLine &shaped, QRgb color)
{
    // Two pixels of margin for hinting and smoothing, which may reach past the outlines.
    const QRect area = shaped.ink.toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage canvas(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        painter.translate(-area.topLeft());
        for (const QGlyphRun &run : shaped.runs)
            painter.drawGlyphRun(QPointF(0, -shaped.ascent), run);
    }
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *grey = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int coverage = 255 - qBlue(grey[x]);
            out[x] = qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), coverage));
        }
    }
    return {image, area.topLeft()};
}

struct KeptImage
{
    QRgb color;
    LineImage line;
};

struct KeptLine
{
    ShapedLine shaped;
    QList<KeptImage> images;
};

struct Kept
{
    QHash<Key, KeptLine> lines;
    qsizetype imageBytes = 0;
    bool forgottenOnQuit = false;
};

Kept &kept()
{
    thread_local Kept store;
    return store;
}

// The kept lines hold the application's font engines: they go before the application does, not at exit.
void forget()
{
    faces() = {};
    kept().lines.clear();
    kept().imageBytes = 0;
    kept().forgottenOnQuit = false;
}

KeptLine &keptLine(const QFont &font, const QString &text)
{
    Kept &store = kept();
    if (!store.forgottenOnQuit && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        qAddPostRoutine(forget);
        store.forgottenOnQuit = true;
    }
    Key key{font, text};
    if (const auto found = store.lines.find(key); found != store.lines.end())
        return found.value();
    if (store.lines.size() >= maxKept) {
        store.lines.clear();
        store.imageBytes = 0;
    }
    return store.lines.insert(std::move(key), KeptLine{shape(font, text), {}}).value();
}

} // namespace

ShapedLine shapedLine(const QFont &font, const QString &text)
{
    return keptLine(font, text).shaped;
}

int textAdvance(const QFont &font, QStringView text)
{
    if (halfWidthFamily(font).isEmpty())
        return int(std::lround(QFontMetricsF(font).horizontalAdvance(text.toString())));
    const int em = font.pixelSize();
    int advance = 0;
    for (const char32_t character : text.toUcs4())
        advance += cellAdvance(character, em);
    return advance;
}

LineImage lineImage(const QFont &font, const QString &text, QRgb color)
{
    KeptLine *line = &keptLine(font, text);
    for (const KeptImage &image : std::as_const(line->images))
        if (image.color == color)
            return image.line;
    Kept &store = kept();
    LineImage made = render(line->shaped, color);
    if (store.imageBytes + made.image.sizeInBytes() > maxImageBytes) {
        store.lines.clear();
        store.imageBytes = 0;
        line = &keptLine(font, text);
    }
    store.imageBytes += made.image.sizeInBytes();
    line->images.append({color, made});
    return made;
}

} // namespace gdi
