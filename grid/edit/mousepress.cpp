// A press on the page: the common prologue (open editors are committed first), then drawing mode's own
// branch or the region tests, in the order title line, highway line, main body, sub-title band, foot band.
// A left press in the main body makes the cell under it current, or the merged range that holds it, and
// selects it; a press outside every region leaves no region focused.
#include "grid/view/qgrid2.h"

#include "grid/edit/pageregions.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "grid/view/celltextedit.h"
#include "grid/view/rangesize.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/gdi/types.h"
#include "platform/ui/input.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::connectPageInput()
{
    connect(Back1, &Back::MouseDown, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        Usercontrol_MouseDown(Button, Shift, X, Y);
    });
    connect(Back1, &Back::MouseMove, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        Back1_MouseMove(Button, Shift, X, Y);
    });
    connect(Back1, &Back::MouseUp, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        UserControl_MouseUp(Button, Shift, X, Y);
    });
    connect(Back1, &Back::DblClick, this, [this] { Back1_DblClick(); });
    // A click on the page gives the control the keyboard focus, so the arrow keys and typing reach it.
    connect(Back1, &Back::Click, this, [this] {
        setFocus(Qt::MouseFocusReason);
        Q_EMIT Click();
    });
}

void QGrid2::Usercontrol_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    ui::atEventEdge(u"Usercontrol_MouseDown"_s, [&] {
        if (!Shape1->isHidden()) Shape1->hide();
        if (m_tableLocked) return;
        Back1->setMousePointer(99);
        if (!Text1->isHidden()) {
            Text1->hide();
            for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
                if (!list->isHidden()) list->hide();
            }
            bool cancel = false;
            if (!EditCommitted) Text1_Validate(cancel);
        }
        if (!Text2->isHidden()) {
            Text2->hide();
            bool cancel = false;
            Text2_Validate(cancel);
        }
        if (IsDrawing) {
            drawingMouseDown(Button, Shift, X, Y);
            return;
        }

        const PageRegion region = regionAt(m_screenLayout, X, Y);
        const auto focusOnly = [this](bool &focus) {
            GotFocus = SubGotFocus = FootGotFocus = TitleGotFocus = HighwayGotFocus = false;
            focus = true;
        };
        if (region == PageRegion::Title || region == PageRegion::Highway) {
            FocusRect1->hide();
            if (region == PageRegion::Title) {
                focusOnly(TitleGotFocus);
                Q_EMIT TitlePosChanged();
            } else {
                focusOnly(HighwayGotFocus);
                Q_EMIT HighwayPosChanged();
            }
            Q_EMIT MouseDown(Button, Shift, X, Y);
            return;
        }
        TitleGotFocus = false;
        HighwayGotFocus = false;
        if (region == PageRegion::Body) {
            // Only the left button selects in the main body; the others change nothing more.
            if (Button != 1) return;
            pressBody(X, Y);
            focusOnly(GotFocus);
            Q_EMIT CellPosChanged();
            Q_EMIT MouseDown(Button, Shift, X, Y);
            return;
        }
        GotFocus = false;
        if (region == PageRegion::SubBand || region == PageRegion::Foot) {
            const bool foot = region == PageRegion::Foot;
            pressBand(foot, X, Y);
            focusOnly(foot ? FootGotFocus : SubGotFocus);
            if (foot)
                Q_EMIT FootPosChanged();
            else
                Q_EMIT SubPosChanged();
            Q_EMIT MouseDown(Button, Shift, X, Y);
            return;
        }
        SubGotFocus = false;
        FootGotFocus = false;
    });
}

void QGrid2::pressBody(vb::Single X, vb::Single Y)
{
    const double Z = m_zoomFactor;
    const vb::Long r = FindRowAt(Y, 1, m_rows);
    const vb::Long c = FindColAt(X, 1, m_cols);
    vb::Long rangeID = 0;
    if (r > 0 && c > 0) {
        const lattix::Cell &cell = object(object(Cells).Item(cellKey(r, c, m_cols)));
        if (cell.MergedRangeID != 0) {
            lattix::MergedRange &range = object(object(MergedRanges).Item(cell.MergedRangeID));
            measureBodyRange(range, object(ColList), object(RowList), Z);
            moveTwips(*FocusRect1, object(ColList->Item(range.BeginCol)).Left,
                      object(RowList->Item(range.BeginRow)).Top, range.RangeWidth * Z, range.RangeHeight * Z);
            setCurrentRow(range.BeginRow);
            setCurrentCol(range.BeginCol);
            CurrentToRow = range.EndRow;
            CurrentToCol = range.EndCol;
            rangeID = cell.MergedRangeID;
        } else {
            const lattix::Col &col = object(ColList->Item(c));
            const lattix::Row &row = object(RowList->Item(r));
            moveTwips(*FocusRect1, col.Left, row.Top, col.Width * Z, row.Height * Z);
            setCurrentRow(r);
            setCurrentCol(c);
            CurrentToRow = r;
            CurrentToCol = c;
        }
        FocusRect1->show();
        EditRow = CurrentFromRow = m_currentRow;
        EditCol = CurrentFromCol = m_currentCol;
    }
    CurrentRanID = rangeID;
}

// The control's own surface lies around the page. A press there is taken to the page's coordinates, where it
// lies outside the page: it commits what is open and leaves no region focused, and selects no cell that the
// control's own coordinates would name on the page.
void QGrid2::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    const QPointF at = event->position() * gdi::screenTwipsPerPixel;
    Usercontrol_MouseDown(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()),
                          vb::Single(at.x() - PageLeft), vb::Single(at.y() - PageTop));
}

} // namespace lattix
