/*
 * Draws a coloured bar that the user drags along one axis of its parent, with its place kept in
 * twips. The mouse handlers turn pixels into twips and drive beginDrag, dragTo and endDrag. Each
 * drag position is clamped by limited() before the bar moves, and the end of a drag raises Moved.
 */
#include "platform/widgets/splitterbar.h"

#include "platform/widgets/twipsgeometry.h"

#include "platform/ui/eventedge.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace widgets {

SplitterBar::SplitterBar(Qt::Orientation orientation, QWidget *parent) : QWidget(parent), m_orientation(orientation)
{
    setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    // Promises Qt that paintEvent covers the whole widget, so paintEvent has to keep filling
    // rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplitterBar::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    setGeometry(screenRectFromTwips(left, top, width, height));
}

void SplitterBar::setBarColor(gdi::Color color)
{
    m_barColor = color;
    update();
}

// If a pixel were 15 twips, a parent 400 pixels wide and a bar 60 twips wide would give an extent
// of 5940, so 6500 would become 5940. m_floor is applied last and wins even over the extent.
int SplitterBar::limited(int position) const
{
    int highest = position;
    if (const QWidget *parent = parentWidget()) {
        const int extent = m_orientation == Qt::Vertical ? parent->width() * gdi::screenTwipsPerPixel - m_width
                                                         : parent->height() * gdi::screenTwipsPerPixel - m_height;
        highest = std::min(position, extent);
    }
    return std::max(std::max(highest, 0), m_floor);
}

void SplitterBar::beginDrag()
{
    m_dragging = true;
    raise();
}

void SplitterBar::dragTo(int position)
{
    if (!m_dragging)
        return;
    const int at = limited(position);
    if (m_orientation == Qt::Vertical)
        setLeft(at);
    else
        setTop(at);
}

void SplitterBar::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ui::atEventEdge(u"SplitterBar Moved"_s, [&] { Q_EMIT Moved(); });
}

void SplitterBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int rgb = m_barColor;
    // The lowest byte is red: 0x00FF8000 paints red 0, green 128, blue 255.
    painter.fillRect(rect(), QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_grabOffset = m_orientation == Qt::Vertical ? at.x() : at.y();
    beginDrag();
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !parentWidget())
        return;
    // The bar moves under the pointer, so the position is taken in the parent. Grabbed at its
    // pixel 3 with the pointer now at 203 in the parent, the bar goes to pixel 200.
    const QPoint inParent = mapToParent(event->position().toPoint());
    const int pixels = (m_orientation == Qt::Vertical ? inParent.x() : inParent.y()) - m_grabOffset;
    dragTo(pixels * gdi::screenTwipsPerPixel);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}

} // namespace widgets
