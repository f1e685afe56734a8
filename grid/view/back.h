#pragma once

#include "controls/background/sheetpanel.h"
#include "platform/vb/numeric.h"

class QDropEvent;

namespace lattix {

// The effects (1 copy, 2 move) a drag offers, and the effect a handler chose applied to a drag or drop event.
qint32 dropEffectsOf(Qt::DropActions actions);
void applyDropEffect(QDropEvent *event, qint32 effect);

// The rectangles of an empty page surface in device pixels, right and bottom edges excluded.
using SheetRects = tapestra::SheetGeometry;

// The grid's page surface: the sheet of paper the grid draws its whole visible page on, in twips.
//
// The grid sizes and places it (page size times zoom), sets its four colours, calls Paint() to lay down the
// empty sheet (which wipes everything drawn before), draws the page onto hDC(), a drawing context on the
// surface's persistent image with the surface's font selected, and calls Refresh() to show it. The sheet
// ends a fixed band of 56.7 twips short of the right and bottom edges, with a shadow in that band and the
// desk colour in the two corners the shadow leaves free; the band does not follow the zoom.
//
// Mouse coordinates are twips. Data dragged over the surface raises OLEDragOver (State 0 enter, 2 over,
// 1 leave; a leave carries no data) and a drop OLEDragDrop; a handler that sets Effect (1 copy, 2 move, 0 none)
// decides the drop. The surface takes no keyboard focus; keys that reach it from its children are raised as
// KeyDown and go on to the grid. It is never smaller than 160 twips in either direction.
//
// The pointer starts at 99 (custom); MouseIcon can be set, not read. Only the four colours are design-time
// settings.
class Back : public tapestra::SheetPanel
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _Back
    static const automation::Interface &eventInterface();    // __Back

    explicit Back(QWidget *parent = nullptr);
    ~Back() override;

    // The same object for the surface's whole life.
    gdi::DrawingContext &hDC() { return drawingContext(); }
    Q_INVOKABLE qint32 hwnd();

    Q_INVOKABLE gdi::Color BackColorBk() const { return deskColor(); }
    Q_INVOKABLE void setBackColorBk(gdi::Color color) { setDeskColor(color); }

    // The sheet of a surface of that inner size in twips, at pixelsPerTwip device pixels a twip.
    static SheetRects sheetRects(double widthTwips, double heightTwips, vb::Single pixelsPerTwipX,
                                 vb::Single pixelsPerTwipY);

protected:
    tapestra::SheetGeometry sheet() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void dragOver(QDragMoveEvent *event, qint16 state);

    vb::Single m_twipX = 0; // one twip in screen pixels, measured at creation
    vb::Single m_twipY = 0;
    QPointF m_lastDragPosition;
};

} // namespace lattix
