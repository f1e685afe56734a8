// The two known pages a host can ask for without a table file: ForceReset makes the default blank table
// (an A4 sheet with a 36 x 8 body, one-row bands and default titles, centred), MakeEmpty the empty page with
// its hint. Both change the page through the property setters while PaintMe is False, so the setters'
// checks apply but nothing is painted in between, and the font changes do not reach the existing cells.
#include "grid/model/objectref.h"
#include "grid/view/celltextedit.h"
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/lineshape.h"
#include "grid/view/twips.h"
#include "platform/ui/service.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Long white = 0xFFFFFF;
constexpr vb::Long black = 0;
const vb::Long desk = vb::rgb(102, 102, 102);
const vb::Long lightGrey = vb::rgb(204, 204, 204);
constexpr vb::Single a4WidthTwips = 11907;
constexpr vb::Single a4HeightTwips = 16839.9f;

// A step of the reset that fails is skipped and the next one runs.
template <typename Step>
void orSkip(Step &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

// Font attributes in the reset's order; the size is given as text and taken as a number.
void resetFont(gdi::StdFont &font, const QString &name, const QString &size)
{
    orSkip([&] { font.setName(name); });
    orSkip([&] { font.setSize(size.toDouble()); });
    orSkip([&] { font.setBold(false); });
    orSkip([&] { font.setItalic(false); });
    orSkip([&] { font.setStrikethrough(false); });
    orSkip([&] { font.setUnderline(false); });
}

// The content of a cell back to the defaults; a foot cell keeps its two line locks.
void resetCell(Cell &cell, bool keepLineLocks)
{
    CellFormat format = cell.format();
    format.AlignMent = CellCenterCenter;
    format.BackColor = white;
    format.ForeColor = black;
    cell.setFormat(format);
    cell.setText(QString());
    cell.setProtection(noProtection());
    cell.setEntryRules({});
    if (!keepLineLocks) {
        cell.setBottomLineLocked(false);
        cell.setRightLineLocked(false);
    }
    cell.TagFlag = -1;
    cell.Merged = false;
    cell.MergedRangeID = 0;
}

void resetCells(const std::shared_ptr<Cells> &cells, bool keepLineLocks)
{
    orSkip([&] {
        for (const std::shared_ptr<Cell> &cell : object(cells))
            orSkip([&] { resetCell(object(cell), keepLineLocks); });
    });
}

} // namespace

void QGrid2::ForceReset()
{
    const ui::BusyPointer busy;
    orSkip([&] { Q_EMIT FireShowTip(); });
    PaintMe = false;

    orSkip([&] { setBackColorBk(desk); });
    orSkip([&] { setBackColor(white); });
    orSkip([&] { setPageWidth(a4WidthTwips); });
    orSkip([&] { setPageHeight(a4HeightTwips); });
    orSkip([&] { setGridColor(lightGrey); });
    orSkip([&] { setBorderLineWidth(2); });
    orSkip([&] { setInsideLineWidth(1); });
    Orientation = 1;

    orSkip([&] { setHighWayTitle(u"XXXX―――XXXX公路"_s); });
    orSkip([&] { setHighWayColor(0); });
    orSkip([&] { setHighWayHeight(340.2f); });
    resetFont(*mHighWayFont, u"黑体"_s, u"12"_s);

    orSkip([&] { setTitle(u"XXXXXXXXXXX表"_s); });
    orSkip([&] { setTitleColor(0); });
    orSkip([&] { setTitleHeight(453.6f); });
    resetFont(*mTitleFont, u"黑体"_s, u"20"_s);

    orSkip([&] { setSubRows(1); });
    orSkip([&] { setSubCols(2); });
    orSkip([&] { setSubRowHeight(340.2f); });
    resetFont(*mSubTitleFont, u"宋体"_s, u"12"_s);
    resetCells(SubCells, false);

    orSkip([&] { setRows(36); });
    orSkip([&] { setCols(8); });
    for (vb::Long row = 1; row <= 36; ++row)
        orSkip([&] { setRowHeight(row, 340.2f); });
    for (vb::Long col = 1; col <= 8; ++col)
        orSkip([&] { setColWidth(col, 1100); });
    orSkip([&] { setFixedRows(0); });
    orSkip([&] { setFixedCols(0); });
    resetFont(*mFont, u"宋体"_s, u"12"_s);
    resetCells(Cells, false);

    orSkip([&] { setFootRows(1); });
    orSkip([&] { setFootCols(2); });
    orSkip([&] { setFootRowHeight(340.2f); });
    resetFont(*mFootFont, u"宋体"_s, u"12"_s);
    resetCells(FootCells, true);

    orSkip([&] { object(MergedRanges).Clear(); });
    orSkip([&] { object(SubRanges).Clear(); });
    orSkip([&] { object(FootRanges).Clear(); });
    orSkip([&] { object(LLines).Clear(); });
    orSkip([&] { object(CCircles).Clear(); });
    orSkip([&] { object(RRectangles).Clear(); });
    orSkip([&] { object(TTriangles).Clear(); });
    orSkip([&] { object(TextPots).Clear(); });

    orSkip([&] { setZoomFactor(0.75f); });
    orSkip([&] { ChangeRc(); });
    // Centres the whole table, bands and lines included, on the page, from the fresh layout.
    orSkip([&] { setOffsetL(centredOffsetL()); });
    orSkip([&] { setOffsetT(centredOffsetT()); });

    HighwayGotFocus = false;
    TitleGotFocus = false;
    SubGotFocus = false;
    GotFocus = false;
    FootGotFocus = false;
    FocusRect1->hide();
    Text1->hide();
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden())
            list->hide();
    }
    // The page is a table now: the empty page's hint would lie over it.
    lblEmpty->hide();

    PaintMe = true;
    orSkip([&] { UserControl_Paint(); });
}

void QGrid2::MakeEmpty()
{
    std::exception_ptr failure;
    {
        const ui::BusyPointer busy;
        PaintMe = false;
        try {
            makeEmptyPage();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    PaintMe = true;
    if (!failure)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        ui::showControlError(u"MakeEmpty"_s, error);
    } catch (...) {
        ui::showControlError(u"MakeEmpty"_s, QString());
    }
}

void QGrid2::makeEmptyPage()
{
    for (QWidget *shown :
         std::initializer_list<QWidget *>{FocusRect1, ShapeCircle, ShapeRect, L1, L2, L3, Line1, Text1, Text2}) {
        if (!shown->isHidden())
            shown->hide();
    }
    PageLayout &l = m_screenLayout;
    l.BodyLeft = l.BodyTop = l.BodyRight = l.BodyBottom = 0;
    l.SubLeft = l.SubTop = l.SubRight = l.SubBottom = 0;
    l.FootLeft = l.FootTop = l.FootRight = l.FootBottom = 0;

    setPageWidth(a4WidthTwips);
    setPageHeight(a4HeightTwips);
    Orientation = 1;
    setBackColor(white);
    setBackColorBk(desk);
    setShadeColor(0);
    setBorderColor(0);

    // The blank sheet, painted once; no repaint follows, so it stays on screen.
    const double surfaceWidth = double(m_pageWidth) * m_zoomFactor;
    const double surfaceHeight = double(m_pageHeight) * m_zoomFactor;
    moveTwips(*Back1, (widthTwips(*this) - surfaceWidth) / 2, geometryTwips(*Back1).y(), surfaceWidth, surfaceHeight);
    Back1->setBackColor(m_backColor);
    Back1->setBackColorBk(m_backColorBk);
    Back1->setShadeColor(m_shadeColor);
    Back1->setBorderColor(m_borderColor);
    Back1->Paint();

    setHighWayHeight(0);
    setTitleHeight(0);
    setSubRows(0);
    setSubCols(0);
    object(SubRanges).Clear();
    setRows(0);
    setCols(0);
    object(MergedRanges).Clear();
    setFootCols(0);
    setFootRows(0);
    object(FootRanges).Clear();
    object(LLines).Clear();
    object(CCircles).Clear();
    object(TTriangles).Clear();
    object(RRectangles).Clear();
    object(TextPots).Clear();

    if (DrawingRuler)
        DrawRuler();
    lblEmpty->show();
    lblEmpty->raise();
    IsEmpty = true;
}

} // namespace lattix
