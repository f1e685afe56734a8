// Dragging the page's photo with the left button: a dotted outline shows its bounds while it follows the
// pointer, anywhere on the page surface; the left release stores the new place in page twips (PhotoX,
// PhotoY, written directly, kept a place on the page as the table file keeps it) and raises Changed when it
// moved. A right release raises PhotoMouseUp, a double click PhotoDblClick. The photo's mouse events are its
// own: none reaches the page under it.
#include "grid/view/qgrid2.h"

#include "grid/model/pagebounds.h"
#include "grid/view/twips.h"
#include "platform/gdi/types.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"
#include "platform/vb/error.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

float twips(double pixels)
{
    return float(std::floor(pixels) * gdi::screenTwipsPerPixel);
}

// Takes a widget's mouse events for the given handlers, in twips of the widget.
class MouseEvents : public QObject
{
public:
    using Handler = std::function<void(qint16 Button, qint16 Shift, float X, float Y)>;
    MouseEvents(QObject *parent, Handler down, Handler move, Handler up, std::function<void()> doubleClick)
        : QObject(parent), m_down(std::move(down)), m_move(std::move(move)), m_up(std::move(up)),
          m_doubleClick(std::move(doubleClick))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: pass(m_down, *static_cast<QMouseEvent *>(event), false); return true;
        case QEvent::MouseMove: pass(m_move, *static_cast<QMouseEvent *>(event), true); return true;
        case QEvent::MouseButtonRelease: pass(m_up, *static_cast<QMouseEvent *>(event), false); return true;
        case QEvent::MouseButtonDblClick: m_doubleClick(); return true;
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    static void pass(const Handler &handler, const QMouseEvent &event, bool held)
    {
        handler(held ? ui::mouseButtons(event.buttons()) : ui::mouseButton(event.button()),
                ui::shiftState(event.modifiers()), twips(event.position().x()), twips(event.position().y()));
    }

    Handler m_down;
    Handler m_move;
    Handler m_up;
    std::function<void()> m_doubleClick;
};

} // namespace

void QGrid2::connectPhotoDragging()
{
    const auto at = [this](const QString &label, void (QGrid2::*handler)(qint16, qint16, vb::Single, vb::Single)) {
        return [this, label, handler](qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(label, [&] { (this->*handler)(b, s, x, y); });
        };
    };
    imgPhoto->installEventFilter(new MouseEvents(
        imgPhoto, at(u"imgPhoto_MouseDown"_s, &QGrid2::imgPhoto_MouseDown),
        at(u"imgPhoto_MouseMove"_s, &QGrid2::imgPhoto_MouseMove), at(u"imgPhoto_MouseUp"_s, &QGrid2::imgPhoto_MouseUp),
        [this] { ui::atEventEdge(u"imgPhoto_DblClick"_s, [this] { Q_EMIT PhotoDblClick(); }); }));
}

void QGrid2::imgPhoto_MouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    if (Button != 1) return;
    PhotoGrabX = X;
    PhotoGrabY = Y;
    PhotoDragging = true;
    PhotoLeft = m_photoX * m_zoomFactor;
    PhotoTop = m_photoY * m_zoomFactor;
    shpPhoto->setGeometry(imgPhoto->geometry());
    shpPhoto->show();
    shpPhoto->raise();
}

// X, Y are measured on the photo where it lies now, so the grabbed point stays under the pointer.
void QGrid2::imgPhoto_MouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    if (!PhotoDragging || !(Button & 1)) return;
    PhotoLeft += X - PhotoGrabX;
    PhotoTop += Y - PhotoGrabY;
    moveTwips(*imgPhoto, PhotoLeft, PhotoTop);
    shpPhoto->setGeometry(imgPhoto->geometry());
}

void QGrid2::imgPhoto_MouseUp(qint16 Button, qint16, vb::Single, vb::Single)
{
    shpPhoto->hide();
    if (PhotoDragging) {
        PhotoDragging = false;
        if (Button == 1) {
            if (m_zoomFactor == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
            // A pointer held beyond the page's edge leaves the photo at the edge of what a file keeps.
            const auto place = [](vb::Single twips) {
                return vb::Single(std::clamp(double(twips), -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips));
            };
            const vb::Single x = place(PhotoLeft / m_zoomFactor);
            const vb::Single y = place(PhotoTop / m_zoomFactor);
            if (x != m_photoX || y != m_photoY) {
                m_photoX = x;
                m_photoY = y;
                Q_EMIT Changed();
            }
        }
    }
    if (Button == 2) Q_EMIT PhotoMouseUp();
}

} // namespace lattix
