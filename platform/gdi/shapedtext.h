#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

// One line of text shaped once and kept: a page painted again (a repaint, a scroll, the next zoom step's
// measuring) measures and draws its texts without laying them out anew, which is most of a text's cost.
namespace gdi {

struct ShapedLine
{
    int advance = 0;      // in pixels: the Windows cells' sum for a Windows Chinese face, else as
                          // QFontMetrics::horizontalAdvance rounds it
    QRectF ink;           // the glyphs' outlines, relative to the start of the baseline
    double ascent = 0;    // how far below the runs' origin their baseline lies
    QList<QGlyphRun> runs; // without underline or strike-out, which the drawing context draws itself
};

// The text (no line breaks) shaped in the font. Kept per thread; the store is emptied when it grows large.
// A Windows Chinese face (gdi::halfWidthFamily) puts each character in its Windows cell, in whole pixels,
// each glyph centred in its cell and drawn at a hinted pixel size at which it fits the line's ink rows
// (under LineMetrics::inkTop: a little under the em, as the Windows faces draw), never scaled.
ShapedLine shapedLine(const QFont &font, const QString &text);

// The width of a text of one line as shapedLine gives it, without shaping and keeping it (for line breaking).
int textAdvance(const QFont &font, QStringView text);

// The same line drawn once on a raster target and kept as a premultiplied image, so a repainted page copies
// its texts instead of blending every glyph again (the stand-in faces blend each edge pixel through a gamma
// table, most of a page's cost). The glyphs are drawn black over white, exactly as on a white page, and the
// grey they leave is the image's coverage: black text on white comes out pixel for pixel as drawn directly,
// other colours and backgrounds blend that coverage linearly.
struct LineImage
{
    QImage image;  // Format_ARGB32_Premultiplied
    QPoint offset; // where the image's top left lies from the start of the baseline
};

// The line drawn in the opaque colour. Kept with the line.
LineImage lineImage(const QFont &font, const QString &text, QRgb color);

} // namespace gdi
