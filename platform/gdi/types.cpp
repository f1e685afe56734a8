/*
 * Converts between packed colour integers and QColor, dropping alpha, and between twips and
 * pixels, leaving fractions for the caller to round.
 */
#include "platform/gdi/types.h"

namespace gdi {

QColor toQColor(Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

Color fromQColor(const QColor &color) { return rgb(color.red(), color.green(), color.blue()); }

double twipsToPixels(double twips, int dpi) { return twips * dpi / twipsPerInch; }

double pixelsToTwips(double pixels, int dpi) { return pixels * twipsPerInch / dpi; }

} // namespace gdi
