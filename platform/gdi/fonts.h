#pragma once

#include "platform/gdi/types.h"

#include <QFont>

namespace gdi {

// The installed family that stands in for a Windows font name of the same style: the Song faces
// (宋体, 新宋体, SimSun, 仿宋) become Noto Serif CJK SC, the Hei faces (黑体, SimHei) WenQuanYi Micro Hei, the brush
// faces (楷体, KaiTi, 隶书, LiSu; Debian has no clerical face) AR PL UKai CN.
// Other names pass through unchanged.
QString installedFamily(const QString &windowsName);

// The Windows Chinese faces lay every character out in a cell of whole pixels: half an em, rounded down,
// for a one-byte (ASCII) character, one em for every other one. Their stand-ins draw the one-byte characters
// from a face made for half cells (the Noto faces' own Latin is proportional and wider), which this names;
// empty for any other face, which keeps its own advances.
QString halfWidthFamily(const QFont &font);
int cellAdvance(char32_t character, int em);

// The size a font reports once realised on a device: its pixel height rounded at the device's resolution,
// converted back to points (10.5 stays 10.5 at 96 dpi; 11 becomes 11.25).
double realisedPointSize(double points, int dpi = screenDpi);
// The character height in device pixels that a font of that size gets.
int pixelHeight(double points, int dpi);

// A QFont for drawing at the given resolution, sized in pixels as the device realises it.
QFont toQFont(const Font &font, int dpi);

// One line of text as Windows lays it out, in device pixels. The Windows Chinese faces are one em high with the
// baseline 220/256 em below the top (their ascent), where the installed stand-ins would take about 1.44 em
// and put the baseline lower: a one-line strip of the font's size holds their glyphs only with these figures.
// Other faces keep their own.
struct LineMetrics
{
    int height = 0;
    int ascent = 0; // from the line's top to the baseline
    // The rows at the line's top that its glyphs leave clear. The Windows Chinese faces draw their characters
    // a twelfth of an em (at least a row) short of the line, so that the lines of a text of several never
    // touch; the stand-ins would fill the whole em and are fitted under these rows instead.
    int inkTop = 0;
    // The underline and the strike-out: their first row from the line's top, and how many rows they take.
    int underline = 0;
    int strikeOut = 0;
    int decorationRows = 1;
};
LineMetrics lineMetrics(const QFont &font);

// The Windows names are also made known to Qt's own font matching, once, when the application starts, so that
// every widget given one of them (an editor, a label) draws with the same stand-in as the drawing contexts.

} // namespace gdi
