/*
 * Gathers a control's inherited font, text colour and name into one value, a snapshot that does
 * not follow later changes in the host.
 */
#include "controls/frame/ambient.h"

#include <QGuiApplication>
#include <QWidget>

namespace framix {

Ambient ambientOf(const QWidget &control)
{
    const QWidget *host = control.parentWidget();
    const QFont qfont = host ? host->font() : QGuiApplication::font();
    const QPalette palette = host ? host->palette() : QGuiApplication::palette();
    Ambient ambient;
    ambient.font.name = qfont.family();
    // Qt reports no positive point size for a font set in pixels, so it is converted: 16 pixels at
    // 96 dpi give 12 points.
    ambient.font.size =
        qfont.pointSizeF() > 0 ? qfont.pointSizeF() : qfont.pixelSize() * 72.0 / gdi::screenDpi;
    ambient.font.bold = qfont.bold();
    ambient.font.italic = qfont.italic();
    ambient.font.underline = qfont.underline();
    ambient.font.strikethrough = qfont.strikeOut();
    ambient.foreColor = gdi::fromQColor(palette.color(QPalette::WindowText));
    ambient.displayName = control.objectName();
    return ambient;
}

} // namespace framix
