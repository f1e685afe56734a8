#pragma once

// What one grid page may hold: the one table of bounds that the property setters check and the table-file
// reader checks before it allocates anything.
#include "platform/vb/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lattix::bounds {

// A page side, and with it the largest row height and column width: 600 mm.
constexpr double maxPageSideTwips = 34020;
constexpr double maxRowHeightTwips = maxPageSideTwips;
constexpr double maxColWidthTwips = maxPageSideTwips;
// A character no taller than a page side (34020 twips are 1701 points).
constexpr double maxFontPoints = maxPageSideTwips / 20;
// A place on the page (the photo's corner, a drawing object's points, corner and size): on the page, or off
// it by no more than a page side either way, so every one turns into a widget pixel.
constexpr double maxPageOffsetTwips = maxPageSideTwips;
constexpr bool isPagePlace(double twips) { return twips >= -maxPageOffsetTwips && twips <= maxPageOffsetTwips; }
// A pen, and a photo at its natural size, no wider than a page side at the screen's 15 twips a pixel.
constexpr qint32 maxPenWidthPixels = 2268;
constexpr qint32 maxPhotoSidePixels = 2268;

// The largest zoom of any page, however small: a place off the page by a page side, and the photo, stay
// widget pixels at it (a page of a millionth of a twip would otherwise take any zoom).
constexpr double maxZoom = 10;

// Whether a page of these sides shows at the zoom within maxPageSideTwips, at no more than maxZoom.
inline bool zoomFits(double zoom, double pageWidthTwips, double pageHeightTwips)
{
    return zoom <= maxZoom && zoom * pageWidthTwips <= maxPageSideTwips && zoom * pageHeightTwips <= maxPageSideTwips;
}

// The largest zoom at which a page of these sides fits (zoomFits), cut down to two decimals.
inline double largestZoom(double pageWidthTwips, double pageHeightTwips)
{
    const double largest =
        std::min({maxZoom, maxPageSideTwips / pageWidthTwips, maxPageSideTwips / pageHeightTwips});
    return std::floor(largest * 100) / 100;
}

// The most rows, and the most columns, of one region: one a twip down or across the largest page. Each row
// and column is an object of its own, made even while the other count is 0.
constexpr qint64 maxRegionLines = 34020;

// The most cells of one region: 100,000 cells would each be under 2 mm square on the largest page. Every cell
// is an object of its own, so this bounds what a count setter or a table file may make.
constexpr qint64 maxRegionCells = 100000;

// A region of rows x cols cells: neither count negative nor above maxRegionLines, and no more than
// maxRegionCells cells (so every cell key, the last being rows x cols, is a Long).
constexpr bool countsFit(qint64 rows, qint64 cols)
{
    return rows >= 0 && cols >= 0 && rows <= maxRegionLines && cols <= maxRegionLines
           && rows * cols <= maxRegionCells;
}

} // namespace lattix::bounds
