/*
 * Turns a page's margins, row heights, column widths and band settings into zoomed positions,
 * returned as a value while the page stays unchanged. The body is placed first, because the
 * sub-title band and the lines above it are measured upwards from its top and the foot band
 * downwards from its bottom. One helper fills the row and column positions of either band, and the
 * lookup by 1-based number reads the finished lists.
 */
#include "grid/view/pagelayout.h"

#include "grid/model/gridpage.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

vb::Single single(double value)
{
    return vb::Single(value);
}

// Run-time error 91: a row or column that the count promises is not in its list.
template <typename T> const T &present(const std::shared_ptr<T> &item)
{
    if (!item) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet, u"Lattix"_s);
    return *item;
}

// A band's columns share the body's width equally; its rows all have the band's row height.
void layOutBand(const Rows &rowList, const Cols &colList, vb::Long rows, vb::Long cols, vb::Single rowHeight,
                vb::Single top, vb::Single left, vb::Single colWidth, vb::Single zoom,
                std::vector<vb::Single> &rowTop, std::vector<vb::Single> &colLeft)
{
    for (vb::Long i = 1; i <= cols; ++i) {
        // The column's own width plays no part here; the lookup is made so that a missing column
        // fails.
        present(colList.Item(i));
        // colWidth already includes the zoom, while rowHeight below does not: left 100 and
        // colWidth 50 put column 3 at 200.
        colLeft.push_back(single(double(colWidth) * (i - 1) + left));
    }
    for (vb::Long i = 1; i <= rows; ++i) {
        present(rowList.Item(i));
        rowTop.push_back(single(double(rowHeight) * (i - 1) * zoom + top));
    }
}

} // namespace

vb::Single PageLayout::at(const std::vector<vb::Single> &positions, vb::Long number)
{
    // Zero has to fail the first test, since it would pass the second and index before the first
    // element.
    if (number < 1 || size_t(number) > positions.size())
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet, u"Lattix"_s);
    return positions[size_t(number) - 1];
}

PageLayout layOut(const GridPage &page, vb::Single zoom)
{
    PageLayout l;
    l.zoom = zoom;

    // Main body, columns then rows, from the top-left margin.
    vb::Single x = single(double(page.m_offsetL) * zoom);
    // Without columns BodyLeft stays 0 instead of the margin, and both bands inherit that.
    if (page.m_cols != 0) l.BodyLeft = x;
    for (vb::Long c = 1; c <= page.m_cols; ++c) {
        l.colLeft.push_back(x);
        x = single(double(x) + double(present(page.ColList->Item(c)).Width) * zoom);
    }
    // The guard keeps back() off an empty list. Margin 100 with widths 50 and 70 at zoom 2 gives
    // lefts 200 and 300 and a right edge of 440.
    if (page.m_cols > 0)
        l.BodyRight =
            single(double(l.colLeft.back()) + double(present(page.ColList->Item(page.m_cols)).Width) * zoom);

    vb::Single y = single(double(page.m_offsetT) * zoom);
    if (page.m_rows != 0) l.BodyTop = y;
    for (vb::Long r = 1; r <= page.m_rows; ++r) {
        l.rowTop.push_back(y);
        y = single(double(y) + double(present(page.RowList->Item(r)).Height) * zoom);
    }
    if (page.m_rows > 0)
        l.BodyBottom =
            single(double(l.rowTop.back()) + double(present(page.RowList->Item(page.m_rows)).Height) * zoom);

    // Sub-title band, directly above the body.
    l.SubLeft = l.BodyLeft;
    l.SubRight = l.BodyRight;
    l.SubBottom = l.BodyTop;
    // If either count is zero the band has no height. BodyTop 1000 with three rows of 100 at zoom
    // 2 gives 400.
    l.SubTop = page.m_subRows != 0 && page.m_subCols != 0
                   ? single(double(l.BodyTop) - double(page.m_subRowHeight) * page.m_subRows * zoom)
                   : l.BodyTop;
    l.SubColWidth = page.m_subCols >= 1 ? single((double(l.BodyRight) - l.BodyLeft) / page.m_subCols) : 0;
    layOutBand(*page.SubRowList, *page.SubColList, page.m_subRows, page.m_subCols, page.m_subRowHeight,
               l.SubTop, l.SubLeft, l.SubColWidth, zoom, l.subRowTop, l.subColLeft);

    // Title and highway lines, stacked upwards from the band whatever their texts.
    l.TitleTop = single(double(l.SubTop) - double(page.m_titleHeight) * zoom);
    l.HighWayTop = single(double(l.TitleTop) - double(page.m_highWayHeight) * zoom);

    // Foot band, directly below the body.
    l.FootLeft = l.BodyLeft;
    l.FootRight = l.BodyRight;
    l.FootTop = l.BodyBottom;
    l.FootBottom = page.m_footRows != 0 && page.m_footCols != 0
                       ? single(double(page.m_footRowHeight) * page.m_footRows * zoom + l.BodyBottom)
                       : l.BodyBottom;
    l.FootColWidth = page.m_footCols != 0 ? single((double(l.BodyRight) - l.BodyLeft) / page.m_footCols) : 0;
    // Rows and columns are listed independently, so a band without columns still gets its row
    // tops.
    layOutBand(*page.FootRowList, *page.FootColList, page.m_footRows, page.m_footCols, page.m_footRowHeight,
               l.FootTop, l.FootLeft, l.FootColWidth, zoom, l.footRowTop, l.footColLeft);
    return l;
}

} // namespace lattix
