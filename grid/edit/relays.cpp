// The control-level relays: a click on the control's own surface gives the grid the keyboard focus (the
// page's click is relayed with the page's mouse, grid/edit/mousepress.cpp); a release on the control's
// surface outside the page raises BlankClick; a click on the rulers' corner picture raises RulerIcoClick;
// the focus leaving the whole grid commits an open cell editor and an open text-object editor; drag-and-drop
// over the page or the control reaches the host as the grid's OLE events, with the very Effect the platform
// handed over, except while the table is locked.
#include "grid/view/qgrid2.h"

#include "grid/edit/eventhook.h"
#include "grid/view/back.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

QObject *dataObject(const QMimeData *data)
{
    return const_cast<QMimeData *>(data); // hosts read it; nothing writes to it
}

} // namespace

void QGrid2::connectRelays()
{
    setAcceptDrops(true);
    connect(Back1, &Back::OLEDragDrop, this,
            [this](const QMimeData *data, qint32 &effect, qint16 button, qint16 shift, float x, float y) {
                if (!m_tableLocked) Q_EMIT OLEDragDrop(dataObject(data), effect, button, shift, x, y);
            });
    connect(Back1, &Back::OLEDragOver, this,
            [this](const QMimeData *data, qint32 &effect, qint16 button, qint16 shift, float x, float y, qint16 state) {
                if (!m_tableLocked) Q_EMIT OLEDragOver(dataObject(data), effect, button, shift, x, y, state);
            });
    connect(Back1, &Back::OLEStartDrag, this, [this](const QMimeData *data, qint32 &allowed) {
        if (!m_tableLocked) Q_EMIT OLEStartDrag(dataObject(data), allowed);
    });
    // The corner picture takes its own clicks: the host hears RulerIcoClick, and the press never reaches the
    // control's surface (no BlankClick, the focus and the selection stay).
    imgRuler->installEventFilter(new EventHook(imgRuler, [this](QEvent *event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return true;
        case QEvent::MouseButtonRelease: {
            const auto *release = static_cast<const QMouseEvent *>(event);
            if (release->button() == Qt::LeftButton && imgRuler->rect().contains(release->position().toPoint()))
                ui::atEventEdge(u"imgRuler_Click"_s, [this] { Q_EMIT RulerIcoClick(); });
            return true;
        }
        default: return false;
        }
    }));
    // Switching to another window is not the focus leaving the grid.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inside = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(old) && now && !inside(now))
            ui::atEventEdge(u"UserControl_LostFocus"_s, [this] { UserControl_LostFocus(); });
    });
}

void QGrid2::UserControl_Click()
{
    setFocus(Qt::MouseFocusReason);
}

void QGrid2::controlSurfaceMouseUp(qint16, qint16, vb::Single X, vb::Single Y)
{
    const double z = m_zoomFactor;
    const double right = PageLeft + double(m_pageWidth) * z;
    const double bottom = PageTop + double(m_pageHeight) * z;
    if (X <= PageLeft || X >= right || Y <= PageTop || Y >= bottom) Q_EMIT BlankClick();
}

void QGrid2::UserControl_LostFocus()
{
    commitOpenEditors();
}

void QGrid2::mouseReleaseEvent(QMouseEvent *event)
{
    const auto twips = [](double pixels) { return float(std::floor(pixels) * gdi::screenTwipsPerPixel); };
    const qint16 button = ui::mouseButton(event->button());
    ui::atEventEdge(u"UserControl_MouseUp"_s, [&] {
        controlSurfaceMouseUp(button, ui::shiftState(event->modifiers()), twips(event->position().x()),
                              twips(event->position().y()));
    });
    if (button == 1 && rect().contains(event->position().toPoint()))
        ui::atEventEdge(u"UserControl_Click"_s, [this] { UserControl_Click(); });
}

void QGrid2::dragEnterEvent(QDragEnterEvent *event)
{
    controlDragOver(event, 0);
}

void QGrid2::dragMoveEvent(QDragMoveEvent *event)
{
    controlDragOver(event, 2);
}

void QGrid2::dragLeaveEvent(QDragLeaveEvent *)
{
    qint32 effect = 0;
    if (!m_tableLocked)
        ui::atEventEdge(u"UserControl_OLEDragOver"_s, [&] { Q_EMIT OLEDragOver(nullptr, effect, 0, 0, 0, 0, 1); });
}

void QGrid2::controlDragOver(QDragMoveEvent *event, qint16 state)
{
    const QPointF at = event->position() * gdi::screenTwipsPerPixel;
    qint32 effect = dropEffectsOf(event->possibleActions());
    if (!m_tableLocked) {
        ui::atEventEdge(u"UserControl_OLEDragOver"_s, [&] {
            Q_EMIT OLEDragOver(dataObject(event->mimeData()), effect, ui::mouseButtons(event->buttons()),
                               ui::shiftState(event->modifiers()), float(at.x()), float(at.y()), state);
        });
    }
    applyDropEffect(event, effect);
}

void QGrid2::dropEvent(QDropEvent *event)
{
    const QPointF at = event->position() * gdi::screenTwipsPerPixel;
    qint32 effect = dropEffectsOf(event->possibleActions());
    if (!m_tableLocked) {
        ui::atEventEdge(u"UserControl_OLEDragDrop"_s, [&] {
            Q_EMIT OLEDragDrop(dataObject(event->mimeData()), effect, ui::mouseButtons(event->buttons()),
                               ui::shiftState(event->modifiers()), float(at.x()), float(at.y()));
        });
    }
    applyDropEffect(event, effect);
}

} // namespace lattix
