// Moving the picked drawing object with Ctrl and the arrow keys. Each key starts one timer of the object's
// kind for its direction; every 150 ms tick steps the outline 20 display twips while it stays clear of the
// page surface's edge, and the move ends when the arrow key is released or the control loses the focus:
// every timer stops, the move is committed (Commit*Move, grid/view/objectmoves.cpp), the object is
// deselected and Changed is raised. A release without Ctrl still ends a running move, so no timer is ever
// left stepping an outline nobody will commit.
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/lineshape.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"
#include "platform/ui/timer.h"

#include <QFocusEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Single step = 20;        // display twips a tick
constexpr double lineMargin = 10;      // the ends of a line outline
constexpr double shapeMargin = 20;     // box outlines and the triangle's sides
constexpr qint16 ctrlAlone = 2;

constexpr ObjectKind kinds[] = {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle, ObjectKind::Rectangle,
                                ObjectKind::Text};

// The axis and the timer (0 left or up, 1 right or down) an arrow key names.
struct ArrowKey
{
    Qt::Orientation axis;
    int index;
};

std::optional<ArrowKey> arrowKey(qint16 keyCode)
{
    switch (keyCode) {
    case 37: return ArrowKey{Qt::Horizontal, 0};
    case 38: return ArrowKey{Qt::Vertical, 0};
    case 39: return ArrowKey{Qt::Horizontal, 1};
    case 40: return ArrowKey{Qt::Vertical, 1};
    default: return std::nullopt;
    }
}

} // namespace

std::array<ui::Timer *, 2> &QGrid2::moveTimers(ObjectKind kind, Qt::Orientation axis)
{
    const bool h = axis == Qt::Horizontal;
    switch (kind) {
    case ObjectKind::Line: return h ? tmLineH : tmLineV;
    case ObjectKind::Circle: return h ? tmCircleH : tmCircleV;
    case ObjectKind::Triangle: return h ? tmTriH : tmTriV;
    case ObjectKind::Rectangle: return h ? tmRectH : tmRectV;
    case ObjectKind::Text: break;
    }
    return h ? tmTextH : tmTextV;
}

void QGrid2::connectMoveTimers()
{
    for (const ObjectKind kind : kinds) {
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            const auto &timers = moveTimers(kind, axis);
            for (int index = 0; index < 2; ++index) {
                connect(timers[size_t(index)], &ui::Timer::elapsed, this, [this, kind, axis, index] {
                    ui::atEventEdge(u"MoveTimer"_s, [&] { MoveTimer_Timer(kind, axis, index); });
                });
            }
        }
    }
}

// The whole outline must stay clear of the surface's edge by the margin, else the tick does nothing.
void QGrid2::MoveTimer_Timer(ObjectKind kind, Qt::Orientation axis, int Index)
{
    const QRectF surface = geometryTwips(*Back1);
    const bool h = axis == Qt::Horizontal;
    const double extent = h ? surface.width() : surface.height();
    const vb::Single by = Index == 0 ? -step : step;
    const auto clear = [&](double edge, double margin) {
        return Index == 0 ? edge > margin : edge < extent - margin;
    };
    switch (kind) {
    case ObjectKind::Line: {
        LineShape &line = *Line1;
        if (h && clear(line.X1(), lineMargin) && clear(line.X2(), lineMargin)) {
            line.setX1(line.X1() + by);
            line.setX2(line.X2() + by);
        } else if (!h && clear(line.Y1(), lineMargin) && clear(line.Y2(), lineMargin)) {
            line.setY1(line.Y1() + by);
            line.setY2(line.Y2() + by);
        }
        return;
    }
    case ObjectKind::Triangle: {
        for (const LineShape *side : {L1, L2, L3}) {
            if (!clear(h ? side->X1() : side->Y1(), shapeMargin) || !clear(h ? side->X2() : side->Y2(), shapeMargin))
                return;
        }
        for (LineShape *side : {L1, L2, L3}) {
            if (h) {
                side->setX1(side->X1() + by);
                side->setX2(side->X2() + by);
            } else {
                side->setY1(side->Y1() + by);
                side->setY2(side->Y2() + by);
            }
        }
        return;
    }
    case ObjectKind::Circle:
    case ObjectKind::Rectangle:
    case ObjectKind::Text: {
        BoxShape &box = kind == ObjectKind::Circle ? *ShapeCircle : kind == ObjectKind::Rectangle ? *ShapeRect : *Shape1;
        const vb::Single near = h ? box.Left() : box.Top();
        const vb::Single size = h ? box.Width() : box.Height();
        if (!clear(Index == 0 ? double(near) : double(near) + size, shapeMargin)) return;
        if (h)
            box.Move(box.Left() + by, box.Top(), box.Width(), box.Height());
        else
            box.Move(box.Left(), box.Top() + by, box.Width(), box.Height());
        return;
    }
    }
}

bool QGrid2::ObjectMoveKeyDown(qint16 KeyCode, qint16 Shift)
{
    if (m_tableLocked || Shift != ctrlAlone) return false;
    const auto key = arrowKey(KeyCode);
    const auto kind = pickedKind();
    if (key && kind) moveTimers(*kind, key->axis)[size_t(key->index)]->setEnabled(true);
    return true;
}

bool QGrid2::stopMoveTimers()
{
    bool running = false;
    for (const ObjectKind kind : kinds) {
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            for (ui::Timer *timer : moveTimers(kind, axis)) {
                running = running || timer->isEnabled();
                timer->setEnabled(false);
            }
        }
    }
    return running;
}

void QGrid2::UserControl_KeyUp(qint16 KeyCode, qint16 Shift)
{
    if (!arrowKey(KeyCode)) return;
    const bool running = stopMoveTimers();
    if (Shift != ctrlAlone && !running) return;
    finishKeyboardMove();
}

void QGrid2::finishKeyboardMove()
{
    const auto kind = pickedKind();
    if (!kind) return;
    commitMove(*kind);
    currentID(*kind) = -1;
    Q_EMIT Changed();
}

// The keyboard's own repeats come as release and press pairs while the key is held; only the real release
// ends the move.
void QGrid2::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat()) return;
    const qint16 key = ui::keyCode(event->key(), event->modifiers());
    const qint16 shift = ui::shiftState(event->modifiers());
    ui::atEventEdge(u"UserControl_KeyUp"_s, [&] { UserControl_KeyUp(key, shift); });
}

void QGrid2::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    ui::atEventEdge(u"UserControl_LostFocus"_s, [&] {
        if (stopMoveTimers()) finishKeyboardMove();
    });
}

} // namespace lattix
