/*
 * Keeps a ruler's picture in an off-screen surface and copies it to the screen on each paint.
 * Drawing through hDC() therefore lasts across repaints, but shows only once the widget is
 * updated. Mouse events leave as signals in twips.
 */
#include "grid/view/rulerstrip.h"

#include "platform/gdi/types.h"
#include "platform/ui/input.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace lattix {

RulerStrip::RulerStrip(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

gdi::DrawingContext &RulerStrip::hDC()
{
    // An unchanged size keeps the surface as it is, and an empty strip keeps its previous one.
    if (m_surface.size() != size() && !size().isEmpty())
        m_surface.resize(size());
    return m_surface.context();
}

void RulerStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.image());
}

namespace {

float twips(double pixels)
{
    // Rounds down before scaling: 10.7 pixels give 150 twips, and -0.5 gives -15, so a drag just
    // outside the strip stays negative.
    return float(std::floor(pixels) * gdi::screenTwipsPerPixel);
}

} // namespace

// The grid connects these to its handlers, which keep every failure at their own edge.
void RulerStrip::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT MouseDown(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()),
                     twips(event->position().x()), twips(event->position().y()));
}

void RulerStrip::mouseMoveEvent(QMouseEvent *event)
{
    // A move has no single button of its own, so the set of held buttons is sent.
    Q_EMIT MouseMove(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()),
                     twips(event->position().x()), twips(event->position().y()));
}

void RulerStrip::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT MouseUp(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()),
                   twips(event->position().x()), twips(event->position().y()));
}

} // namespace lattix
