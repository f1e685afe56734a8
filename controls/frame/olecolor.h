#pragma once

#include "platform/gdi/types.h"

// Colours as the controls' colour properties hold them (OLE_COLOR): an RGB value, or a system colour,
// 0x80000000 with the system colour's index, that takes the desktop's colour when drawn.
namespace framix {

constexpr gdi::Color systemColor(int index)
{
    return gdi::Color(0x80000000u | unsigned(index));
}

namespace SystemColor {
constexpr gdi::Color Window = systemColor(5);
constexpr gdi::Color WindowText = systemColor(8);
constexpr gdi::Color ButtonFace = systemColor(15);
constexpr gdi::Color GrayText = systemColor(17);
constexpr gdi::Color ButtonText = systemColor(18);
} // namespace SystemColor

constexpr bool isSystemColor(gdi::Color color)
{
    return (quint32(color) & 0x80000000u) != 0;
}

// The RGB value to draw with: a system colour is looked up in the application's palette (an index this
// system does not use draws black); an RGB value passes through.
gdi::Color resolveColor(gdi::Color color);

} // namespace framix
