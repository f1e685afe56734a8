#include "controls/frame/framepictures.h"

#include "platform/gdi/paintercontext.h"

#include <QPainter>

#include <functional>
#include <map>

namespace framix {

namespace {

// The pale blue margin round the frame, and the blues of the title band's arrow end and arrow buttons.
constexpr gdi::Color margin = gdi::rgb(214, 223, 247);
constexpr gdi::Color buttonRing = gdi::rgb(142, 163, 219);
constexpr gdi::Color chevron = gdi::rgb(33, 93, 198);
// Where the rounded title band's corner lets the margin through at half strength.
constexpr gdi::Color cornerBlend = gdi::rgb(234, 239, 251);

QImage drawn(int width, int height, const std::function<void(gdi::DrawingContext &)> &draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    gdi::PainterContext dc(painter);
    draw(dc);
    return image;
}

void fill(gdi::DrawingContext &dc, const gdi::Rect &rect, gdi::Color color)
{
    dc.FillRect(rect, gdi::Brush{gdi::BrushStyle::Solid, color});
}

// The margin of a corner picture: all of it but the 3 x 3 pixels where the title band's rounded corner
// begins (at the bottom right for the left corner); mirrored for the right corner.
QImage corner(bool right)
{
    return drawn(14, 14, [right](gdi::DrawingContext &dc) {
        const auto x = [right](int left) { return right ? 13 - left : left; };
        fill(dc, {0, 0, 14, 11}, margin);
        fill(dc, right ? gdi::Rect{3, 11, 14, 14} : gdi::Rect{0, 11, 11, 14}, margin);
        dc.SetPixel(x(11), 11, margin);
        dc.SetPixel(x(12), 11, cornerBlend);
        dc.SetPixel(x(11), 12, cornerBlend);
    });
}

// A round button with two chevrons pointing up (roll up) or down (unroll).
QImage arrow(bool up)
{
    return drawn(16, 16, [up](gdi::DrawingContext &dc) {
        {
            gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, buttonRing});
            gdi::SelectedBrush brush(dc, gdi::Brush{gdi::BrushStyle::Solid, 0xFFFFFF});
            dc.Ellipse(0, 0, 16, 16);
        }
        gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, chevron});
        const auto y = [up](int top) { return up ? top : 15 - top; };
        for (int apex : {3, 4, 8, 9}) {
            dc.MoveTo(4, y(apex + 3));
            dc.LineTo(7, y(apex));
            dc.LineTo(8, y(apex));
            dc.LineTo(12, y(apex + 4));
        }
    });
}

QImage arrowBand()
{
    return drawn(129, 25, [](gdi::DrawingContext &dc) {
        // White at the caption's side to the band's blue behind the arrow.
        for (int x = 0; x < 129; ++x) {
            const auto mix = [x](int from, int to) { return from + (to - from) * x / 128; };
            const gdi::Color shade = gdi::rgb(mix(255, 198), mix(255, 211), mix(255, 247));
            gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, shade});
            dc.MoveTo(x, 0);
            dc.LineTo(x, 25);
        }
    });
}

QImage plain(int width, int height)
{
    return drawn(width, height, [width, height](gdi::DrawingContext &dc) {
        fill(dc, {0, 0, width, height}, margin);
    });
}

QImage make(FramePicture which)
{
    switch (which) {
    case FramePicture::LeftCorner:
        return corner(false);
    case FramePicture::RightCorner:
        return corner(true);
    case FramePicture::TopBack:
    case FramePicture::BottomBack:
        return plain(228, 11);
    case FramePicture::LeftBack:
    case FramePicture::RightBack:
        return plain(11, 228);
    case FramePicture::ArrowBack:
        return arrowBand();
    case FramePicture::UpArrow:
        return arrow(true);
    case FramePicture::DownArrow:
        return arrow(false);
    }
    return {};
}

} // namespace

const QImage &framePicture(FramePicture which)
{
    static std::map<FramePicture, QImage> pictures;
    auto found = pictures.find(which);
    if (found == pictures.end()) found = pictures.emplace(which, make(which)).first;
    return found->second;
}

} // namespace framix
