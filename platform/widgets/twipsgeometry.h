#pragma once

#include <QRect>

// Twips on the screen: a widget placed by a rectangle in twips gets the pixels its edges round to, so that
// neighbours that share an edge in twips share it in pixels.
namespace widgets {

QRect screenRectFromTwips(int left, int top, int width, int height);

} // namespace widgets
