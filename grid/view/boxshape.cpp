/*
 * Shows a rectangle or oval outline as a widget of its own. The border setters store into one
 * shared pen and request a repaint, and paintEvent reads that pen together with the widget's
 * current size. Move records the twips it was given before placing the widget.
 */
#include "grid/view/boxshape.h"

#include "grid/view/twips.h"
#include "platform/gdi/paintercontext.h"

#include <QPainter>

#include <algorithm>

namespace lattix {

BoxShape::BoxShape(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void BoxShape::setBorderStyle(gdi::PenStyle style)
{
    m_pen.style = style;
    update();
}

void BoxShape::setBorderColor(gdi::Color color)
{
    m_pen.color = color;
    update();
}

void BoxShape::setBorderWidth(int pixels)
{
    // Zero and negative widths become 1, so borderWidth never reports less after this call.
    m_pen.width = std::max(1, pixels);
    update();
}

void BoxShape::Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    moveTwips(*this, left, top, width, height);
}

void BoxShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    gdi::PainterContext dc(painter);
    const gdi::SelectedBrush hollow(dc, gdi::Brush{gdi::BrushStyle::Hollow, 0});
    // A style other than Solid is drawn one pixel wide, whatever width is stored.
    if (m_pen.width <= 1 || m_pen.style != gdi::PenStyle::Solid) {
        dc.setPen(gdi::Pen{m_pen.style, 1, m_pen.color});
        if (m_kind == Kind::Oval)
            dc.Ellipse(0, 0, width(), height());
        else
            dc.Rectangle(0, 0, width(), height());
        return;
    }
    // A wide border lies inside the bounds, as a shape's inside-solid border does.
    const gdi::Brush border{gdi::BrushStyle::Solid, m_pen.color};
    if (m_kind == Kind::Rectangle) {
        // Nested one-pixel frames step inwards: width 3 on a 20 x 10 widget ends with the frame 2,
        // 2, 18, 8.
        for (int i = 0; i < m_pen.width; ++i)
            dc.FrameRect({i, i, width() - i, height() - i}, border);
        return;
    }
    // The stroke straddles the curve, so the oval is inset by half the pen.
    const int half = m_pen.width / 2;
    dc.setPen(m_pen);
    dc.Ellipse(half, half, width() - half, height() - half);
}

} // namespace lattix
