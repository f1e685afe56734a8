#pragma once

#include "platform/gdi/types.h"

#include <QFont>

namespace gdi {

// The installed family that stands in for a Windows font name of the same style: the Song faces
// (宋体, 新宋体, SimSun, 仿宋) become Noto Serif CJK SC, the Hei faces (黑体, SimHei) Noto Sans CJK SC.
// Other names pass through unchanged.
QString installedFamily(const QString &windowsName);

// The size a font reports once realised on a device: its pixel height rounded at the device's resolution,
// converted back to points (10.5 stays 10.5 at 96 dpi; 11 becomes 11.25).
double realisedPointSize(double points, int dpi = screenDpi);
// The character height in device pixels that a font of that size gets.
int pixelHeight(double points, int dpi);

// A QFont for drawing at the given resolution, sized in pixels as the device realises it.
QFont toQFont(const Font &font, int dpi);

// One line of text as Windows lays it out, in device pixels. The Song and Hei faces are one em high with the
// baseline 220/256 em below the top (their ascent), where the installed stand-ins would take about 1.44 em
// and put the baseline lower: a one-line strip of the font's size holds their glyphs only with these figures.
// Other faces keep their own.
struct LineMetrics
{
    int height = 0;
    int ascent = 0; // from the line's top to the baseline
    double glyphHeight = 1; // how high the glyphs are drawn, as a share of the face's own height
};
LineMetrics lineMetrics(const QFont &font);

// The Windows names are also made known to Qt's own font matching, once, when the application starts, so that
// every widget given one of them (an editor, a label) draws with the same stand-in as the drawing contexts.

} // namespace gdi
