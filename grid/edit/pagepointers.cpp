#include "grid/edit/pagepointers.h"

#include <QPainter>
#include <QPixmap>

namespace lattix::pointers {

namespace {

// A transparent square of side pixels with polygons drawn in, outlined black and filled white.
QPixmap drawn(int side, std::initializer_list<QPolygon> shapes)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    for (const QPolygon &shape : shapes)
        painter.drawPolygon(shape);
    return pixmap;
}

} // namespace

const QPixmap &cross()
{
    static const QPixmap picture =
        drawn(32, {QPolygon({QPoint(13, 2), QPoint(18, 2), QPoint(18, 13), QPoint(29, 13), QPoint(29, 18),
                             QPoint(18, 18), QPoint(18, 29), QPoint(13, 29), QPoint(13, 18), QPoint(2, 18),
                             QPoint(2, 13), QPoint(13, 13)})});
    return picture;
}

// The standard arrow, mirrored, in the lower left quarter of a 64-pixel square: its tip at the centre.
const QPixmap &upRightArrow()
{
    static const QPixmap picture =
        drawn(64, {QPolygon({QPoint(32, 32), QPoint(32, 48), QPoint(28, 44), QPoint(25, 50), QPoint(23, 49),
                             QPoint(26, 43), QPoint(21, 43)})});
    return picture;
}

const QPixmap &move()
{
    static const QPixmap picture =
        drawn(32, {QPolygon({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 18), QPoint(9, 17), QPoint(6, 11),
                             QPoint(11, 11)}),
                   QPolygon({QPoint(14, 22), QPoint(30, 22)}), QPolygon({QPoint(22, 14), QPoint(22, 30)}),
                   QPolygon({QPoint(14, 22), QPoint(17, 19), QPoint(17, 25)}),
                   QPolygon({QPoint(30, 22), QPoint(27, 19), QPoint(27, 25)}),
                   QPolygon({QPoint(22, 14), QPoint(19, 17), QPoint(25, 17)}),
                   QPolygon({QPoint(22, 30), QPoint(19, 27), QPoint(25, 27)})});
    return picture;
}

} // namespace lattix::pointers
