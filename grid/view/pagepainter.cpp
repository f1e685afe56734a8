#include "grid/view/pagepainter.h"

#include "grid/model/objectref.h"
#include "grid/model/qgrid2.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/twips.h"
#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/stdfont.h"
#include "platform/ui/service.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Long white = 0xFFFFFF;
constexpr int lineFlags = 37; // single line, centred both ways
constexpr double textInsetTwips = 56.7; // 1 mm inside a cell's side
constexpr double textOffsetTwips = 30; // from a cell's top or bottom edge
constexpr vb::Single pageNumberBoxWidth = 2721.6f; // 48 mm
constexpr vb::Single pageNumberTop = 1020.6f; // 18 mm above the page's bottom edge
constexpr vb::Single pageNumberBottom = 680.4f; // 12 mm
constexpr double footSlackTwips = 333;

// Stored alignments are drawing flags; whatever else a stored value holds, "&" stays a plain character.
int textFlags(vb::Long alignment) { return int(alignment) & ~gdi::TextFlag::ShowPrefix; }

// The row or column a number names; a missing one is run-time error 91, as the original's Nothing is.
const Row &rowOf(const std::shared_ptr<Rows> &rows, vb::Long number) { return object(object(rows).Item(number)); }
const Col &colOf(const std::shared_ptr<Cols> &cols, vb::Long number) { return object(object(cols).Item(number)); }

vb::Long lineCount(CellBase &item)
{
    const vb::Long count = item.nTexts()->Count();
    return count > 0 ? count : 1;
}

} // namespace

// The values that tell the sub-title band from the foot band.
struct PagePainter::BandValues
{
    const Cells &cells;
    const MergedRanges &ranges;
    const std::shared_ptr<Rows> &rows;
    const std::shared_ptr<Cols> &cols;
    vb::Single rowHeight; // unzoomed
    vb::Single colWidth;  // display twips
    vb::Long shadeColor;
    bool shade;
    bool foot;
};

PagePainter::PagePainter(QGrid2 &grid, gdi::DrawingContext &target, gdi::StdFont &surfaceFont)
    : m_grid(grid), m_dc(target), m_font(surfaceFont)
{
}

// A device coordinate as GDI takes it: a Long, so a value beyond that range is run-time error 6.
int PagePainter::px(double pixels) const { return vb::cLng(pixels); }

int PagePainter::pxX(double displayTwips) const { return px(displayTwips * m_ppx); }

int PagePainter::pxY(double displayTwips) const { return px(displayTwips * m_ppy); }

void PagePainter::paint(bool paste)
{
    const ui::BusyPointer busy;
    QGrid2 &g = m_grid;
    m_zoom = g.m_zoomFactor;
    m_ppx = g.PixelsPerTwipX;
    m_ppy = g.PixelsPerTwipY;

    if (paste)
        g.update(); // the control's own surface is cleared; the page lies on Back1
    paintSheet();

    const double z = m_zoom;
    if (g.m_highWayHeight > 0)
        paintLine(g.m_highWayTitle, *g.mHighWayFont, g.m_highWayColor,
                  vb::Single((g.SubTop - (double(g.m_titleHeight) + g.m_highWayHeight) * z) * m_ppy),
                  vb::Single((g.SubTop - double(g.m_titleHeight) * z) * m_ppy));
    if (g.m_titleHeight > 0)
        paintLine(g.m_title, *g.mTitleFont, g.m_titleColor, vb::Single((g.SubTop - double(g.m_titleHeight) * z) * m_ppy),
                  vb::Single(double(g.SubTop) * m_ppy));

    m_dc.setTextColor(g.m_subTitleColor);
    if (g.m_subRowHeight > 0 && object(g.SubCells).Count() >= 1)
        paintBand({object(g.SubCells), object(g.SubRanges), g.SubRowList, g.SubColList, g.m_subRowHeight,
                   g.m_subColWidth, g.m_subShadeColor, g.PrintSubShade, false});

    paintBorder();
    paintBody();

    m_dc.setTextColor(g.m_footColor);
    if (heightTwips(*g.Back1) + footSlackTwips > g.BodyBottom && g.m_footRowHeight != 0 &&
        object(g.FootCells).Count() >= 1)
        paintBand({object(g.FootCells), object(g.FootRanges), g.FootRowList, g.FootColList, g.m_footRowHeight,
                   g.m_footColWidth, g.m_footShadeColor, g.PrintFootShade, true});

    paintDrawingObjects();
    paintPageNumber();

    if (!paste) {
        if (g.DrawingRuler) {
            g.DrawRuler();
        } else {
            g.imgRuler->hide();
            g.rH->hide();
            g.rV->hide();
        }
    }
}

// The sheet: the surface takes the page's colours and lays down the empty sheet with its border and
// shadow, which wipes whatever the surface showed.
void PagePainter::paintSheet()
{
    Back &surface = *m_grid.Back1;
    surface.setBackColor(m_grid.m_backColor);
    surface.setBackColorBk(m_grid.m_backColorBk);
    surface.setShadeColor(m_grid.m_shadeColor);
    surface.setBorderColor(m_grid.m_borderColor);
    if (&m_dc == &surface.hDC()) {
        surface.Paint();
        return;
    }
    m_dc.FillRect({0, 0, surface.width(), surface.height()}, gdi::Brush{gdi::BrushStyle::Solid, m_grid.m_backColor});
    surface.drawSheet(m_dc);
}

vb::Single PagePainter::setFont(const QString &name, double size, bool bold, bool italic, bool underline,
                                bool strikethrough)
{
    m_font.setName(name);
    m_font.setSize(size);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    m_font.setUnderline(underline);
    m_font.setStrikethrough(strikethrough);
    m_dc.setFont(gdi::Font{m_font.Name(), m_font.Size(), m_font.Bold(), m_font.Italic(), m_font.Underline(),
                           m_font.Strikethrough()});
    return vb::Single(m_font.Size());
}

vb::Single PagePainter::setFont(const gdi::StdFont &font, vb::Single zoom)
{
    return setFont(font.Name(), double(vb::Single(font.Size() * zoom)), font.Bold(), font.Italic(), font.Underline(),
                   font.Strikethrough());
}

void PagePainter::drawText(const QString &text, gdi::Rect rect, int flags) { m_dc.DrawText(text, rect, flags); }

// The highway line and the title: one line each, centred both ways across the main body's width.
void PagePainter::paintLine(const QString &text, const gdi::StdFont &font, vb::Long color, vb::Single top,
                            vb::Single bottom)
{
    setFont(font, m_zoom);
    m_dc.setTextColor(color);
    const vb::Single left = vb::Single(double(m_grid.BodyLeft) * m_ppx);
    const vb::Single right = vb::Single(double(m_grid.BodyRight) * m_ppx);
    drawText(text, {px(left), px(top), px(right), px(bottom)}, lineFlags);
}

// The outer border goes round the main body before the cells, whose fills are inset from it.
void PagePainter::paintBorder()
{
    const QGrid2 &g = m_grid;
    const gdi::SelectedPen pen(
        m_dc, gdi::Pen{gdi::PenStyle::Solid, px(double(m_zoom) * g.m_borderLineWidth), gdi::Color(g.m_gridColor)});
    if (g.m_rows <= 0 || g.m_cols <= 0)
        return;
    const int left = px(vb::Single(double(g.BodyLeft) * m_ppx));
    const int top = px(vb::Single(double(g.BodyTop) * m_ppy));
    const int right = px(vb::Single(double(g.BodyRight) * m_ppx));
    const int bottom = px(vb::Single(double(g.BodyBottom) * m_ppy));
    m_dc.MoveTo(left, top);
    m_dc.LineTo(right, top);
    m_dc.LineTo(right, bottom);
    m_dc.LineTo(left, bottom);
    m_dc.LineTo(left, top);
}

// A band's cells and ranges are one-line strips centred in their rows: shading first, then the text.
void PagePainter::paintBand(const BandValues &band)
{
    const gdi::SelectedBrush brush(m_dc, gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(band.shadeColor)});
    const gdi::SelectedPen pen(m_dc, gdi::Pen{gdi::PenStyle::Solid, 1, white});
    const double z = m_zoom;
    const double rowPixels = double(band.rowHeight) * m_ppy * z;

    for (const std::shared_ptr<Cell> &cellPointer : band.cells) {
        Cell &cell = object(cellPointer);
        if (cell.MergedRangeID != 0)
            continue;
        const vb::Single th = vb::Single(double(cell.FontSize()) * 20 * m_ppy * z);
        const Col &col = colOf(band.cols, cell.Col);
        const Row &row = rowOf(band.rows, cell.Row);
        const int left = px(double(col.Left) * m_ppx);
        const int top = px((rowPixels - th) / 2 + double(m_ppy) * row.Top);
        const int right = band.foot ? px((double(col.Left) + col.Width) * m_ppx) : px(double(col.Width) * m_ppx + left);
        const int bottom = px(double(th) + top);
        if (band.shade)
            m_dc.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
        if (cell.Text().isEmpty())
            continue;
        setFont(cell.FontName(), double(vb::Single(cell.FontSize() * m_zoom)), cell.FontBold(), cell.FontItalic(),
                cell.FontUnderline(), cell.FontStrikethru());
        m_dc.setTextColor(cell.ForeColor());
        vb::Single y = vb::Single((rowPixels - double(th) * lineCount(cell)) / 2 + double(m_ppy) * row.Top);
        for (const std::shared_ptr<nText> &line : *cell.nTexts()) {
            drawText(line->Text, {left, px(y), right, px(double(y) + th)}, textFlags(cell.AlignMent()));
            y = vb::Single(double(y) + th);
        }
    }

    for (const std::shared_ptr<MergedRange> &rangePointer : band.ranges) {
        MergedRange &range = object(rangePointer);
        range.RangeWidth = vb::Single(double(band.colWidth) * (double(range.EndCol) - range.BeginCol + 1));
        range.RangeHeight = vb::Single(double(band.rowHeight) * (double(range.EndRow) - range.BeginRow + 1));
        const vb::Single th = vb::Single(double(range.FontSize()) * 20 * m_ppy * z);
        const int left = px(double(colOf(band.cols, range.BeginCol).Left) * m_ppx);
        const int top = px((rowPixels - th) / 2 + double(m_ppy) * rowOf(band.rows, range.BeginRow).Top);
        const int right = px((double(colOf(band.cols, range.EndCol).Left) + band.colWidth) * m_ppx);
        const int bottom = px((rowPixels + th) / 2 + double(m_ppy) * rowOf(band.rows, range.EndRow).Top);
        if (band.shade)
            m_dc.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
        if (range.Text().isEmpty())
            continue;
        setFont(range.FontName(), double(vb::Single(range.FontSize() * m_zoom)), range.FontBold(), range.FontItalic(),
                range.FontUnderline(), range.FontStrikethru());
        m_dc.setTextColor(range.ForeColor());
        drawText(range.Text(), {left, top, right, bottom}, textFlags(range.AlignMent()));
    }
}

// The main body: every cell outside a merged range draws its fill, its bottom and right lines and its
// text; every range then draws its lines, its fill and its text over its block.
void PagePainter::paintBody()
{
    QGrid2 &g = m_grid;
    const double z = m_zoom;
    const gdi::SelectedPen pen(
        m_dc, gdi::Pen{gdi::PenStyle::Solid, px(z * g.m_insideLineWidth), gdi::Color(g.m_gridColor)});

    for (const std::shared_ptr<Cell> &cellPointer : object(g.Cells)) {
        Cell &cell = object(cellPointer);
        if (cell.MergedRangeID != 0)
            continue;
        const Col &col = colOf(g.ColList, cell.Col);
        const Row &row = rowOf(g.RowList, cell.Row);
        const double colRight = double(col.Width) * z + col.Left;
        const double rowBottom = double(row.Height) * z + row.Top;
        if (cell.BackColor() != white)
            m_dc.FillRect({px(double(col.Left) * m_ppx + cell.LineWidthL), px(double(row.Top) * m_ppy + cell.LineWidthT),
                           px(colRight * m_ppx - cell.LineWidthR), px(rowBottom * m_ppy - cell.LineWidthB)},
                          gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(cell.BackColor())});
        if (!cell.BottomLineLocked() && cell.Row < g.m_rows) {
            const int y = pxY(rowOf(g.RowList, cell.Row + 1).Top);
            m_dc.MoveTo(pxX(col.Left), y);
            m_dc.LineTo(px(colRight * m_ppx), y);
        }
        if (!cell.RightLineLocked() && cell.Col < g.m_cols) {
            const int x = pxX(colOf(g.ColList, cell.Col + 1).Left);
            m_dc.MoveTo(x, pxY(row.Top));
            m_dc.LineTo(x, px(rowBottom * m_ppy));
        }
        if (!cell.Text().isEmpty())
            paintBodyText(cell, row.Height, col, col, row);
    }

    for (const std::shared_ptr<MergedRange> &rangePointer : object(g.MergedRanges)) {
        MergedRange &range = object(rangePointer);
        const Col &firstCol = colOf(g.ColList, range.BeginCol);
        const Col &lastCol = colOf(g.ColList, range.EndCol);
        const Row &firstRow = rowOf(g.RowList, range.BeginRow);
        const Row &lastRow = rowOf(g.RowList, range.EndRow);
        range.RangeWidth = vb::Single((double(lastCol.Left) - firstCol.Left) / z + lastCol.Width);
        range.RangeHeight = vb::Single((double(lastRow.Top) - firstRow.Top) / z + lastRow.Height);
        const double colRight = double(lastCol.Width) * z + lastCol.Left;
        const double rowBottom = double(lastRow.Height) * z + lastRow.Top;
        if (!range.BottomLineLocked() && range.EndRow < g.m_rows) {
            const int y = pxY(rowOf(g.RowList, range.EndRow + 1).Top);
            m_dc.MoveTo(pxX(firstCol.Left), y);
            m_dc.LineTo(px(colRight * m_ppx), y);
        }
        if (!range.RightLineLocked() && range.EndCol < g.m_cols) {
            const int x = pxX(colOf(g.ColList, range.EndCol + 1).Left);
            m_dc.MoveTo(x, pxY(firstRow.Top));
            m_dc.LineTo(x, px(rowBottom * m_ppy));
        }
        if (range.BackColor() != white)
            m_dc.FillRect({px(range.LineWidthL / 2.0 * z + double(firstCol.Left) * m_ppx),
                           px(range.LineWidthT / 2.0 * z + double(firstRow.Top) * m_ppy),
                           px(colRight * m_ppx - range.LineWidthR / 2.0 * z),
                           px(rowBottom * m_ppy - range.LineWidthB / 2.0 * z)},
                          gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(range.BackColor())});
        if (!range.Text().isEmpty())
            paintBodyText(range, range.RangeHeight, firstCol, lastCol, firstRow);
    }
}

// The lines of a body cell's or range's text, one under another, placed down by the vertical part of its
// alignment and kept 1 mm plus half the side line inside the block.
void PagePainter::paintBodyText(CellBase &item, vb::Single height, const Col &leftCol, const Col &rightCol,
                                const Row &topRow)
{
    const double z = m_zoom;
    const vb::Single reported = setFont(item.FontName(), double(vb::Single(item.FontSize() * m_zoom)), item.FontBold(),
                                        item.FontItalic(), item.FontUnderline(), item.FontStrikethru());
    const vb::Long n = lineCount(item);
    const vb::Single lineH = vb::Single(double(reported) * 20 * m_ppy);
    const vb::Long alignment = item.AlignMent();
    vb::Single off = 0;
    if (alignment <= 34)
        off = vb::Single(double(m_ppy) * textOffsetTwips * z);
    else if (alignment <= 38)
        off = vb::Single((double(height) * m_ppy * z - double(lineH) * n) / 2);
    else
        off = vb::Single((double(height) * m_ppy - item.LineWidthB / 2.0 - double(m_ppy) * textOffsetTwips) * z -
                         double(lineH) * n);
    const int left = px(item.LineWidthL / 2.0 * z + double(leftCol.Left) * m_ppx + z * m_ppx * textInsetTwips);
    const int right = px((double(rightCol.Width) * z + rightCol.Left) * m_ppx - item.LineWidthR / 2.0 * z -
                         z * m_ppy * textInsetTwips);
    vb::Single y = vb::Single(double(topRow.Top) * m_ppy + off + item.LineWidthT / 2.0);
    m_dc.setTextColor(item.ForeColor());
    for (const std::shared_ptr<nText> &line : *item.nTexts()) {
        drawText(line->Text, {left, px(y), right, px(double(y) + lineH)}, textFlags(item.AlignMent()));
        y = vb::Single(double(y) + lineH);
    }
}

void PagePainter::paintDrawingObjects()
{
    QGrid2 &g = m_grid;
    const vb::Single z = m_zoom;
    for (const auto &line : object(g.LLines))
        g.DrawLineObject(m_dc, object(line), z, m_ppx, m_ppy);
    for (const auto &circle : object(g.CCircles))
        g.DrawCircleObject(m_dc, object(circle), z, m_ppx, m_ppy);
    for (const auto &triangle : object(g.TTriangles))
        g.DrawTriObject(m_dc, object(triangle), z, m_ppx, m_ppy);
    for (const auto &rectangle : object(g.RRectangles))
        g.DrawRectObject(m_dc, object(rectangle), z, m_ppx, m_ppy);
    g.Shape1->hide();
    for (const auto &text : object(g.TextPots))
        g.DrawTextObject(0, m_dc, object(text), z, m_ppx, m_ppy, nullptr);
}

// "-n-" centred in a box 48 mm wide at the page's right edge, 18 mm to 12 mm above its bottom edge.
void PagePainter::paintPageNumber()
{
    const QGrid2 &g = m_grid;
    const double z = m_zoom;
    const gdi::Rect box{px((double(g.m_pageWidth) - pageNumberBoxWidth) * z * m_ppx),
                        px((double(g.m_pageHeight) - pageNumberTop) * z * m_ppy),
                        px(z * g.m_pageWidth * m_ppx),
                        px((double(g.m_pageHeight) - pageNumberBottom) * z * m_ppy)};
    if (!g.PrintPage || !(g.m_pageWidth > pageNumberBoxWidth) || !(g.m_pageHeight > pageNumberBottom))
        return;
    m_dc.setTextColor(0);
    m_font.setName(u"宋体"_s);
    m_font.setSize(double(vb::Single(m_zoom * 11)));
    m_dc.setFont(gdi::Font{m_font.Name(), m_font.Size(), m_font.Bold(), m_font.Italic(), m_font.Underline(),
                           m_font.Strikethrough()});
    drawText(u"-"_s + QString::number(g.TablePage) + u"-"_s, box, lineFlags);
}

} // namespace lattix
