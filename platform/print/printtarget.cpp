/*
 * Turns the object a host passes for printing into a drawing surface with its resolution, and
 * converts millimetres to that surface's pixels.
 */
#include "platform/print/printtarget.h"

#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace print {

namespace {

constexpr double twipsPerMillimetre = gdi::twipsPerInch / 25.4;
constexpr double printerTwipsPerMillimetre = 56.7;
constexpr qint16 pixelScale = 3;

} // namespace

double Target::pixelsPerMmX() const
{
    return (printer ? printerTwipsPerMillimetre : twipsPerMillimetre) / twipsPerPixelX;
}

double Target::pixelsPerMmY() const
{
    return (printer ? printerTwipsPerMillimetre : twipsPerMillimetre) / twipsPerPixelY;
}

std::optional<Target> printTarget(QObject *object)
{
    if (auto *box = qobject_cast<PictureBox *>(object)) {
        box->setScaleMode(pixelScale);
        const double twipsPerPixel = double(gdi::twipsPerInch) / box->dpi();
        return Target{&box->hdc(), false, twipsPerPixel, twipsPerPixel};
    }
    if (auto *printer = qobject_cast<Printer *>(object)) {
        printer->setScaleMode(pixelScale);
        // hdc() starts the job when none is running, so asking for a printer target already begins
        // printing.
        return Target{&printer->hdc(), true, printer->TwipsPerPixelX(), printer->TwipsPerPixelY()};
    }
    ui::messageBox(u"无效的输出对象，有效的输出对象为图片框或打印机！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                   u"输出对象错误"_s);
    return std::nullopt;
}

} // namespace print
