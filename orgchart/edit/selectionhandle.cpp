#include "orgchart/edit/selectionhandle.h"

#include "orgchart/model/geometry.h"
#include "platform/gdi/textlayout.h"
#include "platform/ui/input.h"

#include <QMouseEvent>
#include <QPainter>

namespace scrivo {

namespace {
constexpr int handlePixels = 7;
} // namespace

SelectionHandle::SelectionHandle(int index, QWidget *paper) : QWidget(paper), m_index(index)
{
    setFixedSize(handlePixels, handlePixels);
    setMouseTracking(true);
    hide();
}

void SelectionHandle::moveTwips(float left, float top)
{
    m_left = left;
    m_top = top;
    move(rnd(left * ScreenTwips::PixelsPerTwipX), rnd(top * ScreenTwips::PixelsPerTwipY));
}

QPixmap SelectionHandle::picture()
{
    QPixmap image(handlePixels, handlePixels);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(255, 0, 0));
    painter.drawRect(0, 0, handlePixels - 1, handlePixels - 1);
    return image;
}

void SelectionHandle::paintEvent(QPaintEvent *)
{
    static const QPixmap image = picture();
    QPainter(this).drawPixmap(0, 0, image);
}

namespace {
QPointF inTwips(const QMouseEvent *event)
{
    return {event->position().x() / ScreenTwips::PixelsPerTwipX, event->position().y() / ScreenTwips::PixelsPerTwipY};
}
} // namespace

void SelectionHandle::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = inTwips(event);
    Q_EMIT MouseDown(m_index, ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                     float(at.y()));
}

void SelectionHandle::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = inTwips(event);
    Q_EMIT MouseMove(m_index, ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()), float(at.x()),
                     float(at.y()));
}

void SelectionHandle::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = inTwips(event);
    Q_EMIT MouseUp(m_index, ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                   float(at.y()));
}

PaperLine::PaperLine(QWidget *paper) : QWidget(paper)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PaperLine::moveToY(int y)
{
    setGeometry(0, y, parentWidget()->width(), 1);
}

void PaperLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(Qt::black);
    pen.setStyle(Qt::DashDotDotLine);
    painter.setPen(pen);
    painter.drawLine(0, 0, width(), 0);
}

QPixmap cursorPicture(int resource)
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    const auto arrowhead = [&](QPointF tip, QPointF back1, QPointF back2) {
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygonF{tip, back1, back2});
    };
    const auto twoHeaded = [&](QPointF a, QPointF b) {
        painter.drawLine(a, b);
        const QPointF d = (b - a) / 4;
        const QPointF n(-d.y() / 2, d.x() / 2);
        arrowhead(a, a + d + n, a + d - n);
        arrowhead(b, b - d + n, b - d - n);
    };
    const auto pointer = [&](QPointF at, qreal scale, bool mirrored) {
        const qreal s = mirrored ? -scale : scale;
        QPolygonF shape{{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
        for (QPointF &p : shape)
            p = at + QPointF(p.x() * s, p.y() * scale);
        painter.setBrush(Qt::white);
        painter.drawPolygon(shape);
    };
    const auto fourHeaded = [&](QPointF c, qreal r) {
        twoHeaded(c - QPointF(r, 0), c + QPointF(r, 0));
        twoHeaded(c - QPointF(0, r), c + QPointF(0, r));
    };
    switch (resource) {
    case 101: pointer({0, 0}, 1, false); break;
    case 102: pointer({16, 0}, 1, true); break;
    case 103:
        painter.drawLine(9, 0, 9, 18);
        painter.drawLine(0, 9, 18, 9);
        break;
    case 104: twoHeaded({1, 1}, {15, 15}); break;
    case 105: twoHeaded({11, 1}, {11, 21}); break;
    case 106: twoHeaded({15, 1}, {1, 15}); break;
    case 107: twoHeaded({1, 11}, {21, 11}); break;
    case 108: fourHeaded({11, 11}, 10); break;
    case 109:
        fourHeaded({11, 11}, 10);
        pointer({13, 13}, 0.6, false);
        break;
    case 110:
        painter.drawLine(3, 1, 3, 19);
        painter.drawLine(0, 1, 6, 1);
        painter.drawLine(0, 19, 6, 19);
        break;
    case 111:
        painter.drawLine(0, 6, 14, 6);
        painter.drawLine(0, 8, 14, 8);
        arrowhead({7, 0}, {4, 4}, {10, 4});
        arrowhead({7, 14}, {4, 10}, {10, 10});
        break;
    default: break;
    }
    return image;
}

int wrappedLineCount(const QString &text, const QFont &font, int width)
{
    return int(gdi::textlayout::wrapLines(text, font, width).size());
}

} // namespace scrivo
