#include "grid/view/pagepainter.h"

#include "controls/background/sheetgeometry.h"
#include "grid/model/gridpage.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/pagelayout.h"
#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"
#include "platform/gdi/stdfont.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Long white = 0xFFFFFF;
constexpr int lineFlags = 37;                      // single line, centred both ways
constexpr double textInsetTwips = 56.7;            // 1 mm inside a cell's side
constexpr double textOffsetTwips = 30;             // from a cell's top or bottom edge
constexpr vb::Single pageNumberBoxWidth = 2721.6f; // 48 mm
constexpr vb::Single pageNumberTop = 1020.6f;      // 18 mm above the page's bottom edge
constexpr vb::Single pageNumberBottom = 680.4f;    // 12 mm
constexpr double footSlackTwips = 333;
constexpr double printTitleBoxTwips = 567; // 10 mm, whatever the title line's height

// Stored alignments are drawing flags; whatever else a stored value holds, "&" stays a plain character.
int textFlags(vb::Long alignment)
{
    return int(alignment) & ~gdi::TextFlag::ShowPrefix;
}

// The row or column a number names; a missing one is run-time error 91, as the original's Nothing is.
const Row &rowOf(const std::shared_ptr<Rows> &rows, vb::Long number)
{
    return object(object(rows).Item(number));
}
const Col &colOf(const std::shared_ptr<Cols> &cols, vb::Long number)
{
    return object(object(cols).Item(number));
}

vb::Long lineCount(const CellBase &item)
{
    const vb::Long count = item.lineCount();
    return count > 0 ? count : 1;
}

} // namespace

// The values that tell the sub-title band from the foot band.
struct PagePainter::BandValues
{
    const Cells &cells;
    const MergedRanges &ranges;
    const std::vector<vb::Single> &colLeft;
    const std::vector<vb::Single> &rowTop;
    vb::Single rowHeight; // unzoomed
    vb::Single colWidth;  // display twips
    vb::Long shadeColor;
    bool shade;
    bool foot;
};

// A cell or merged range of the main body: its first and last column, its display edges, its last row and
// column.
struct PagePainter::Block
{
    const CellBase *item;
    vb::Single height; // the text's block height, unzoomed
    const Col *firstCol, *lastCol;
    vb::Single left, top; // display twips
    double right, bottom;
    vb::Long endRow, endCol;
    double fillInset; // of the line widths: a cell's fill keeps clear of them whole, a range's of half at the zoom
    vb::Single width;  // a range's unzoomed width
};

// Where the lines of a main-body text go: between left and right, the first from y down, lineH apart.
struct PagePainter::TextPlacement
{
    int left, right;
    vb::Single y;
    vb::Single lineH;
};

// A band item's strip: one line of its font high, centred in its row (a range: from its first row's strip to
// its last row's), as wide as its columns.
struct PagePainter::Strip
{
    int left, top, right, bottom;
    vb::Single lineH;
};

PagePainter::PagePainter(const GridPage &page, const PageLayout &layout, gdi::DrawingContext &target,
                         const PaintOptions &options)
    : m_page(page), m_layout(layout), m_dc(target), m_options(options),
      m_font(std::make_unique<gdi::StdFont>()), m_zoom(options.factor), m_ppx(options.pixelsPerTwipX),
      m_ppy(options.pixelsPerTwipY)
{
    if (m_options.visible.width() <= 0 || m_options.visible.height() <= 0)
        m_options.visible = {0, 0, px(m_options.surfaceWidthTwips * m_ppx),
                             px(m_options.surfaceHeightTwips * m_ppy)};
}

PagePainter::~PagePainter() = default;

// A device coordinate as GDI takes it: a Long, so a value beyond that range is run-time error 6.
int PagePainter::px(double pixels) const
{
    return vb::cLng(pixels);
}

// A pen as wide as the page's line width at the factor and the target's multiplier; 0 draws one pixel.
int PagePainter::penWidth(vb::Long lineWidth) const
{
    return px(double(m_zoom) * lineWidth * m_options.penMultiplier);
}

int PagePainter::pxX(double displayTwips) const
{
    return px(displayTwips * m_ppx);
}

int PagePainter::pxY(double displayTwips) const
{
    return px(displayTwips * m_ppy);
}

bool PagePainter::seen(const gdi::Rect &rect) const
{
    if (m_options.printout) return true;
    const gdi::Rect &v = m_options.visible;
    return rect.left <= v.right && rect.right >= v.left && rect.top <= v.bottom && rect.bottom >= v.top;
}

void PagePainter::paint()
{
    const ui::BusyPointer busy;
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;
    if (m_options.drawSheet) paintSheet();
    paintLines();

    const bool printout = m_options.printout;
    m_dc.setTextColor(g.m_subTitleColor);
    if (printout || (g.m_subRowHeight > 0 && object(g.SubCells).Count() >= 1))
        paintBand(bandValues(Region::SubTitle));

    paintBody();

    m_dc.setTextColor(g.m_footColor);
    if (printout || (m_options.surfaceHeightTwips + footSlackTwips > l.BodyBottom && g.m_footRowHeight != 0 &&
                     object(g.FootCells).Count() >= 1))
        paintBand(bandValues(Region::Foot));

    drawDrawingObjects(m_dc, g, {m_zoom, m_ppx, m_ppy});
    paintPageNumber();
}

// The sheet: the page's colour over the whole surface, then the empty sheet with its border and shadow.
void PagePainter::paintSheet()
{
    m_dc.FillRect({0, 0, px(m_options.surfaceWidthTwips * m_ppx), px(m_options.surfaceHeightTwips * m_ppy)},
                  gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(m_page.m_backColor)});
    tapestra::drawSheet(
        m_dc, Back::sheetRects(m_options.surfaceWidthTwips, m_options.surfaceHeightTwips, m_ppx, m_ppy),
        {gdi::Color(m_page.m_borderColor), gdi::Color(m_page.m_backColorBk),
         gdi::Color(m_page.m_shadeColor)});
}

// The size given is the font's own, unzoomed: the painter's zoom applies here, as the target realises it.
vb::Single PagePainter::setFont(const QString &name, double points, bool bold, bool italic, bool underline,
                                bool strikethrough)
{
    // A printout's font is the size times the zoom, realised by its own device at its resolution.
    const double zoomed = double(vb::Single(points * m_zoom));
    m_font->setName(name);
    m_font->setSize(m_options.printout ? zoomed : realisedSize(points));
    m_font->setBold(bold);
    m_font->setItalic(italic);
    m_font->setUnderline(underline);
    m_font->setStrikethrough(strikethrough);
    const double selected = m_options.printout ? zoomed : m_font->Size();
    m_dc.setFont(gdi::Font{m_font->Name(), selected, m_font->Bold(), m_font->Italic(), m_font->Underline(),
                           m_font->Strikethrough()});
    return vb::Single(realisedSize(points));
}

// The size a font of these points takes on the target at the zoom: the screen's for the screen, the device's for a
// printout.
double PagePainter::realisedSize(double points) const
{
    if (m_options.printout)
        return gdi::realisedPointSize(double(vb::Single(points * m_zoom)), m_dc.dpi());
    return gdi::zoomedPointSize(points, m_zoom);
}

void PagePainter::drawText(const QString &text, gdi::Rect rect, int flags)
{
    m_dc.DrawText(text, rect, flags);
}

// The highway line and the title across the main body's width.
void PagePainter::paintLines()
{
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;
    const double z = m_zoom;
    if (m_options.printout) {
        const double bandTop = double(g.m_offsetT) - double(g.m_subRowHeight) * g.m_subRows;
        const int left = px(double(g.m_offsetL) * m_ppx * z);
        const int right = px(left + (double(l.BodyRight) - l.BodyLeft) * m_ppx);
        const int titleTop = px((bandTop - g.m_titleHeight) * m_ppy * z);
        paintLine(g.m_highWayTitle, g.m_highWayFont, g.m_highWayColor,
                  {left, px((bandTop - (double(g.m_highWayHeight) + g.m_titleHeight)) * m_ppy * z), right,
                   titleTop});
        paintLine(g.m_title, g.m_titleFont, g.m_titleColor,
                  {left, titleTop, right, px(titleTop + printTitleBoxTwips * m_ppy * z)});
        return;
    }
    const int left = px(vb::Single(double(l.BodyLeft) * m_ppx));
    const int right = px(vb::Single(double(l.BodyRight) * m_ppx));
    const auto pixelY = [&](double displayTwips) { return px(vb::Single(displayTwips * m_ppy)); };
    if (g.m_highWayHeight > 0)
        paintLine(g.m_highWayTitle, g.m_highWayFont, g.m_highWayColor,
                  {left, pixelY(l.SubTop - (double(g.m_titleHeight) + g.m_highWayHeight) * z), right,
                   pixelY(l.SubTop - double(g.m_titleHeight) * z)});
    if (g.m_titleHeight > 0)
        paintLine(g.m_title, g.m_titleFont, g.m_titleColor,
                  {left, pixelY(l.SubTop - double(g.m_titleHeight) * z), right, pixelY(l.SubTop)});
}

// One line, centred both ways in its box.
void PagePainter::paintLine(const QString &text, const gdi::Font &font, vb::Long color, const gdi::Rect &box)
{
    setFont(font.name, font.size, font.bold, font.italic, font.underline,
            font.strikethrough);
    m_dc.setTextColor(color);
    drawText(text, box, lineFlags);
}

// The outer border goes round the main body over the cells' fills, which are inset from it.
void PagePainter::paintBorder()
{
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;
    const gdi::SelectedPen pen(m_dc, gdi::Pen{gdi::PenStyle::Solid, penWidth(g.m_borderLineWidth),
                                              gdi::Color(g.m_gridColor)});
    if (g.m_rows <= 0 || g.m_cols <= 0) return;
    const int left = px(vb::Single(double(l.BodyLeft) * m_ppx));
    const int top = px(vb::Single(double(l.BodyTop) * m_ppy));
    const int right = px(vb::Single(double(l.BodyRight) * m_ppx));
    const int bottom = px(vb::Single(double(l.BodyBottom) * m_ppy));
    m_dc.MoveTo(left, top);
    m_dc.LineTo(right, top);
    m_dc.LineTo(right, bottom);
    m_dc.LineTo(left, bottom);
    m_dc.LineTo(left, top);
}

PagePainter::BandValues PagePainter::bandValues(Region region) const
{
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;
    if (region == Region::Foot)
        return {object(g.FootCells), object(g.FootRanges), l.footColLeft, l.footRowTop, g.m_footRowHeight,
                l.FootColWidth, g.m_footShadeColor, g.PrintFootShade, true};
    return {object(g.SubCells), object(g.SubRanges), l.subColLeft, l.subRowTop, g.m_subRowHeight,
            l.SubColWidth, g.m_subShadeColor, g.PrintSubShade, false};
}

PagePainter::Strip PagePainter::bandStrip(const BandValues &band, const CellBase &item) const
{
    const double rowPixels = double(band.rowHeight) * m_ppy * m_zoom;
    const auto position = [](const std::vector<vb::Single> &positions, vb::Long number) {
        if (number < 1 || size_t(number) > positions.size())
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet, u"Lattix"_s);
        return positions[size_t(number) - 1];
    };
    const bool printout = m_options.printout;
    const vb::Single th = vb::Single(double(item.FontSize()) * 20 * m_ppy * m_zoom);
    if (const auto *cell = dynamic_cast<const Cell *>(&item)) {
        const vb::Single colLeft = position(band.colLeft, cell->Col);
        const vb::Single rowTop = position(band.rowTop, cell->Row);
        const int left = px(double(colLeft) * m_ppx);
        const int top = px((rowPixels - th) / 2 + double(m_ppy) * rowTop);
        const int right = band.foot && !printout ? px((double(colLeft) + band.colWidth) * m_ppx)
                                                 : px(double(band.colWidth) * m_ppx + left);
        // A printout's lines are as tall as the font the device really uses.
        const vb::Single lineH =
            printout ? vb::Single(realisedSize(item.FontSize()) * 20 * m_ppy) : th;
        return {left, top, right, px(double(th) + top), lineH};
    }
    const auto &range = static_cast<const MergedRange &>(item);
    if (printout) { // one line centred over all of the range's rows, as wide as its columns
        const int left = px(double(position(band.colLeft, range.BeginCol)) * m_ppx);
        const int top = px(double(m_ppy) * position(band.rowTop, range.BeginRow) +
                           (rowPixels * (double(range.EndRow) - range.BeginRow + 1) - th) / 2);
        return {left, top, px(left + double(band.colWidth) * (double(range.EndCol) - range.BeginCol + 1) * m_ppx),
                px(double(top) + th), th};
    }
    return {px(double(position(band.colLeft, range.BeginCol)) * m_ppx),
            px((rowPixels - th) / 2 + double(m_ppy) * position(band.rowTop, range.BeginRow)),
            px((double(position(band.colLeft, range.EndCol)) + band.colWidth) * m_ppx),
            px((rowPixels + th) / 2 + double(m_ppy) * position(band.rowTop, range.EndRow)), th};
}

// A band cell's lines stacked one under another, the block centred in its row; a range's whole text in one
// call in its strip. Calls back for each line's text and rectangle.
template<typename Draw>
void PagePainter::forBandLines(const BandValues &band, const CellBase &item, const Strip &strip, Draw draw) const
{
    if (const auto *cell = dynamic_cast<const Cell *>(&item)) {
        const double rowPixels = double(band.rowHeight) * m_ppy * m_zoom;
        vb::Single y = vb::Single((rowPixels - double(strip.lineH) * lineCount(item)) / 2 +
                                  double(m_ppy) * band.rowTop[size_t(cell->Row) - 1]);
        item.forEachLine([&](const QString &line) {
            draw(line, gdi::Rect{strip.left, px(y), strip.right, px(double(y) + strip.lineH)});
            y = vb::Single(double(y) + strip.lineH);
        });
    } else {
        draw(item.Text(), gdi::Rect{strip.left, strip.top, strip.right, strip.bottom});
    }
}

void PagePainter::paintBandText(const BandValues &band, const CellBase &item, const Strip &strip, vb::Long color)
{
    setFont(item.FontName(), item.FontSize(), item.FontBold(), item.FontItalic(),
            item.FontUnderline(), item.FontStrikethru());
    m_dc.setTextColor(color);
    forBandLines(band, item, strip,
                 [&](const QString &text, const gdi::Rect &rect) { drawText(text, rect, textFlags(item.AlignMent())); });
}

gdi::Rect PagePainter::bandExtent(const BandValues &band, const CellBase &item) const
{
    const Strip strip = bandStrip(band, item);
    gdi::Rect extent{strip.left - 1, strip.top - 1, strip.right + 1, strip.bottom + 1};
    if (!item.Text().isEmpty())
        forBandLines(band, item, strip,
                     [&](const QString &, const gdi::Rect &rect) { extent = extent.united(rect); });
    return extent;
}

// A band's cells and ranges are one-line strips centred in their rows: shading first, then the text.
void PagePainter::paintBand(const BandValues &band)
{
    const gdi::SelectedBrush brush(m_dc, gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(band.shadeColor)});
    const gdi::SelectedPen pen(m_dc, gdi::Pen{gdi::PenStyle::Solid, 1, white});
    const auto paintItem = [&](const CellBase &item) {
        const Strip strip = bandStrip(band, item);
        if (band.shade) m_dc.Rectangle(strip.left - 1, strip.top - 1, strip.right + 1, strip.bottom + 1);
        if (!item.Text().isEmpty()) paintBandText(band, item, strip, item.ForeColor());
    };
    for (const std::shared_ptr<Cell> &cellPointer : band.cells) {
        const Cell &cell = object(cellPointer);
        if (cell.MergedRangeID == 0) paintItem(cell);
    }
    for (const std::shared_ptr<MergedRange> &rangePointer : band.ranges) {
        const MergedRange &range = object(rangePointer);
        if (m_options.rangeSizes)
            m_options.rangeSizes->push_back(
                {rangePointer,
                 vb::Single(double(band.colWidth) * (double(range.EndCol) - range.BeginCol + 1)),
                 vb::Single(double(band.rowHeight) * (double(range.EndRow) - range.BeginRow + 1))});
        paintItem(range);
    }
}

PagePainter::Block PagePainter::blockOf(const CellBase &item) const
{
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;
    const double z = m_zoom;
    if (const auto *cell = dynamic_cast<const Cell *>(&item)) {
        const Col &col = colOf(g.ColList, cell->Col);
        const Row &row = rowOf(g.RowList, cell->Row);
        const vb::Single left = l.bodyColLeft(cell->Col);
        const vb::Single top = l.bodyRowTop(cell->Row);
        return {cell, row.Height, &col, &col, left, top, double(col.Width) * z + left,
                double(row.Height) * z + top, cell->Row, cell->Col, m_options.printout ? z : 1.0, 0};
    }
    const auto &range = static_cast<const MergedRange &>(item);
    const Col &firstCol = colOf(g.ColList, range.BeginCol);
    const Col &lastCol = colOf(g.ColList, range.EndCol);
    const Row &lastRow = rowOf(g.RowList, range.EndRow);
    rowOf(g.RowList, range.BeginRow); // its first row must be there too
    const vb::Single left = l.bodyColLeft(range.BeginCol);
    const vb::Single top = l.bodyRowTop(range.BeginRow);
    const vb::Single lastLeft = l.bodyColLeft(range.EndCol);
    const vb::Single lastTop = l.bodyRowTop(range.EndRow);
    const vb::Single height = vb::Single((double(lastTop) - top) / z + lastRow.Height);
    return {&range, height, &firstCol, &lastCol, left, top, double(lastCol.Width) * z + lastLeft,
            double(lastRow.Height) * z + lastTop, range.EndRow, range.EndCol, z / 2.0,
            vb::Single((double(lastLeft) - left) / z + lastCol.Width)};
}

gdi::Rect PagePainter::blockRect(const Block &b) const
{
    return {pxX(b.left), pxY(b.top), px(b.right * m_ppx), px(b.bottom * m_ppy)};
}

// The block and, when it has text, its text's lines, which may run out of the block at the top or bottom.
gdi::Rect PagePainter::blockExtent(const Block &b) const
{
    gdi::Rect extent = blockRect(b);
    if (b.item->Text().isEmpty()) return extent;
    const TextPlacement text = placeBodyText(b);
    vb::Single y = text.y;
    for (vb::Long i = 0; i < b.item->lineCount(); ++i) {
        extent = extent.united({text.left, px(y), text.right, px(double(y) + text.lineH)});
        y = vb::Single(double(y) + text.lineH);
    }
    return extent;
}

// The main body in three passes over the cells outside merged ranges and then the ranges: the fills, the
// outer border and every cell's or range's bottom and right lines, the texts.
void PagePainter::paintBody()
{
    const GridPage &g = m_page;
    const PageLayout &l = m_layout;

    // Only the blocks in sight are kept: a long page has tens of thousands.
    std::vector<Block> blocks;
    const auto keepInSight = [&](const Block &b) {
        if (seen(blockRect(b)) || seen(blockExtent(b))) blocks.push_back(b);
    };
    for (const std::shared_ptr<Cell> &cellPointer : object(g.Cells)) {
        const Cell &cell = object(cellPointer);
        if (cell.MergedRangeID == 0) keepInSight(blockOf(cell));
    }
    for (const std::shared_ptr<MergedRange> &rangePointer : object(g.MergedRanges)) {
        const Block b = blockOf(object(rangePointer));
        if (m_options.rangeSizes) m_options.rangeSizes->push_back({rangePointer, b.width, b.height});
        keepInSight(b);
    }

    for (const Block &b : blocks) {
        const CellBase &item = *b.item;
        if (item.BackColor() == white) continue;
        const double inset = b.fillInset;
        m_dc.FillRect({px(item.LineWidthL * inset + double(b.left) * m_ppx),
                       px(item.LineWidthT * inset + double(b.top) * m_ppy),
                       px(b.right * m_ppx - item.LineWidthR * inset),
                       px(b.bottom * m_ppy - item.LineWidthB * inset)},
                      gdi::Brush{gdi::BrushStyle::Solid, gdi::Color(item.BackColor())});
    }

    paintBorder();
    {
        const gdi::SelectedPen pen(
            m_dc, gdi::Pen{gdi::PenStyle::Solid, penWidth(g.m_insideLineWidth), gdi::Color(g.m_gridColor)});
        for (const Block &b : blocks) {
            if (!b.item->BottomLineLocked() && b.endRow < g.m_rows) {
                const int y = pxY(l.bodyRowTop(b.endRow + 1));
                m_dc.MoveTo(pxX(b.left), y);
                m_dc.LineTo(px(b.right * m_ppx), y);
            }
            if (!b.item->RightLineLocked() && b.endCol < g.m_cols) {
                const int x = pxX(l.bodyColLeft(b.endCol + 1));
                m_dc.MoveTo(x, pxY(b.top));
                m_dc.LineTo(x, px(b.bottom * m_ppy));
            }
        }
    }

    for (const Block &b : blocks) {
        if (!b.item->Text().isEmpty()) paintBodyText(b, b.item->ForeColor());
    }
}

// A body text's lines, one under another, placed down by the vertical part of its alignment and kept 1 mm
// plus half the side line inside the block. The line height follows the size the font object reports.
PagePainter::TextPlacement PagePainter::placeBodyText(const Block &b) const
{
    const CellBase &item = *b.item;
    const double z = m_zoom;
    const vb::Single reported = vb::Single(realisedSize(item.FontSize()));
    const vb::Long n = lineCount(item);
    const vb::Single lineH = vb::Single(double(reported) * 20 * m_ppy);
    const vb::Long alignment = item.AlignMent();
    vb::Single off = 0;
    if (alignment <= 34)
        off = vb::Single(double(m_ppy) * textOffsetTwips * z);
    else if (alignment <= 38)
        off = vb::Single((double(b.height) * m_ppy * z - double(lineH) * n) / 2);
    else
        off = vb::Single((double(b.height) * m_ppy - item.LineWidthB / 2.0 - double(m_ppy) * textOffsetTwips) *
                             z -
                         double(lineH) * n);
    const vb::Single leftColLeft = m_layout.bodyColLeft(b.firstCol->Col);
    const vb::Single rightColLeft = m_layout.bodyColLeft(b.lastCol->Col);
    const int left = px(item.LineWidthL / 2.0 * z + double(leftColLeft) * m_ppx + z * m_ppx * textInsetTwips);
    const int right = px((double(b.lastCol->Width) * z + rightColLeft) * m_ppx - item.LineWidthR / 2.0 * z -
                         z * m_ppy * textInsetTwips);
    return {left, right, vb::Single(double(b.top) * m_ppy + off + item.LineWidthT / 2.0), lineH};
}

void PagePainter::paintBodyText(const Block &b, vb::Long color)
{
    const CellBase &item = *b.item;
    setFont(item.FontName(), item.FontSize(), item.FontBold(), item.FontItalic(),
            item.FontUnderline(), item.FontStrikethru());
    const TextPlacement text = placeBodyText(b);
    vb::Single y = text.y;
    m_dc.setTextColor(color);
    item.forEachLine([&](const QString &line) {
        drawText(line, {text.left, px(y), text.right, px(double(y) + text.lineH)}, textFlags(item.AlignMent()));
        y = vb::Single(double(y) + text.lineH);
    });
}

void PagePainter::paintText(Region region, const CellBase &item, vb::Long color)
{
    if (region == Region::Body) {
        paintBodyText(blockOf(item), color);
        return;
    }
    const BandValues band = bandValues(region);
    paintBandText(band, item, bandStrip(band, item), color);
}

gdi::Rect PagePainter::extent(Region region, const CellBase &item)
{
    if (region == Region::Body) return blockExtent(blockOf(item));
    return bandExtent(bandValues(region), item);
}

// "-n-" centred in a box 48 mm wide at the page's right edge, 18 mm to 12 mm above its bottom edge.
void PagePainter::paintPageNumber()
{
    const GridPage &g = m_page;
    const double z = m_zoom;
    const gdi::Rect box{px((double(g.m_pageWidth) - pageNumberBoxWidth) * z * m_ppx),
                        px((double(g.m_pageHeight) - pageNumberTop) * z * m_ppy),
                        px(z * g.m_pageWidth * m_ppx),
                        px((double(g.m_pageHeight) - pageNumberBottom) * z * m_ppy)};
    const bool fits = m_options.printout
        ? g.m_pageWidth >= pageNumberBoxWidth && g.m_pageHeight >= pageNumberBottom
        : g.m_pageWidth > pageNumberBoxWidth && g.m_pageHeight > pageNumberBottom;
    if (!g.PrintPage || !fits) return;
    m_dc.setTextColor(0);
    setFont(u"宋体"_s, 11, m_font->Bold(), m_font->Italic(), m_font->Underline(),
            m_font->Strikethrough());
    drawText(u"-"_s + QString::number(g.TablePage) + u"-"_s, box, lineFlags);
}

} // namespace lattix
