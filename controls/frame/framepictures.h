#pragma once

#include <QImage>

namespace framix {

// The pictures of the collapsible frame, each at its own size in pixels: the title band's corners, top edge
// and arrow band, the two arrow buttons, and the side and bottom borders. Made once and shared.
enum class FramePicture {
    LeftCorner,  // 14 x 14
    TopBack,     // 228 x 11, shown stretched
    RightCorner, // 14 x 14
    ArrowBack,   // 129 x 25
    UpArrow,     // 16 x 16
    DownArrow,   // 16 x 16
    LeftBack,    // 11 x 228, shown stretched
    RightBack,   // 11 x 228, shown stretched
    BottomBack,  // 228 x 11, shown stretched
};

const QImage &framePicture(FramePicture which);

} // namespace framix
