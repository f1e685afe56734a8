#include "platform/print/picturebox.h"

#include <QPainter>

namespace print {

PictureBox::PictureBox(QWidget *parent, int dpi) : QWidget(parent), m_dpi(dpi), m_surface(QSize(1, 1), 0xFFFFFF, dpi)
{
}

gdi::DrawingContext &PictureBox::hdc()
{
    m_surface.resize(size().expandedTo(QSize(1, 1)));
    update();
    return m_surface.context();
}

void PictureBox::setBackColor(gdi::Color color)
{
    m_surface.setBackground(color);
}

void PictureBox::Cls()
{
    m_surface.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.image());
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    m_surface.resize(size().expandedTo(QSize(1, 1)));
}

} // namespace print
