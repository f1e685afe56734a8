#pragma once

#include "platform/gdi/rect.h"

#include <QFont>
#include <QString>

// How DrawText lays text out, shared by every target so that measuring and drawing agree.
namespace gdi::textlayout {

// The text as it is drawn: cut to byteCount GBK bytes, line breaks normalised, and for a single line
// the breaks dropped.
QString prepare(const QString &text, int flags, int byteCount);

// Qt alignment and wrapping flags for DrawText flags. Vertical centring and bottom alignment apply to
// single lines only.
int qtFlags(int flags);

// The box the text takes inside rect (for CalcRect: the adjusted rectangle).
Rect measure(const QFont &font, const QString &prepared, const Rect &rect, int flags);

} // namespace gdi::textlayout
