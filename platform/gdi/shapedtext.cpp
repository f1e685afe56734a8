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

// A glyph may leave no more than this coverage outside its line: the smoothing of a stroke's edge.
constexpr int faintestOutside = 32;
// Glyphs are fitted in eighths of a pixel, down to this share of the em at most.
constexpr int sizeSteps = 8;
constexpr double smallestShare = 0.85;
constexpr qsizetype maxFitted = 1 << 16;

struct Fitted
{
    double size;
    int baselineShift; // pixels down from the line's baseline
};
constexpr int baselineShifts[] = {0, 1, -1};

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

// True when the glyph drawn at the size, its baseline at the line's ascent, leaves no more than a faint edge
// outside the one-em line. Drawn as the page draws it, so hinting is included.
bool fitsLine(const QRawFont &raw, quint32 glyph, int em, int baseline)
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
        if (y == em)
            y = 2 * em;
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (255 - qBlue(row[x]) > faintestOutside)
                return false;
    }
    return true;
}

// Past this em a glyph is fitted by its outline: hinting moves an edge by a pixel at most there, and drawing
// the glyph to look (an image of nine ems) would cost more than the text, up to seconds for a font of
// hundreds of points at a large zoom.
constexpr int largestDrawnEm = 64;

// The largest size, in eighths of a pixel up to the em, at which the glyph's outline stays inside the line
// on the Windows baseline.
Fitted fittedOutline(const QRawFont &face, quint32 glyph, int em, int ascent)
{
    QRawFont raw = face;
    raw.setPixelSize(em);
    const QRectF ink = raw.pathForGlyph(glyph).boundingRect();
    double share = 1;
    if (ink.top() < -ascent)
        share = std::min(share, ascent / -ink.top());
    if (ink.bottom() > em - ascent)
        share = std::min(share, (em - ascent) / ink.bottom());
    const double steps = std::max(std::floor(em * share * sizeSteps), std::ceil(em * smallestShare * sizeSteps));
    return {steps / sizeSteps, 0};
}

// The largest size, in eighths of a pixel up to the em, at which the glyph fits the line, on the Windows
// baseline or a pixel below or above it (hinting puts a glyph's edges on whole pixels, which may leave room on
// one side only). Searched by halves; kept per face.
Fitted fittedGlyph(const QRawFont &face, const QString &faceKey, quint32 glyph, int em, int ascent)
{
    auto &fitted = faces().fitted;
    const QPair<QString, quint32> key(faceKey, glyph);
    if (const auto found = fitted.constFind(key); found != fitted.cend())
        return found.value();
    if (fitted.size() >= maxFitted)
        fitted.clear();
    if (em > largestDrawnEm)
        return fitted.insert(key, fittedOutline(face, glyph, em, ascent)).value();
    const auto shiftThatFits = [&](int steps) -> std::optional<int> {
        const QRawFont raw = rawFontAt(face, faceKey, double(steps) / sizeSteps);
        for (const int by : baselineShifts)
            if (fitsLine(raw, glyph, em, ascent + by))
                return by;
        return std::nullopt;
    };
    int low = int(std::ceil(em * smallestShare * sizeSteps)); // taken as it is when nothing larger fits
    int high = em * sizeSteps;
    Fitted fit{double(low) / sizeSteps, 0};
    if (const auto by = shiftThatFits(high)) {
        fit = {double(em), *by};
    } else {
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            if (const auto by = shiftThatFits(middle)) {
                low = middle;
                fit = {double(middle) / sizeSteps, *by};
            } else {
                high = middle;
            }
        }
    }
    return fitted.insert(key, fit).value();
}

quint32 glyphOf(const QRawFont &face, char32_t character)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

// Each character in its Windows cell: the glyph from the face for its cell, or the other face where that one
// lacks it; centred in the cell on a whole pixel.
ShapedLine shapeInCells(const QFont &font, const QString &text)
{
    const int em = font.pixelSize();
    const int ascent = lineMetrics(font).ascent;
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
            const Fitted fit = fittedGlyph(sources[face], faceKeys[face], glyph, em, ascent);
            const QRawFont raw = rawFontAt(sources[face], faceKeys[face], fit.size);
            const double glyphAdvance = raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
            const QPointF at(pen + std::floor((cell - glyphAdvance) / 2 + 0.5), fit.baselineShift);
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
