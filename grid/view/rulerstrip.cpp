#include "grid/view/rulerstrip.h"

#include <QPainter>

namespace lattix {

RulerStrip::RulerStrip(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

gdi::DrawingContext &RulerStrip::hDC()
{
    if (m_surface.size() != size() && !size().isEmpty())
        m_surface.resize(size());
    return m_surface.context();
}

void RulerStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.image());
}

} // namespace lattix
