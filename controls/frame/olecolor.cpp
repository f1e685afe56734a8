/*
 * Maps a stored colour to a drawable one, reading the palette afresh at each call for a system
 * colour.
 */
#include "controls/frame/olecolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace framix {

gdi::Color resolveColor(gdi::Color color)
{
    // The mask drops the top byte: 0x01FFFFFF becomes 0xFFFFFF.
    if (!isSystemColor(color)) return color & 0xFFFFFF;
    const QPalette palette = QGuiApplication::palette();
    // Only the low byte counts: 0x8000000F gives 15.
    switch (quint32(color) & 0xFFu) {
    case 5:
        return gdi::fromQColor(palette.color(QPalette::Base));
    case 8:
        return gdi::fromQColor(palette.color(QPalette::WindowText));
    case 15:
        return gdi::fromQColor(palette.color(QPalette::Button));
    case 17:
        return gdi::fromQColor(palette.color(QPalette::Disabled, QPalette::Text));
    case 18:
        return gdi::fromQColor(palette.color(QPalette::ButtonText));
    default:
        return 0;
    }
}

} // namespace framix
