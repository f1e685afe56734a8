#pragma once

#include "platform/gdi/rect.h"
#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <memory>
#include <vector>

namespace gdi {
class DrawingContext;
class StdFont;
} // namespace gdi

namespace lattix {

class CellBase;
struct Col;
struct GridPage;
class MergedRange;
struct PageLayout;
struct Row;

struct RangeSize
{
    std::shared_ptr<MergedRange> range;
    vb::Single width = 0;
    vb::Single height = 0;
};

// How a page is drawn on one target: the device scale, the factor sizes are drawn at, and the target's
// surface.
struct PaintOptions
{
    vb::Single pixelsPerTwipX = 0; // device pixels per display twip
    vb::Single pixelsPerTwipY = 0;
    vb::Single factor = 1; // the zoom of pens, fonts and insets (the screen's ZoomFactor)
    // The target's surface in display twips: the sheet is laid down over it, and the foot band is drawn
    // only when it begins less than 333 twips below the surface's bottom.
    double surfaceWidthTwips = 0;
    double surfaceHeightTwips = 0;
    bool drawSheet = true; // false when the target's own sheet is already laid down (the page surface)
    // The part of the surface that is seen, in device pixels; a main-body cell or range wholly outside it is
    // not drawn (the bands' few strips always are). Empty: the whole surface.
    gdi::Rect visible{};
    // When given, the painter lists here the size of every merged range of the regions it draws, seen or
    // not: page twips in the body, the band's display column width in the bands.
    std::vector<RangeSize> *rangeSizes = nullptr;
};

// The page painter: draws a page laid out at some zoom onto any drawing context, in the order sheet,
// highway line, title, sub-title band, main-body fills, outer border, main-body lines and texts, foot band
// and page number. Every fill of the main body goes down before any line, so no fill covers a neighbour's
// line. It reads the page and the layout and changes neither; it keeps nothing between calls. Drawing
// objects and rulers are drawn by their own code.
//
// Coordinates: a display twip becomes a device pixel by multiplying with the pixels per twip and rounding to
// the nearest whole pixel, a half to the even one, only where a drawing call takes it. Pens and brushes are
// selected for one stage and the previous ones restored at its end. Text fonts are set on a font object,
// which reports the size a device really uses; the painter selects the same font into the target.
class PagePainter
{
public:
    PagePainter(const GridPage &page, const PageLayout &layout, gdi::DrawingContext &target,
                const PaintOptions &options);
    ~PagePainter();

    // Failures (run-time error 91 for a row or column the page lacks) go to the caller.
    void paint();

    enum class Region { SubTitle, Body, Foot };
    // The text alone of one cell or merged range of a region, line for line where paint() puts it, in the
    // given colour. A cell is drawn with its own fields, whether or not a range covers it.
    void paintText(Region region, const CellBase &item, vb::Long color);
    // The device pixels an item takes: its block (in a band its shaded strip) and every line of its text,
    // also where the text runs out of the block.
    gdi::Rect extent(Region region, const CellBase &item);

private:
    struct BandValues;
    struct Block;
    struct TextPlacement;
    struct Strip;
    BandValues bandValues(Region region) const;
    Strip bandStrip(const BandValues &band, const CellBase &item) const;
    template<typename Draw>
    void forBandLines(const BandValues &band, const CellBase &item, const Strip &strip, Draw draw) const;
    void paintBandText(const BandValues &band, const CellBase &item, const Strip &strip, vb::Long color);
    gdi::Rect bandExtent(const BandValues &band, const CellBase &item) const;
    Block blockOf(const CellBase &item) const;
    gdi::Rect blockRect(const Block &block) const;
    gdi::Rect blockExtent(const Block &block) const;
    TextPlacement placeBodyText(const Block &block) const;
    void paintSheet();
    void paintLine(const QString &text, const gdi::Font &font, vb::Long color, vb::Single top,
                   vb::Single bottom);
    void paintBorder();
    void paintBand(const BandValues &band);
    void paintBody();
    void paintBodyText(const Block &block, vb::Long color);
    void paintPageNumber();
    bool seen(const gdi::Rect &rect) const;
    // Sets the font object and selects it into the target; returns the size the object reports.
    vb::Single setFont(const QString &name, double size, bool bold, bool italic, bool underline,
                       bool strikethrough);
    void drawText(const QString &text, gdi::Rect rect, int flags);
    int px(double pixels) const;
    int pxX(double displayTwips) const;
    int pxY(double displayTwips) const;

    const GridPage &m_page;
    const PageLayout &m_layout;
    gdi::DrawingContext &m_dc;
    PaintOptions m_options;
    std::unique_ptr<gdi::StdFont> m_font;
    vb::Single m_zoom = 1;
    vb::Single m_ppx = 0;
    vb::Single m_ppy = 0;
};

} // namespace lattix
