// DrawRuler: both rulers painted from the screen layout, the corner picture shown where they meet; ShowRuler.
#include "grid/view/qgrid2.h"

#include "grid/view/rulerpainter.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/ui/service.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double cornerTwips = 330;

// The corner where the rulers meet: the ruler's ground with a set square drawn in.
QPixmap cornerPicture()
{
    const int side = twipsToPixels(cornerTwips);
    QPixmap picture(side, side);
    picture.fill(gdi::toQColor(gdi::rgb(187, 193, 22)));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawPolyline(QPolygon({QPoint(side / 4, side / 4), QPoint(side / 4, side * 3 / 4),
                                   QPoint(side * 3 / 4, side * 3 / 4), QPoint(side / 4, side / 4)}));
    return picture;
}

} // namespace

void QGrid2::DrawRuler()
{
    try {
        RulerOptions options;
        options.originX = RulerOriginX;
        options.originY = RulerOriginY;
        options.lengthH = widthTwips(*rH);
        options.lengthV = heightTwips(*rV);
        options.pixelsPerTwipX = PixelsPerTwipX;
        options.pixelsPerTwipY = PixelsPerTwipY;
        options.track = gdi::Color(m_backColorBk);
        options.labelColour = gdi::fromQColor(rH->palette().color(QPalette::WindowText));
        drawVerticalRuler(rV->hDC(), page(), m_screenLayout, options);
        drawHorizontalRuler(rH->hDC(), page(), m_screenLayout, options);
        if (imgRuler->pixmap().isNull()) imgRuler->setPixmap(cornerPicture());
        moveTwips(*imgRuler, 0, 0, cornerTwips, cornerTwips);
        imgRuler->show();
        imgRuler->raise();
        rH->show();
        rV->show();
        rH->update();
        rV->update();
    } catch (const std::exception &error) {
        ui::service().setBusy(false);
        rH->update();
        rV->update();
        ui::showControlError(u"DrawRuler"_s, error);
    }
}

// Switches the rulers on and off; the page itself is neither moved nor repainted.
void QGrid2::ShowRuler(bool Switch)
{
    DrawingRuler = Switch;
    if (Switch) {
        DrawRuler();
        return;
    }
    imgRuler->hide();
    rH->hide();
    rV->hide();
}

} // namespace lattix
