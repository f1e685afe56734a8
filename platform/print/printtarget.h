#pragma once

#include "platform/gdi/drawingcontext.h"

#include <QObject>

#include <optional>

namespace print {

// What a control's PrintData draws on: a picture box (print::PictureBox) or a printer (print::Printer, its
// job started), with the target's resolution.
struct Target
{
    gdi::DrawingContext *dc = nullptr;
    bool printer = false;
    double twipsPerPixelX = gdi::screenTwipsPerPixel;
    double twipsPerPixelY = gdi::screenTwipsPerPixel;

    // One millimetre in the target's pixels, as the target converts it (a picture box exactly, the printer
    // at 56.7 twips to the millimetre).
    double pixelsPerMmX() const;
    double pixelsPerMmY() const;
};

// The target for the object handed to PrintData, switched to measuring in pixels. Any other object, or
// none, is refused: the box "无效的输出对象，有效的输出对象为图片框或打印机！" (critical icon, title
// "输出对象错误") shows and nothing is returned.
std::optional<Target> printTarget(QObject *object);

} // namespace print
