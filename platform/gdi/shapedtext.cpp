#include "platform/gdi/shapedtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <cmath>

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

ShapedLine shape(const QFont &font, const QString &text)
{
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
    for (const QGlyphRun &run : std::as_const(shaped.runs)) {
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
LineImage render(const ShapedLine &shaped, double glyphHeight, QRgb color)
{
    const QRectF ink(shaped.ink.left(), shaped.ink.top() * glyphHeight, shaped.ink.width(),
                     shaped.ink.height() * glyphHeight);
    // Two pixels of margin for hinting and smoothing, which may reach past the outlines.
    const QRect area = ink.toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage canvas(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        painter.translate(-area.topLeft());
        painter.scale(1, glyphHeight);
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
    double glyphHeight;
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

LineImage lineImage(const QFont &font, const QString &text, double glyphHeight, QRgb color)
{
    KeptLine *line = &keptLine(font, text);
    for (const KeptImage &image : std::as_const(line->images))
        if (image.glyphHeight == glyphHeight && image.color == color)
            return image.line;
    Kept &store = kept();
    LineImage made = render(line->shaped, glyphHeight, color);
    if (store.imageBytes + made.image.sizeInBytes() > maxImageBytes) {
        store.lines.clear();
        store.imageBytes = 0;
        line = &keptLine(font, text);
    }
    store.imageBytes += made.image.sizeInBytes();
    line->images.append({glyphHeight, color, made});
    return made;
}

} // namespace gdi
