/*
 * Draws a straight line as a widget of its own. Changes to the ends or the pen width go through
 * place(), which fits the widget round the line in pixels, while style and colour only ask for a
 * repaint. paintEvent then strokes the line from the same stored twips, shifted into the widget's
 * own coordinates.
 */
#include "grid/view/lineshape.h"

#include "grid/view/twips.h"
#include "platform/gdi/paintercontext.h"

#include <QPainter>

#include <algorithm>

namespace lattix {

LineShape::LineShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    place();
}

void LineShape::setX1(vb::Single twips)
{
    m_x1 = twips;
    place();
}

void LineShape::setY1(vb::Single twips)
{
    m_y1 = twips;
    place();
}

void LineShape::setX2(vb::Single twips)
{
    m_x2 = twips;
    place();
}

void LineShape::setY2(vb::Single twips)
{
    m_y2 = twips;
    place();
}

void LineShape::setBorderStyle(gdi::PenStyle style)
{
    m_pen.style = style;
    update();
}

void LineShape::setBorderColor(gdi::Color color)
{
    m_pen.color = color;
    update();
}

void LineShape::setBorderWidth(int pixels)
{
    // At least one pixel, because place() uses the width as its margin.
    m_pen.width = std::max(1, pixels);
    place();
}

// The widget covers the ends' box, widened by the pen so that a horizontal or vertical line has room.
void LineShape::place()
{
    const int x1 = twipsToPixels(m_x1);
    const int y1 = twipsToPixels(m_y1);
    const int x2 = twipsToPixels(m_x2);
    const int y2 = twipsToPixels(m_y2);
    const int pad = m_pen.width;
    // The added 1 counts the end pixel: ends at 10 and 50 with a pen of 1 give left 9 and width
    // 43, covering 9 to 51.
    setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                std::abs(y2 - y1) + 2 * pad + 1);
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    gdi::PainterContext dc(painter);
    const QPoint origin = pos();
    dc.setPen(m_pen);
    dc.MoveTo(twipsToPixels(m_x1) - origin.x(), twipsToPixels(m_y1) - origin.y());
    const int x2 = twipsToPixels(m_x2) - origin.x();
    const int y2 = twipsToPixels(m_y2) - origin.y();
    dc.LineTo(x2, y2);
    dc.SetPixel(x2, y2, m_pen.color); // a line control shows both of its ends
}

} // namespace lattix
