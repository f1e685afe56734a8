/*
 * Keeps the picture in an image surface and copies it to the widget at each repaint. Drawing code
 * calls hdc(), which fits the surface to the widget and schedules the repaint, while the font
 * setters update m_font and hand it to the surface's context at once.
 */
#include "platform/print/picturebox.h"

#include "platform/print/targetfont.h"

#include <QMetaMethod>
#include <QPainter>
#include <QScopeGuard>

namespace print {

PictureBox::PictureBox(QWidget *parent, int dpi) : QWidget(parent), m_dpi(dpi), m_surface(QSize(1, 1), 0xFFFFFF, dpi)
{
}

gdi::DrawingContext &PictureBox::hdc()
{
    m_surface.resize(size().expandedTo(QSize(1, 1)));
    // During Paint the image is copied as soon as the handler returns; an update() here would make
    // each repaint schedule another without end.
    if (!m_painting)
        update();
    m_surface.context().setFont(m_font);
    return m_surface.context();
}

void PictureBox::selectFont()
{
    m_surface.context().setFont(m_font);
}

void PictureBox::setFontName(const QString &name)
{
    m_font.name = name;
    selectFont();
}

void PictureBox::setFontSize(float points)
{
    m_font.size = realisedFontSize(points, m_dpi);
    selectFont();
}

void PictureBox::setFontBold(bool on)
{
    m_font.bold = on;
    selectFont();
}

void PictureBox::setFontItalic(bool on)
{
    m_font.italic = on;
    selectFont();
}

void PictureBox::setFontStrikethru(bool on)
{
    m_font.strikethrough = on;
    selectFont();
}

void PictureBox::setFontUnderline(bool on)
{
    m_font.underline = on;
    selectFont();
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
    if (isSignalConnected(QMetaMethod::fromSignal(&PictureBox::Paint))) {
        m_surface.resize(size().expandedTo(QSize(1, 1)));
        m_surface.clear();
        m_painting = true;
        // Clears the flag even when a handler throws, as hdc() would otherwise stop scheduling
        // repaints.
        const auto restore = qScopeGuard([this] { m_painting = false; });
        Q_EMIT Paint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.image());
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    m_surface.resize(size().expandedTo(QSize(1, 1)));
}

} // namespace print
