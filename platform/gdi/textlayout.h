#pragma once

#include "platform/gdi/rect.h"

#include <QFont>
#include <QString>
#include <QStringList>

// How DrawText lays text out, shared by every target so that measuring and drawing agree.
namespace gdi::textlayout {

// The text as it is drawn: cut to byteCount GBK bytes, line breaks normalised, and for a single line
// the breaks dropped.
QString prepare(const QString &text, int flags, int byteCount);

// Qt alignment and wrapping flags for DrawText flags. Vertical centring and bottom alignment apply to
// single lines only.
int qtFlags(int flags);

// The box the text takes inside rect, placed in whole pixels as GDI places it (a centred line starts at
// left + (width - text width) / 2, rounded down). For CalcRect it is the adjusted rectangle: as wide as the widest
// line (narrower than rect when the text is, wider when one word does not fit) and as high as the lines.
Rect measure(const QFont &font, const QString &prepared, const Rect &rect, int flags);

// True when the text lays out as a single line in rect.
bool isOneLine(const QFont &font, const QString &prepared, const Rect &rect, int flags);

// The lines a text shows in a box of the width (device pixels): its paragraphs (split at LF), each wrapped
// with WordBreak where the line-breaking rules allow, measured in the widths shapedLine gives; a word too long
// for a line is kept whole, or cut after its last character that fits with EditControl. Each line is the text
// as it stands, trailing blanks included. Not for mnemonics or tabs to expand, which Qt lays out.
QStringList lines(const QFont &font, const QString &prepared, int flags, int width);
// A caption as shown with ShowPrefix: "&&" one "&", a single "&" dropped; underlined is where the character
// after the first single "&" lands (-1 when there is none).
QString withoutMnemonic(const QString &text, qsizetype *underlined);

// A line without its trailing blanks, which neither count nor show.
QStringView withoutTrailingBlanks(QStringView text);
// The width a line of those takes, its trailing blanks left out.
int lineWidth(const QFont &font, const QString &line);

// The lines a multi-line text box (an in-place editor) of that width (device pixels) holds, counted as the
// drawing contexts draw the text with WordBreak and EditControl, in the Windows widths: its paragraphs (split at
// CR LF, CR or LF) wrapped where the line-breaking rules allow, a word too long for a line cut after its last
// character that fits. An empty paragraph is one empty line. Each line is the text as it stands, trailing blanks
// included.
QStringList wrapLines(const QString &text, const QFont &font, int width);

} // namespace gdi::textlayout
