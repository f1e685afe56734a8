// The slope lines on a target: each in its work class's style, the drag trace, and the distance of the mouse.
#include "charts/slope/xielv.h"

#include "charts/common/drawtarget.h"
#include "charts/slope/workclassstyle.h"
#include "controls/background/commonback.h"

using namespace Qt::StringLiterals;

namespace slopix {

void XieLv::DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    const auto all = AllPs; // a host's handler may replace the collection while it is drawn
    if (!all) return;
    // The cast is unchecked, so the collection must hold nothing but slope lines.
    for (const auto &item : *all)
        DrawAllP(static_cast<const slopix::AllP &>(*item), target, sx, sy, z);
}

void XieLv::DrawAllP(const slopix::AllP &line, QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    // Errors are trapped line by line, so DrawAllLines goes on to the next line after one has
    // failed.
    try {
        const qint32 workClass = vb::cInt(line.XieLvClass);
        charts::SingleArray x;
        charts::SingleArray y;
        charts::PixelsFromPoints(*line.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
        charts::DrawTarget surface(target);
        // Millimetres times zoom times sx gives device pixels: 1.5 mm at zoom 0.75 and 4 pixels
        // per millimetre is 4.5. Spacing and tick length keep the fraction, while the pen width is
        // rounded.
        drawWorkClass(surface.hdc(), workClass, x, y, line.nPenStyle, charts::roundedPixels(line.PenWidthMM, z, sx),
                      line.crColor, line.DisMM * z * sx, line.LenthMM * z * sx);
    } catch (const std::exception &error) {
        charts::showTrappedError(u"DrawAllP"_s, error);
    }
}

void XieLv::DrawLineXorThin(const slopix::AllP &line, QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    charts::SingleArray x;
    charts::SingleArray y;
    charts::PixelsFromPoints(*line.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
    charts::DrawTarget surface(target);
    // Under an Xor pen this colour shows as the line's own on the background, since (line Xor
    // back) Xor back = line, and a second pass restores the background.
    charts::spline().DrawSingleLine(surface.hdc(), x, y, flexara::OrvanDot, 1, line.crColor ^ BackColor());
}

void XieLv::drawLineOnPanel(const charts::AllP &line)
{
    DrawAllP(static_cast<const slopix::AllP &>(line), *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
}

void XieLv::drawTraceOnPanel(const charts::AllP &line)
{
    DrawLineXorThin(static_cast<const slopix::AllP &>(line), *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
}

vb::Single XieLv::distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line)
{
    // Only the vertices and the zoom go in, so the spacing, ticks and pen width of the drawn style
    // do not count towards the distance.
    return charts::DistanceToLine(X, Y, *line.cPs, ZoomFactor());
}

} // namespace slopix
