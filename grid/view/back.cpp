/*
 * Ties the grid's page surface to its automation tables, its sheet geometry and Qt's drag and
 * drop. An enter or move event runs through dragOver, which turns the offered actions into effect
 * bits, raises the signal with the position in twips, and applies the effect the handler leaves to
 * the Qt event; a drop follows the same path with its own signal. The last drag position is kept
 * between events because a leave event carries none. The sheet geometry is worked out in a static
 * function, so it can also be asked for without a widget.
 */
#include "grid/view/back.h"

#include "platform/automation/interface.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"
#include "platform/ui/windowhandle.h"

#include <QDragEnterEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using automation::MemberKind;

// At 15 twips a pixel, for example, the band comes to 56.7 / 15 = 3.78 pixels.
constexpr double bandTwips = 56.7;
constexpr qint32 dropCopy = 1;
constexpr qint32 dropMove = 2;

} // namespace

// Copy and move together give 3. Other actions, such as link, are dropped, so a drag that offers
// nothing else gives 0.
qint32 dropEffectsOf(Qt::DropActions actions)
{
    qint32 effects = 0;
    if (actions & Qt::CopyAction)
        effects |= dropCopy;
    if (actions & Qt::MoveAction)
        effects |= dropMove;
    return effects;
}

void applyDropEffect(QDropEvent *event, qint32 effect)
{
    // Copy is tested first, so effect 3 on a drag that allows both becomes a copy. Effect 2 on a
    // drag that allows just copying matches neither branch and is refused, as is 0.
    if ((effect & dropCopy) && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if ((effect & dropMove) && (event->possibleActions() & Qt::MoveAction)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

const automation::Interface &Back::dispatchInterface()
{
    // Built on the first call and shared by all surfaces from then on, so the returned reference
    // stays valid.
    static const automation::Interface iface(u"_Back"_s,
                                             {
                                                 {u"hDC"_s, 0x6803000f, MemberKind::Property},
                                                 {u"hwnd"_s, 0x6803000e, MemberKind::Property},
                                                 {u"DrawMode"_s, 0x6803000d, MemberKind::Property},
                                                 {u"BackColorBk"_s, 0x6803000c, MemberKind::Property},
                                                 {u"BackColor"_s, 0x6803000b, MemberKind::Property},
                                                 {u"ShadeColor"_s, 0x6803000a, MemberKind::Property},
                                                 {u"BorderColor"_s, 0x68030009, MemberKind::Property},
                                                 {u"Paint"_s, 0x60030014, MemberKind::Method},
                                                 {u"Font"_s, 0x68030008, MemberKind::Property},
                                                 {u"FontName"_s, 0x68030007, MemberKind::Property},
                                                 {u"FontSize"_s, 0x68030006, MemberKind::Property},
                                                 {u"FontBold"_s, 0x68030005, MemberKind::Property},
                                                 {u"FontItalic"_s, 0x68030004, MemberKind::Property},
                                                 {u"FontUnderline"_s, 0x68030003, MemberKind::Property},
                                                 {u"FontStrikethru"_s, 0x68030002, MemberKind::Property},
                                                 {u"MouseIcon"_s, 0x68030001, MemberKind::Property},
                                                 {u"Refresh"_s, 0x6003001d, MemberKind::Method},
                                                 {u"MousePointer"_s, 0x68030000, MemberKind::Property},
                                             });
    return iface;
}

const automation::Interface &Back::eventInterface()
{
    static const automation::Interface iface = eventInterfaceNamed(u"__Back"_s);
    return iface;
}

Back::Back(QWidget *parent)
    : SheetPanel(parent), m_twipX(vb::Single(1.0 / gdi::screenTwipsPerPixel)),
      m_twipY(vb::Single(1.0 / gdi::screenTwipsPerPixel))
{
    setFocusPolicy(Qt::NoFocus);
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
    setUnitsPerPixel(gdi::screenTwipsPerPixel, gdi::screenTwipsPerPixel);
    setMousePointer(99); // the grid shows its own pointer pictures
}

Back::~Back() = default;

qint32 Back::hwnd() { return ui::windowHandle(this); }

SheetRects Back::sheetRects(double widthTwips, double heightTwips, vb::Single pixelsPerTwipX,
                            vb::Single pixelsPerTwipY)
{
    return tapestra::sheetGeometry(widthTwips, heightTwips, bandTwips, bandTwips, pixelsPerTwipX, pixelsPerTwipY);
}

tapestra::SheetGeometry Back::sheet() const
{
    // The pixel size is turned into twips and scaled back by m_twipX and m_twipY: at 15 twips a
    // pixel, 800 pixels become 12000 twips, then about 800 pixels again. This lets the live widget
    // share sheetRects with callers that start from twips.
    return sheetRects(double(width()) * gdi::screenTwipsPerPixel, double(height()) * gdi::screenTwipsPerPixel,
                      m_twipX, m_twipY);
}

void Back::keyPressEvent(QKeyEvent *event)
{
    SheetPanel::keyPressEvent(event);
    // Must come after the base call, which could leave the event accepted; an ignored key event is
    // passed by Qt to the parent widget.
    event->ignore(); // the grid's own key handling comes next
}

void Back::dragOver(QDragMoveEvent *event, qint16 state)
{
    // Kept in widget coordinates and converted when used, for the leave event.
    m_lastDragPosition = event->position();
    const QPointF at = toScale(event->position());
    // Starts as everything the drag offers, so a handler that leaves it alone gets a copy where
    // one is offered, otherwise a move.
    qint32 effect = dropEffectsOf(event->possibleActions());
    ui::atEventEdge(u"Back OLEDragOver"_s, [&] {
        Q_EMIT OLEDragOver(event->mimeData(), effect, ui::mouseButtons(event->buttons()),
                           ui::shiftState(event->modifiers()), float(at.x()), float(at.y()), state);
    });
    // Reads effect right after the signal, so a handler has to run during the emit, not through a
    // queued connection, to have its say.
    applyDropEffect(event, effect);
}

void Back::dragEnterEvent(QDragEnterEvent *event) { dragOver(event, 0); }

void Back::dragMoveEvent(QDragMoveEvent *event) { dragOver(event, 2); }

void Back::dragLeaveEvent(QDragLeaveEvent *)
{
    // A leave event has no position, buttons or data, so the last known position and zeros stand
    // in, and handlers must expect null data. The effect is a throwaway variable: whatever a
    // handler sets is not applied.
    const QPointF at = toScale(m_lastDragPosition);
    qint32 effect = 0;
    ui::atEventEdge(u"Back OLEDragOver"_s,
                    [&] { Q_EMIT OLEDragOver(nullptr, effect, 0, 0, float(at.x()), float(at.y()), 1); });
}

void Back::dropEvent(QDropEvent *event)
{
    const QPointF at = toScale(event->position());
    qint32 effect = dropEffectsOf(event->possibleActions());
    ui::atEventEdge(u"Back OLEDragDrop"_s, [&] {
        // The data belongs to the drag, so a handler has to copy what it needs before it returns.
        Q_EMIT OLEDragDrop(event->mimeData(), effect, ui::mouseButtons(event->buttons()),
                           ui::shiftState(event->modifiers()), float(at.x()), float(at.y()));
    });
    // The action set here is the one Qt reports back to the source of the drag.
    applyDropEffect(event, effect);
}

} // namespace lattix
