// A double click edits what the preceding press gave the focus to: a cell or merged range of any region,
// the title line or the highway line. The cell's input kind may show a pick list beside the editor (dates,
// pass/fail phrases, organisation names); a choice from it goes into the editor and is committed at once.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/store/protecteditems.h"
#include "grid/view/back.h"
#include "grid/view/cellregion.h"
#include "grid/view/celltextedit.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

struct PickListSize
{
    double width;
    double height;
    double minimumWidth; // when shown beside an editor
    double bottomMargin; // kept above the page surface's bottom edge
};

constexpr PickListSize riQiSize{1515, 960, 1515, 60};
constexpr PickListSize heGeSize{2955, 2040, 2955, 260};
constexpr PickListSize unitSize{4095, 780, 4000, 260};

} // namespace

void QGrid2::connectPickLists()
{
    const std::pair<QListWidget *, PickListSize> lists[] = {{lstRiQi, riQiSize}, {lstHege, heGeSize}, {lstUnit, unitSize}};
    for (const auto &entry : lists) {
        // A plain variable, not a structured binding: the lambda below captures it.
        QListWidget *const list = entry.first;
        moveTwips(*list, 0, 0, entry.second.width, entry.second.height);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(list, &QListWidget::itemClicked, this, [this, list] {
            const QString label = list == lstRiQi ? u"lstRiQi_Click"_s : list == lstHege ? u"lstHege_Click"_s
                                                                                          : u"lstUnit_Click"_s;
            ui::atEventEdge(label, [&] { PickList_Click(list); });
        });
    }
}

void QGrid2::mouseDoubleClickEvent(QMouseEvent *)
{
    UserControl_DblClick();
}

bool QGrid2::pickListShown() const
{
    return !lstHege->isHidden() || !lstRiQi->isHidden() || !lstUnit->isHidden();
}

void QGrid2::hidePickLists()
{
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit})
        list->hide();
}

// The protection dialog decides. A signature it cancels has emptied the item: the host learns of it through the
// region's text-change event, as of any other text the control changes.
QGrid2::EditGate QGrid2::passEditorGate(const CellRegion &region, CellBase &item)
{
    const bool signedBefore = item.AlreadyEncrypt() && item.PasswordType() != ToEdit;
    if (passEditGate(paintRegion(region), item)) return EditGate::Open;
    if (signedBefore && !item.AlreadyEncrypt()) {
        const auto *range = dynamic_cast<const lattix::MergedRange *>(&item);
        const auto *cell = dynamic_cast<const lattix::Cell *>(&item);
        if (range) raiseTextChange(region, range->BeginRow, range->BeginCol, item.Text());
        else if (cell) raiseTextChange(region, cell->Row, cell->Col, item.Text());
    }
    return EditGate::Closed;
}

void QGrid2::UserControl_DblClick()
{
    if (m_tableLocked || IsDrawing) return;
    try {
        if (GotFocus) {
            if (CurrentRow() > 0 && CurrentCol() > 0) {
                openBodyEditor(EditorEntry::DoubleClick);
                if (!Text1->isHidden() && !EditCommitted) {
                    const lattix::Cell &cell = object(object(Cells).Item(cellKey(CurrentRow(), CurrentCol(), m_cols)));
                    showPickList(cell.MergedRangeID != 0 ? object(object(MergedRanges).Item(cell.MergedRangeID)).FlagDay
                                                         : cell.FlagDay);
                }
            }
            return;
        }
        if (SubGotFocus || FootGotFocus) {
            const CellRegion region = SubGotFocus ? subRegion(*this) : footRegion(*this);
            const vb::Long row = SubGotFocus ? SubCurrentRow : FootCurrentRow;
            const vb::Long col = SubGotFocus ? SubCurrentCol : FootCurrentCol;
            if (row < 1 || col < 1) return;
            lattix::Cell &cell = region.cell(row, col);
            CellBase &item = cell.MergedRangeID != 0 ? static_cast<CellBase &>(object(region.ranges.Item(cell.MergedRangeID)))
                                                     : cell;
            if (item.Locked || passEditorGate(region, item) == EditGate::Closed) return;
            openBandEditor(region, item, row, col);
            showPickList(item.FlagDay);
            return;
        }
        if (TitleGotFocus && CanEditTableTitle)
            editLine(true);
        else if (HighwayGotFocus && CanEditHighwayName)
            editLine(false);
    } catch (const std::exception &error) {
        setTableLocked(false);
        ui::showControlError(u"UserControl_DblClick"_s, error);
    }
}

// The list lines up with the editor as the editor's text does (left edges, centres or right edges), below
// it with a gap of 60 twips, or on top of it when the page surface ends too soon.
void QGrid2::showPickList(vb::Integer FlagDay)
{
    if (FlagDay == 0) {
        hidePickLists();
        return;
    }
    const QRectF editor = geometryTwips(*Text1);
    const Qt::Alignment alignment = Text1->document()->defaultTextOption().alignment();
    const double share = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
    const std::pair<QListWidget *, PickListSize> lists[] = {{lstRiQi, riQiSize}, {lstHege, heGeSize}, {lstUnit, unitSize}};
    for (const auto &[list, size] : lists) {
        const QRectF was = geometryTwips(*list);
        moveTwips(*list, was.x(), was.y(), std::max(size.minimumWidth, editor.width()), was.height());
    }
    QListWidget *shown = FlagDay == 1 ? lstRiQi : FlagDay == 2 ? lstHege : FlagDay == 3 && cUnits->Count() > 0 ? lstUnit
                                                                                                            : nullptr;
    if (!shown) return;
    const PickListSize &size = shown == lstRiQi ? riQiSize : shown == lstHege ? heGeSize : unitSize;
    const QRectF list = geometryTwips(*shown);
    const double left = editor.x() + editor.width() * share - list.width() * share;
    double top = editor.y() + editor.height() + 60;
    if (vb::Single(top + list.height()) > vb::Single(heightTwips(*Back1) - size.bottomMargin))
        top = editor.y() - list.height();
    moveTwips(*shown, left, top);
    shown->show();
    shown->raise();
}

void QGrid2::PickList_Click(QListWidget *list)
{
    if (!list->currentItem()) return;
    Text1->setPlainText(list->currentItem()->text());
    list->hide();
    bool cancel = false;
    Text1_Validate(cancel);
}

} // namespace lattix
