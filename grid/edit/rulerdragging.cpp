// Dragging the main body's borders on the rulers while they are shown: on the top ruler rH the right border
// of any column or the left margin, on the left ruler rV the bottom border of any row or the top margin.
// A left press in a border's grab zone grabs it and shows a dash-dot-dot guide line across the page and
// the control (and, for a column or row, the size tip); once the pointer has left every grab zone the
// guides and the tip follow it; the release applies the new size, or the new margin with the drawing
// objects carried by the change the margin's setter actually applied, repaints and raises Changed. Every
// end of a drag hides the tip and all four guide lines, wherever the release happens and whether or not
// anything was applied.
#include "grid/view/qgrid2.h"

#include "grid/edit/rulerdrag.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/lineshape.h"
#include "grid/edit/pagepointers.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QLabel>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using rulerdrag::inGrabZone;

constexpr vb::Single tipOffset = 333;
constexpr Qt::CursorShape rulerCursor = Qt::ArrowCursor;

Qt::CursorShape resizeCursor(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

void QGrid2::connectRulerDragging()
{
    rH->setCursor(rulerCursor);
    rV->setCursor(rulerCursor);
    const auto relay = [this](RulerStrip *ruler, const QString &name,
                              void (QGrid2::*down)(qint16, qint16, vb::Single, vb::Single),
                              void (QGrid2::*move)(qint16, qint16, vb::Single, vb::Single),
                              void (QGrid2::*up)(qint16, qint16, vb::Single, vb::Single)) {
        connect(ruler, &RulerStrip::MouseDown, this, [this, name, down](qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseDown"_s, [&] { (this->*down)(b, s, x, y); });
        });
        connect(ruler, &RulerStrip::MouseMove, this, [this, name, move](qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseMove"_s, [&] { (this->*move)(b, s, x, y); });
        });
        connect(ruler, &RulerStrip::MouseUp, this, [this, name, up](qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseUp"_s, [&] { (this->*up)(b, s, x, y); });
        });
    };
    relay(rH, u"rH"_s, &QGrid2::rH_MouseDown, &QGrid2::rH_MouseMove, &QGrid2::rH_MouseUp);
    relay(rV, u"rV"_s, &QGrid2::rV_MouseDown, &QGrid2::rV_MouseMove, &QGrid2::rV_MouseUp);
}

void QGrid2::rH_MouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    rulerMouseDown(Qt::Horizontal, Button, X, Y);
}

void QGrid2::rV_MouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    rulerMouseDown(Qt::Vertical, Button, X, Y);
}

void QGrid2::rH_MouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    rulerMouseMove(Qt::Horizontal, Button, X, Y);
}

void QGrid2::rV_MouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    rulerMouseMove(Qt::Vertical, Button, X, Y);
}

void QGrid2::rH_MouseUp(qint16, qint16, vb::Single X, vb::Single)
{
    try {
        rulerMouseUp(Qt::Horizontal, X);
    } catch (const std::exception &error) {
        ui::showControlError(u"rH_MouseUp"_s, error);
        setTableLocked(false);
    }
}

void QGrid2::rV_MouseUp(qint16, qint16, vb::Single, vb::Single Y)
{
    try {
        rulerMouseUp(Qt::Vertical, Y);
    } catch (const std::exception &error) {
        ui::showControlError(u"rV_MouseUp"_s, error);
        setTableLocked(false);
    }
}

vb::Single QGrid2::borderPosition(Qt::Orientation axis, vb::Long border) const
{
    const PageLayout &l = m_screenLayout;
    const vb::Single z = m_zoomFactor;
    if (axis == Qt::Horizontal) {
        if (border == 0) return l.BodyLeft + RulerOriginX;
        const lattix::Col &col = object(object(ColList).Item(border));
        return col.Left + col.Width * z + RulerOriginX;
    }
    if (border == 0) return l.BodyTop + RulerOriginY;
    const lattix::Row &row = object(object(RowList).Item(border));
    return row.Top + row.Height * z + RulerOriginY;
}

std::optional<vb::Long> QGrid2::grabbedBorder(Qt::Orientation axis, vb::Single position, bool searchBorders) const
{
    const bool h = axis == Qt::Horizontal;
    const vb::Single margin = borderPosition(axis, 0);
    if (inGrabZone(position, margin)) return 0;
    if (searchBorders) {
        // A press searches the borders only over the body (the top ruler from its left edge on, the left
        // ruler from past the top margin's zone).
        const vb::Single far = h ? m_screenLayout.BodyRight + RulerOriginX : m_screenLayout.BodyBottom + RulerOriginY;
        const bool over = h ? margin <= position && position < far + 30 : margin + 30 < position && position < far + 30;
        if (!over) return std::nullopt;
    }
    const vb::Long count = h ? m_cols : m_rows;
    for (vb::Long border = 1; border <= count; ++border) {
        if (inGrabZone(position, borderPosition(axis, border))) return border;
    }
    return std::nullopt;
}

void QGrid2::showGuides(Qt::Orientation axis, vb::Single position)
{
    if (axis == Qt::Horizontal) {
        const vb::Single onPage = position - RulerOriginX;
        const auto onControl = vb::Single(geometryTwips(*rH).x() + position);
        LV->setX1(onPage);
        LV->setX2(onPage);
        LV1->setX1(onControl);
        LV1->setX2(onControl);
        LV->show();
        LV1->show();
        LV->raise();
        LV1->raise();
    } else {
        const vb::Single onPage = position - RulerOriginY;
        const auto onControl = vb::Single(geometryTwips(*rV).y() + position);
        LH->setY1(onPage);
        LH->setY2(onPage);
        LH1->setY1(onControl);
        LH1->setY2(onControl);
        LH->show();
        LH1->show();
        LH->raise();
        LH1->raise();
    }
}

void QGrid2::showRulerTip(Qt::Orientation axis, vb::Single size, int decimals, vb::Single tipX, vb::Single tipY)
{
    const vb::Long number = axis == Qt::Horizontal ? DragCol : DragRow;
    lblTip->setText(rulerdrag::tipText(axis, number, size, decimals, PixelsPerTwipY));
    lblTip->adjustSize();
    moveTwips(*lblTip, tipX, tipY);
    lblTip->show();
    lblTip->raise();
}

void QGrid2::rulerMouseDown(Qt::Orientation axis, qint16 Button, vb::Single X, vb::Single Y)
{
    commitOpenEditors();
    if (m_tableLocked || !DrawingRuler) return;
    const bool h = axis == Qt::Horizontal;
    const std::optional<vb::Long> border = grabbedBorder(axis, h ? X : Y, true);
    if (!border) return;
    bool &dragging = h ? ColDragging : RowDragging;
    if (Button != 1) {
        dragging = false;
        return;
    }
    dragging = true;
    const vb::Single start = borderPosition(axis, *border);
    (h ? DragCol : DragRow) = *border;
    (h ? DragStartX : DragStartY) = start;
    showGuides(axis, start);
    if (*border != 0) {
        if (h)
            showRulerTip(axis, ColWidth(*border), 1, start - RulerOriginX + tipOffset, Y + tipOffset);
        else
            showRulerTip(axis, RowHeight(*border), 2, X + 2 * tipOffset, start - RulerOriginY);
    }
    if (!h && *border == 0)
        rV->setCursor(resizeCursor(axis));
    else
        Back1->setMouseIcon(pointers::resize(axis));
}

void QGrid2::rulerMouseMove(Qt::Orientation axis, qint16 Button, vb::Single X, vb::Single Y)
{
    if (m_tableLocked) return;
    const bool h = axis == Qt::Horizontal;
    const vb::Single position = h ? X : Y;
    RulerStrip &ruler = h ? *rH : *rV;
    if (DrawingRuler) {
        if (grabbedBorder(axis, position, false)) {
            ruler.setCursor(resizeCursor(axis));
            return;
        }
        ruler.setCursor(rulerCursor);
    }
    if (Button != 1 || !(h ? ColDragging : RowDragging)) return;
    ruler.setCursor(resizeCursor(axis));
    RulerMoved = true;
    showGuides(axis, position);
    const vb::Long border = h ? DragCol : DragRow;
    if (border == 0) return;
    const vb::Single moved = (position - (h ? DragStartX : DragStartY)) / m_zoomFactor;
    if (h)
        showRulerTip(axis, ColWidth(border) + moved, 2, X - RulerOriginX + tipOffset, Y + tipOffset);
    else
        showRulerTip(axis, RowHeight(border) + moved, 2, X + 2 * tipOffset, Y - RulerOriginY);
}

void QGrid2::rulerMouseUp(Qt::Orientation axis, vb::Single position)
{
    const auto ended = qScopeGuard([this] { endRulerDrag(); });
    if (m_tableLocked) return;
    if (DrawingRuler && RulerMoved && (axis == Qt::Horizontal ? ColDragging : RowDragging)) {
        applyRulerDrag(axis, position);
    }
}

} // namespace lattix
