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

} // namespace gdi
