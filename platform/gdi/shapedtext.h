#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>

// One line of text shaped once and kept: a page painted again (a repaint, a scroll, the next zoom step's
// measuring) measures and draws its texts without laying them out anew, which is most of a text's cost.
namespace gdi {

struct ShapedLine
{
    int advance = 0;      // in pixels, rounded as QFontMetrics::horizontalAdvance rounds it
    QRectF ink;           // the glyphs' outlines, relative to the start of the baseline
    double ascent = 0;    // how far below the runs' origin their baseline lies
    QList<QGlyphRun> runs;
};

// The text (no line breaks) shaped in the font. Kept per thread; the store is emptied when it grows large.
ShapedLine shapedLine(const QFont &font, const QString &text);

} // namespace gdi
