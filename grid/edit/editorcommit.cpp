// The commit of the in-place editor: the typed text goes through Text to the cell, range or line the editor
// was opened on, with repainting off around it and back on afterwards whatever it was. While a pick list is
// open the list's own choice commits, so the commit waits. The part of the page under the editor and the
// item's old and new text is drawn again from the page, so the committed text shows without a repaint. Text that
// the files cannot hold is committed and shown as typed, with a box naming the characters a save would refuse.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "grid/view/celltextedit.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/service.h"

#include <QListWidget>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using Region = PagePainter::Region;


struct FocusedItem
{
    Region region;
    const CellBase *item;
};

// The cell or range that Text writes, when a region's current cell has the focus.
std::optional<FocusedItem> focusedItem(QGrid2 &grid)
{
    const std::optional<CellRegion> region = focusedRegion(grid);
    if (!region) return std::nullopt;
    const auto [row, col] = region->kind == CellRegion::Body  ? std::pair(grid.CurrentRow(), grid.CurrentCol())
                            : region->kind == CellRegion::Sub ? std::pair(grid.SubCurrentRow, grid.SubCurrentCol)
                                                              : std::pair(grid.FootCurrentRow, grid.FootCurrentCol);
    if (row == 0 || col == 0) return std::nullopt;
    const Region painted = region->kind == CellRegion::Body  ? Region::Body
                           : region->kind == CellRegion::Sub ? Region::SubTitle
                                                             : Region::Foot;
    const lattix::Cell &cell = region->cell(row, col);
    if (cell.MergedRangeID != 0) return FocusedItem{painted, &object(region->ranges.Item(cell.MergedRangeID))};
    return FocusedItem{painted, &cell};
}

// Said when the text is committed, not first when a save is refused: the text stays in the cell as typed,
// for the user to change.
void warnUnstorable(const QString &characters)
{
    ui::messageBox(characters + u" 不在 GBK 字符集内，文件不能保存。文字已留在单元格中，请在保存前改掉。"_s,
                   ui::Icon::Exclamation, ui::Buttons::Ok, u"警告"_s);
}

} // namespace

// In the main body the stored text has a CR LF wherever the editor shows a new line, wrapped or broken by
// the user, so the cell shows the lines the editor showed; elsewhere the text is kept as typed, its line
// breaks as CR LF. The committed text shows through the commit's repaint of the part it changed.
QString QGrid2::GetString()
{
    if (GotFocus) {
        const QStringList lines = editorLines();
        if (lines.size() < 2) return Text1->toPlainText();
        return lines.join(u"\r\n"_s);
    }
    QString text = Text1->toPlainText();
    return text.replace(u'\n', u"\r\n"_s);
}

void QGrid2::Text1_Validate(bool &)
{
    EditorValidated = true;
    for (const QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden()) return;
    }
    try {
        for (QListWidget *list : {lstHege, lstRiQi, lstUnit})
            list->hide();
        PaintMe = false;
        const auto paintAgain = qScopeGuard([this] { PaintMe = true; });
        EditCommitted = true;

        // What the commit changes on the surface; a failure to tell costs the picture, never the text.
        PagePainter painter(page(), m_screenLayout, Back1->hDC(), screenPaintOptions());
        gdi::Rect area = gdi::Rect::fromQRect(Text1->geometry());
        bool known = !LayoutDirty;
        if (TitleGotFocus || HighwayGotFocus) {
            const PageLayout &l = m_screenLayout;
            const double z = m_zoomFactor;
            const double bottom = TitleGotFocus ? l.SubTop : l.SubTop - double(m_titleHeight) * z;
            const double top = bottom - double(TitleGotFocus ? m_titleHeight : m_highWayHeight) * z;
            area = area.united({vb::cLng(double(l.BodyLeft) * PixelsPerTwipX), vb::cLng(top * PixelsPerTwipY),
                                vb::cLng(double(l.BodyRight) * PixelsPerTwipX) + 1,
                                vb::cLng(bottom * PixelsPerTwipY) + 1});
        }
        const auto takeItem = [&] {
            try {
                if (const std::optional<FocusedItem> item = focusedItem(*this); item && known)
                    area = area.united(painter.extent(item->region, *item->item));
            } catch (const std::exception &) {
                known = false;
            }
        };
        QString text;
        try {
            text = GetString();
        } catch (const std::exception &error) {
            // The item keeps its text: a failure never stores an empty or partial one over it.
            ui::showControlError(u"GetString"_s, error);
            return;
        }
        takeItem();
        setText(text);
        takeItem();
        if (known) repaintSurfaceArea(area);

        if (GotFocus) {
            FocusRect1->show();
            placeFocusRect();
        }
        if (const QString characters = codepage::unencodableCharacters(text); !characters.isEmpty()) {
            // The box takes the focus: the editor, its text committed, is closed first, so that losing the
            // focus commits nothing a second time.
            Text1->hide();
            warnUnstorable(characters);
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"Text1_Validate"_s, error);
    }
}

} // namespace lattix
