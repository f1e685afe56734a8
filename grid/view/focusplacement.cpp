// Putting the in-place editor Text1 and the focus rectangle FocusRect1 back over what has the focus after the
// page moved or the zoom changed. Positions are display twips on Back1; the editor's line height follows the
// font size the editor really uses.
#include "grid/model/objectref.h"
#include "grid/view/celltextedit.h"
#include "grid/view/qgrid2.h"

#include "grid/view/boxshape.h"
#include "grid/view/rangesize.h"
#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QListWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// A cell or range whose BackColor is this white counts as having no colour of its own; the editor
// then shows the grid's m_backColor.
constexpr vb::Long white = 0xFFFFFF;
// Gap between the cell's edge and the editor, in page twips, so it is multiplied by the zoom
// before use.
constexpr double textOffsetTwips = 30;

// Hands back a reference into the collection, not an owning pointer, so it is good only while the
// list keeps that row.
const Row &rowOf(const std::shared_ptr<Rows> &rows, vb::Long number) { return object(object(rows).Item(number)); }
const Col &colOf(const std::shared_ptr<Cols> &cols, vb::Long number) { return object(object(cols).Item(number)); }

// Works on a copy of the editor's palette and replaces just the Base role, so the text colour and
// the other roles stay as they were.
void setBase(QWidget &editor, vb::Long color)
{
    QPalette colours = editor.palette();
    colours.setColor(QPalette::Base, gdi::toQColor(gdi::Color(color)));
    editor.setPalette(colours);
}

} // namespace

// Step 6 of the repaint: the editor follows the focused cell, range, band cell or title line. A source
// that cannot be found leaves the editor where it was.
void QGrid2::placeEditor()
{
    // A hidden editor needs no place, and the pick lists are then left alone too.
    if (Text1->isHidden())
        return;
    // The pick lists are closed, not moved along. This stands outside the try block, so they are
    // gone even when the source cannot be found.
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden())
            list->hide();
    }
    try {
        const double Z = m_zoomFactor;
        const vb::Single pxY = PixelsPerTwipY;
        // The editor takes the source's size x zoom, is made one line high, and that height as the editor
        // keeps it becomes the line height.
        const auto takeFont = [&](double points) {
            const double reported = gdi::zoomedPointSize(points, Z);
            QFont font = Text1->font();
            // QFont accepts only pixel sizes above zero, so a very small zoom is held at one
            // pixel.
            font.setPixelSize(std::max(1, gdi::pixelHeight(reported, gdi::screenDpi)));
            Text1->setFont(font);
            // Has to come before an offset or a box height is worked out, since those read
            // EditLineHeight.
            setEditorLineHeight(reported);
        };
        // Distance in display twips from the source's top edge to the editor's, chosen by
        // AlignMent: below 35 top, 35 to 38 middle, above 38 bottom. h is in page twips, while
        // EditLineHeight already includes the zoom.
        const auto offsetFor = [&](const CellBase &source, double h) {
            const vb::Integer alignment = vb::toInteger(source.AlignMent());
            const double lines = double(EditLineHeight) * EditLines;
            if (alignment < 35)
                return textOffsetTwips * Z;
            // With h 600, zoom 2 and one line of 300 this is (1200 - 300) / 2 = 450.
            if (alignment <= 38)
                return (h * Z - lines) / 2;
            // Half the bottom border, in pixels, is divided by pixels per twip to give twips. With
            // width 2 and 1/15 pixel per twip that is 15, so h 600, zoom 1 and one line of 300
            // give 600 - 15 - 30 - 300 = 255.
            return (h - source.LineWidthB / 2.0 / pxY - textOffsetTwips) * Z - lines;
        };
        const auto takeBackColor = [&](const CellBase &source) {
            setBase(*Text1, source.BackColor() == white ? m_backColor : source.BackColor());
        };

        // The focus flags are tested in a fixed order: body, sub band, foot band, title, highway.
        // The first one set decides, however many are set.
        if (GotFocus) {
            if (EditRow <= 0 || EditCol <= 0)
                return;
            // A non-zero CurrentRanID puts the focus on a merged range, whose font, colour and
            // size are used in place of the single cell's.
            if (CurrentRanID != 0) {
                lattix::MergedRange &range = object(object(MergedRanges).Item(CurrentRanID));
                takeFont(range.FontSize());
                // Comes before bodyEditorBox, which is handed the range's RangeWidth and
                // RangeHeight.
                measureBodyRange(range, object(ColList), object(RowList), Z);
                const QRectF box =
                    bodyEditorBox(range, range.BeginRow, range.BeginCol, range.RangeWidth, range.RangeHeight);
                moveTwips(*Text1, box.x(), box.y(), box.width(), box.height());
                takeBackColor(range);
            } else {
                lattix::Cell &cell = object(object(Cells).Item(cellKey(EditRow, EditCol, m_cols)));
                takeFont(cell.FontSize());
                const QRectF box = bodyEditorBox(cell, EditRow, EditCol, colOf(ColList, EditCol).Width,
                                                 rowOf(RowList, EditRow).Height);
                moveTwips(*Text1, box.x(), box.y(), box.width(), box.height());
                takeBackColor(cell);
            }
            return;
        }

        // The two bands: their column widths are display twips already, their row heights are not.
        const auto placeInBand = [&](vb::Long row, vb::Long col, vb::Long ranID,
                                     const std::shared_ptr<lattix::Cells> &cells,
                                     const std::shared_ptr<lattix::MergedRanges> &ranges, vb::Long cols,
                                     const std::shared_ptr<lattix::Rows> &rowList,
                                     const std::shared_ptr<lattix::Cols> &colList, vb::Single rowHeight,
                                     vb::Single colWidth) {
            if (row <= 0 || col <= 0)
                return;
            if (ranID != 0) {
                lattix::MergedRange &range = object(object(ranges).Item(ranID));
                takeFont(range.FontSize());
                // Both ends count: columns 2 to 4 at a width of 1000 give 3000. The sizes are
                // written into the range itself, the width in display twips and the height in page
                // twips, which is why offsetFor can scale the height.
                range.RangeWidth = vb::Single(double(colWidth) * (double(range.EndCol) - range.BeginCol + 1));
                range.RangeHeight = vb::Single(double(rowHeight) * (double(range.EndRow) - range.BeginRow + 1));
                const double o = offsetFor(range, range.RangeHeight);
                moveTwips(*Text1, colOf(colList, range.BeginCol).Left, rowOf(rowList, range.BeginRow).Top + o,
                          range.RangeWidth, double(EditLineHeight) * EditLines);
                takeBackColor(range);
                return;
            }
            lattix::Cell &cell = object(object(cells).Item(cellKey(row, col, cols)));
            takeFont(cell.FontSize());
            // A single band cell is centred whatever its AlignMent. A row of 300 at zoom 1.5 with
            // one line of 250 gives (450 - 250) / 2 = 100.
            const double o = (double(rowHeight) * Z - double(EditLineHeight) * EditLines) / 2;
            moveTwips(*Text1, colOf(colList, col).Left, rowOf(rowList, row).Top + o, colOf(colList, col).Width,
                      double(EditLineHeight) * EditLines);
        };
        if (SubGotFocus) {
            placeInBand(SubCurrentRow, SubCurrentCol, SubCurrentRanID, SubCells, SubRanges, m_subCols, SubRowList,
                        SubColList, m_subRowHeight, m_subColWidth);
            return;
        }
        if (FootGotFocus) {
            placeInBand(FootCurrentRow, FootCurrentCol, FootCurrentRanID, FootCells, FootRanges, m_footCols,
                        FootRowList, FootColList, m_footRowHeight, m_footColWidth);
            return;
        }

        // The title and highway lines: one editor line, centred in the line's height.
        const auto placeOnLine = [&](const gdi::StdFont &font, double lineHeight, double lineTop) {
            takeFont(font.Size());
            // takeFont has just renewed EditLineHeight, so the centring uses the height of this
            // line's own font.
            const double o = (lineHeight * Z - EditLineHeight) / 2;
            moveTwips(*Text1, m_screenLayout.BodyLeft, lineTop + o,
                      double(m_screenLayout.BodyRight) - m_screenLayout.BodyLeft, EditLineHeight);
        };
        // The lines are stacked upwards from SubTop, the title directly above it and the highway
        // line above the title. With SubTop 2000, title 600, highway 300 and zoom 1, they start at
        // 1400 and 1100.
        if (TitleGotFocus)
            placeOnLine(*mTitleFont, m_titleHeight, m_screenLayout.SubTop - double(m_titleHeight) * Z);
        else if (HighwayGotFocus)
            placeOnLine(*mHighWayFont, m_highWayHeight,
                        m_screenLayout.SubTop - (double(m_highWayHeight) + m_titleHeight) * Z);
    } catch (const std::exception &) {
        // As every repaint step: skipped without a message.
    }
}

// Step 7 of the repaint: the focus rectangle follows the selection of the focused band or body.
void QGrid2::placeFocusRect()
{
    try {
        // The editor and the frame are not shown together; a visible editor wins. From here on the
        // frame is only moved or hidden, so one that was hidden stays so.
        if (!Text1->isHidden())
            FocusRect1->hide();
        if (FocusRect1->isHidden())
            return;
        const double Z = m_zoomFactor;
        // In both bands From must be the top left end of the selection and To the bottom right, as
        // the spans are plain differences plus one. The column width is not scaled, being in
        // display twips, but the row height is.
        if (SubGotFocus) {
            moveTwips(*FocusRect1, colOf(SubColList, SubCurrentFromCol).Left, rowOf(SubRowList, SubCurrentFromRow).Top,
                      (double(SubCurrentToCol) - SubCurrentFromCol + 1) * m_subColWidth,
                      (double(SubCurrentToRow) - SubCurrentFromRow + 1) * m_subRowHeight * Z);
        } else if (FootGotFocus) {
            moveTwips(*FocusRect1, colOf(FootColList, FootCurrentFromCol).Left,
                      rowOf(FootRowList, FootCurrentFromRow).Top,
                      (double(FootCurrentToCol) - FootCurrentFromCol + 1) * m_footColWidth,
                      (double(FootCurrentToRow) - FootCurrentFromRow + 1) * m_footRowHeight * Z);
        } else if (GotFocus) {
            // The body has columns and rows of differing sizes, so its frame is measured from the
            // end cells.
            MoveFocus(CurrentFromRow, CurrentFromCol, CurrentToRow, CurrentToCol);
        } else {
            // Neither the body nor a band has the focus, so there is no selection to frame.
            FocusRect1->hide();
        }
    } catch (const std::exception &) {
    }
}

// Frames the body cells between two corners given in any order: MinOf and MaxOf sort rows and
// columns separately into r1, r2, c1 and c2. Errors are reported here and do not reach the catch
// in placeFocusRect.
void QGrid2::MoveFocus(vb::Long &FromRow, vb::Long &FromCol, vb::Long &ToRow, vb::Long &ToCol)
{
    try {
        vb::Long r1 = 0, r2 = 0, c1 = 0, c2 = 0;
        MinOf(FromRow, ToRow, r1);
        MaxOf(FromRow, ToRow, r2);
        MinOf(FromCol, ToCol, c1);
        MaxOf(FromCol, ToCol, c2);
        const double Z = m_zoomFactor;
        const Col &left = colOf(ColList, c1);
        const Col &right = colOf(ColList, c2);
        const Row &top = rowOf(RowList, r1);
        const Row &bottom = rowOf(RowList, r2);
        // Left and Top are display twips, Width and Height page twips, so only the latter are
        // scaled. With zoom 1.5, a first column at 300 and a last one at 1500 that is 800 wide,
        // the frame is 1200 + 1500 - 300 = 2400 wide.
        moveTwips(*FocusRect1, left.Left, top.Top, double(right.Width) * Z + right.Left - left.Left,
                  double(bottom.Height) * Z + bottom.Top - top.Top);
    } catch (const vb::RuntimeError &error) {
        if (error.number() == vb::ErrorNumber::OutOfStackSpace)
            ui::messageBox(u"内存不足！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        else
            ui::showControlError(u"MoveFocus"_s, error);
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveFocus"_s, error);
    }
}

// Only the frame's visibility changes; a paste and the selection growth read it.
void QGrid2::ShowFocusRect(bool Flag)
{
    FocusRect1->setVisible(Flag);
}

} // namespace lattix
