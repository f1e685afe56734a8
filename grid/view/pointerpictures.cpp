/*
 * Draws small pointer pictures in code on first use and keeps them in function-local statics, so
 * later calls return references to the same pixmaps. QPixmap needs a running GUI application, so
 * neither function may be called before one exists.
 */
#include "grid/view/pointerpictures.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace lattix {

namespace {

// A transparent 32 x 32 picture drawn in black on white.
template <typename Draw>
QPixmap drawnPointer(Draw draw)
{
    QPixmap pixmap(32, 32);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    draw(painter);
    return pixmap;
}

} // namespace

const QPixmap &objectMovePointer()
{
    static const QPixmap picture = drawnPointer([](QPainter &painter) {
        // An arrow with its tip at (0, 0); the four-headed cross is centred on (22, 22), clear of
        // it.
        painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 18), QPoint(9, 17),
                                      QPoint(6, 11), QPoint(11, 11)}));
        painter.drawLine(14, 22, 30, 22);
        painter.drawLine(22, 14, 22, 30);
        for (const QPolygon &head : {QPolygon({QPoint(14, 22), QPoint(17, 19), QPoint(17, 25)}),
                                     QPolygon({QPoint(30, 22), QPoint(27, 19), QPoint(27, 25)}),
                                     QPolygon({QPoint(22, 14), QPoint(19, 17), QPoint(25, 17)}),
                                     QPolygon({QPoint(22, 30), QPoint(19, 27), QPoint(25, 27)})})
            painter.drawPolygon(head);
    });
    return picture;
}

const QPixmap &resizePointer(Qt::Orientation axis)
{
    static const QPixmap across = drawnPointer([](QPainter &painter) {
        painter.drawPolygon(QPolygon({QPoint(5, 16), QPoint(11, 10), QPoint(11, 14), QPoint(21, 14), QPoint(21, 10),
                                      QPoint(27, 16), QPoint(21, 22), QPoint(21, 18), QPoint(11, 18),
                                      QPoint(11, 22)}));
        // Drawn after the polygon, whose white fill would otherwise cover the line where it
        // crosses the shaft.
        painter.drawLine(16, 6, 16, 26);
    });
    // Built from the finished horizontal picture, so across must be initialised first; a quarter
    // turn keeps the size at 32 x 32.
    static const QPixmap upDown = across.transformed(QTransform().rotate(90));
    return axis == Qt::Horizontal ? across : upDown;
}

} // namespace lattix
