// A release on the page: it ends a ruler drag that moved there, and a right-button release reports the region
// it is over, so that a host can show that region's popup menu. A left release outside drawing mode raises
// nothing.
#include "grid/view/qgrid2.h"

#include "grid/edit/pageregions.h"
#include "grid/view/back.h"
#include "grid/view/lineshape.h"
#include "platform/ui/eventedge.h"

#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double minimumDraggedTwips = 57; // the smallest row height or column width on screen

} // namespace

void QGrid2::UserControl_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    ui::atEventEdge(u"UserControl_MouseUp"_s, [&] {
        if (m_tableLocked) return;
        Back1->setMousePointer(99);
        if (IsDrawing) {
            drawingMouseUp(Button, Shift, X, Y);
            return;
        }
        const auto clearRulerDrag = qScopeGuard([this] { endRulerDrag(); });
        pageReleaseEndsRulerDrag(X, Y);
        if (Button != 2) return;
        switch (regionAt(m_screenLayout, X, Y)) {
        case PageRegion::Body: Q_EMIT MouseUp(Button, Shift, X, Y); break;
        case PageRegion::SubBand: Q_EMIT HeadMouseUp(Button, Shift, X, Y); break;
        case PageRegion::Foot: Q_EMIT FootMouseUp(Button, Shift, X, Y); break;
        case PageRegion::Title: Q_EMIT TitleMouseUp(Button, Shift, X, Y); break;
        case PageRegion::Highway: Q_EMIT SubTitleMouseUp(Button, Shift, X, Y); break;
        case PageRegion::None: break;
        }
    });
}

void QGrid2::pageReleaseEndsRulerDrag(vb::Single X, vb::Single Y)
{
    if (!DrawingRuler || !RulerMoved) return;
    // The drag's start is a ruler position: the release is taken to the rulers' coordinates.
    if (RowDragging)
        applyRulerDrag(Qt::Vertical, vb::Single(double(Y) + RulerOriginY));
    else if (ColDragging)
        applyRulerDrag(Qt::Horizontal, vb::Single(double(X) + RulerOriginX));
    UserControl_Paint();
}

void QGrid2::endRulerDrag()
{
    for (QWidget *feedback : {static_cast<QWidget *>(lblTip), static_cast<QWidget *>(LV), static_cast<QWidget *>(LH),
                              static_cast<QWidget *>(LV1), static_cast<QWidget *>(LH1)})
        feedback->hide();
    RulerMoved = RowDragging = ColDragging = false;
}

void QGrid2::applyRulerDrag(Qt::Orientation axis, vb::Single rulerPos)
{
    const bool rows = axis == Qt::Vertical;
    const vb::Long index = rows ? DragRow : DragCol;
    const vb::Single start = rows ? DragStartY : DragStartX;
    const double Z = m_zoomFactor;
    {
        PaintMe = false;
        const auto paintAgain = qScopeGuard([this] { PaintMe = true; });
        if (index > 0) {
            const double size = std::max(double(rulerPos) - start + double(rows ? RowHeight(index) : ColWidth(index)) * Z,
                                         minimumDraggedTwips);
            if (rows)
                setRowHeight(index, vb::Single(size / Z));
            else
                setColWidth(index, vb::Single(size / Z));
        } else {
            // The margin's setter may refuse or limit the value: the objects move by what it took.
            const vb::Single old = rows ? OffsetT() : OffsetL();
            const auto margin = vb::Single((double(rulerPos) - start) / Z + old);
            if (rows)
                setOffsetT(margin);
            else
                setOffsetL(margin);
            const vb::Single moved = vb::Single(double(rows ? OffsetT() : OffsetL()) - old);
            if (moved != 0) shiftDrawingObjects(rows ? 0 : moved, rows ? moved : 0);
        }
    }
    if (rulerPos != start) {
        UserControl_Paint();
        Q_EMIT Changed();
    }
}

} // namespace lattix
