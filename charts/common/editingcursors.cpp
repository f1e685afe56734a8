/*
 * Draws the pointers for editing a chart as vector outlines and returns them as pixmaps. The two
 * helpers build an outline around the origin and shift it to the picture's middle. editingCursor
 * picks or joins outlines by number, then paints the result once on a transparent ground.
 */
#include "charts/common/editingcursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace charts {

namespace {

constexpr int side = 32;
constexpr double middle = side / 2.0;

QPainterPath arrow()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{0, 0}, {0, 12}, {3, 9}, {5, 14}, {7, 13}, {5, 8}, {9, 8}, {0, 0}}));
    return path.translated(middle, middle);
}

// Four arrow heads joined by two bars, centred on the middle.
QPainterPath moveCross(double reach, double head)
{
    QPainterPath path;
    // Each bar spans only the gap between the inner ends of two heads: reach 11 and head 4 make it
    // 2 * (11 - 4) = 14 long.
    path.addRect(QRectF(-reach + head, -0.5, 2 * (reach - head), 1));
    path.addRect(QRectF(-0.5, -reach + head, 1, 2 * (reach - head)));
    path.addPolygon(QPolygonF({{-reach, 0}, {-reach + head, -head}, {-reach + head, head}, {-reach, 0}}));
    path.addPolygon(QPolygonF({{reach, 0}, {reach - head, -head}, {reach - head, head}, {reach, 0}}));
    path.addPolygon(QPolygonF({{0, -reach}, {-head, -reach + head}, {head, -reach + head}, {0, -reach}}));
    path.addPolygon(QPolygonF({{0, reach}, {-head, reach - head}, {head, reach - head}, {0, reach}}));
    return path.translated(middle, middle);
}

} // namespace

QPixmap editingCursor(int resource)
{
    QPainterPath shape;
    switch (resource) {
    case 103: shape = arrow().united(moveCross(7, 3).translated(9, 13)); break;
    case 104: shape = moveCross(11, 4); break;
    case 105: shape = moveCross(7, 3); break;
    // 101 has no case of its own and shares the arrow with every unlisted number.
    default: shape = arrow(); break;
    }
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(shape);
    return picture;
}

} // namespace charts
