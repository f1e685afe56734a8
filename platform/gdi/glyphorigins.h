#pragma once

#include <QByteArray>
#include <QRawFont>

// Which character each glyph of the Windows Chinese faces' stand-ins was drawn for. A PDF writer maps a glyph
// back through its face's character map, which gives the first of the characters that share it: a Kangxi
// radical for 土, a tab for a blank. A PDF's text layer is mended from these records, so that searching and
// copying give the characters drawn.
namespace gdi::glyphorigins {

// Kept for the whole run, per face (its PostScript name, as a PDF's fonts are named), shared by all threads.
void record(const QRawFont &face, quint32 glyph, char32_t character);

// The character drawn with the glyph that the face maps the given character to, or 0 when none was recorded.
char32_t drawnFor(const QByteArray &postscriptName, char32_t mapped);

// The face's PostScript name, from its naming table ("NotoSerifCJKsc-Regular").
QByteArray postscriptName(const QRawFont &face);

} // namespace gdi::glyphorigins
