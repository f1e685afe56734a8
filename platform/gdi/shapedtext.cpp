#include "platform/gdi/shapedtext.h"

#include <QCoreApplication>
#include <QHash>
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
// and cheaper than keeping an order of use.
constexpr qsizetype maxKept = 8192;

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

struct Kept
{
    QHash<Key, ShapedLine> lines;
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
    kept().forgottenOnQuit = false;
}

} // namespace

ShapedLine shapedLine(const QFont &font, const QString &text)
{
    Kept &store = kept();
    if (!store.forgottenOnQuit && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        qAddPostRoutine(forget);
        store.forgottenOnQuit = true;
    }
    QHash<Key, ShapedLine> &lines = store.lines;
    Key key{font, text};
    if (const auto found = lines.constFind(key); found != lines.cend())
        return found.value();
    if (lines.size() >= maxKept)
        lines.clear();
    ShapedLine shaped = shape(font, text);
    lines.insert(std::move(key), shaped);
    return shaped;
}

} // namespace gdi
