/*
 * Draws the two rulers into a device context, turning the layout's display positions and the
 * page's row heights and column widths into pixels. Each draw function builds a Ruler, which hides
 * the swap of axes, then lays the ground, the track and the coloured spans and puts marks and
 * labels on top. Later drawing covers earlier drawing, so the order of these steps matters. Marks
 * and labels use whatever pen, font and text colour are selected in the context at that moment, so
 * a scoped selection must surround them.
 */
#include "grid/view/rulerpainter.h"

#include "grid/model/gridpage.h"
#include "grid/model/objectref.h"
#include "grid/view/pagelayout.h"
#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/stdfont.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr gdi::Color ground = gdi::rgb(187, 193, 22);
constexpr gdi::Color bandColour = gdi::rgb(188, 208, 8);
constexpr gdi::Color white = gdi::rgb(255, 255, 255);
constexpr gdi::Color black = 0;
// The figures from here to tickTo are twips. Across, everything is centred on 165: the track is
// 210 wide, separators are 144 long and body ticks 78, so the two kinds of mark can be told apart.
constexpr double thickness = 330;
constexpr double trackFrom = 60; // across, and the track's inset at the far end along
constexpr double trackTo = 270;
// Equal to the thickness, so the track begins beyond the square where the two rulers meet.
constexpr double trackStart = 330; // along
constexpr double separatorFrom = 93;
constexpr double separatorTo = 237;
constexpr double tickFrom = 126;
constexpr double tickTo = 204;
constexpr int labelFlags = gdi::TextFlag::SingleLine | gdi::TextFlag::Center | gdi::TextFlag::VCenter;

gdi::Font labelFont()
{
    gdi::StdFont font;
    font.setName(u"宋体"_s);
    font.setSize(7);
    return {font.Name(), font.Size()};
}

// One ruler's device coordinates: "across" its thickness and "along" its length, in twips of the ruler.
class Ruler
{
public:
    // Across and along swap axes with the direction: across a vertical ruler is x and so takes
    // pixelsPerTwipX, while along it is y. At 1/15 pixel per twip, across(330) is 22.
    Ruler(gdi::DrawingContext &dc, bool vertical, vb::Single origin, const RulerOptions &o)
        : m_dc(dc), m_vertical(vertical), m_origin(origin),
          m_acrossScale(vertical ? o.pixelsPerTwipX : o.pixelsPerTwipY),
          m_alongScale(vertical ? o.pixelsPerTwipY : o.pixelsPerTwipX)
    {
    }

    int across(double twips) const { return vb::cLng(twips * m_acrossScale); }
    int along(double twips) const { return vb::cLng(twips * m_alongScale); }
    // A display position of the page, along the ruler.
    int at(vb::Single display) const { return along(double(display) + m_origin); }
    // Only the size is multiplied by the zoom, since display positions already include it. The sum
    // starts from the rounded near edge: at zoom 1.5 and 1/15 pixel per twip, a size of 300 ends
    // 30 pixels further on. Column widths go through the same parameter.
    int farEdge(int nearPixels, vb::Single height, vb::Single zoom) const
    {
        return vb::cLng(nearPixels + double(height) * zoom * m_alongScale);
    }

    void fill(double length, gdi::Color colour)
    {
        m_dc.FillRect(box(0, thickness, 0, along(length)), gdi::Brush{gdi::BrushStyle::Solid, colour});
    }
    // A span across the track, from one device position along the ruler to another, with pen and fill.
    void span(int from, int to, gdi::Color colour)
    {
        // Rectangle outlines with the pen and fills with the brush, so both take the one colour to
        // leave no visible border. Both selections end with this method, and the caller's own pen
        // is in force again for its marks.
        const gdi::SelectedPen pen(m_dc, gdi::Pen{gdi::PenStyle::Solid, 1, colour});
        const gdi::SelectedBrush brush(m_dc, gdi::Brush{gdi::BrushStyle::Solid, colour});
        const gdi::Rect r = box(trackFrom, trackTo, from, to);
        m_dc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
    // The position is in device pixels already, while from and to are twips across the ruler.
    void mark(int position, double from, double to)
    {
        if (m_vertical) {
            m_dc.MoveTo(across(from), position);
            m_dc.LineTo(across(to), position);
        } else {
            m_dc.MoveTo(position, across(from));
            m_dc.LineTo(position, across(to));
        }
    }
    void label(const QString &text, int from, int to)
    {
        gdi::Rect r = box(trackFrom, trackTo, from, to);
        m_dc.DrawText(text, r, labelFlags);
    }

private:
    // Mixed units: the across values are twips and are scaled here, the along values are finished
    // pixels. A vertical ruler puts across on x, a horizontal one on y.
    gdi::Rect box(double acrossFrom, double acrossTo, int alongFrom, int alongTo) const
    {
        if (m_vertical) return {across(acrossFrom), alongFrom, across(acrossTo), alongTo};
        return {alongFrom, across(acrossFrom), alongTo, across(acrossTo)};
    }

    gdi::DrawingContext &m_dc;
    bool m_vertical;
    vb::Single m_origin;
    vb::Single m_acrossScale;
    vb::Single m_alongScale;
};

// The rows of a band or the body, each boxed and labelled; a separator under every row but, when
// lastUnmarked, the last.
using RowTop = vb::Single (PageLayout::*)(vb::Long) const;

// rowTop names the layout accessor for the band, so one loop serves the sub-title, body and foot
// rows. Rows count from 1, and with a count of 0 the list is not touched at all.
void markRows(Ruler &ruler, const std::shared_ptr<Rows> &rows, const PageLayout &layout, RowTop rowTop,
              vb::Long count, const QString &suffix, double from, double to, bool lastUnmarked)
{
    for (vb::Long n = 1; n <= count; ++n) {
        const Row &row = object(object(rows).Item(n));
        const int top = ruler.at((layout.*rowTop)(n));
        const int bottom = ruler.farEdge(top, row.Height, layout.zoom);
        if (!(lastUnmarked && n == count)) ruler.mark(bottom, from, to);
        ruler.label(QString::number(n) + suffix, top, bottom);
    }
}

} // namespace

void drawVerticalRuler(gdi::DrawingContext &dc, const GridPage &page, const PageLayout &l, const RulerOptions &o)
{
    Ruler ruler(dc, true, o.originY, o);
    ruler.fill(o.lengthV, ground);
    ruler.span(ruler.along(trackStart), ruler.along(o.lengthV - trackFrom), o.track);
    // One span lies under the highway line, the title and the sub-title rows together; the
    // separators drawn later divide it. It is skipped when the three have no height.
    if (l.HighWayTop < l.BodyTop) ruler.span(ruler.at(l.HighWayTop), ruler.at(l.BodyTop), bandColour);
    if (l.BodyTop < l.BodyBottom) ruler.span(ruler.at(l.BodyTop), ruler.at(l.BodyBottom), white);

    // Stays selected to the end of the function, so the foot labels use it too.
    const gdi::SelectedFont font(dc, labelFont());
    dc.setTextColor(black);
    {
        // Separators in the track's colour look like cuts through the band. The block ends this
        // selection before the black pen for the body is taken.
        const gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, o.track});
        if (page.m_highWayHeight != 0) {
            // A line's bottom is taken from the top of what follows it: the highway line ends at
            // TitleTop, and the title below ends at SubTop.
            const int bottom = ruler.at(l.TitleTop);
            ruler.mark(bottom, separatorFrom, separatorTo);
            ruler.label(u"H"_s, ruler.at(l.HighWayTop), bottom);
        }
        if (page.m_titleHeight != 0) {
            const int bottom = ruler.at(l.SubTop);
            ruler.mark(bottom, separatorFrom, separatorTo);
            ruler.label(u"T"_s, ruler.at(l.TitleTop), bottom);
        }
        markRows(ruler, page.SubRowList, l, &PageLayout::subRow, page.m_subRows, u"S"_s, separatorFrom, separatorTo, true);
    }
    {
        const gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, black});
        markRows(ruler, page.RowList, l, &PageLayout::bodyRowTop, page.m_rows, QString(), tickFrom, tickTo, false);
    }
    // Laid after the body's ticks, so where its edge meets the last of them the band covers it.
    // The foot rows' own marks and labels must follow it, or they would be painted over.
    if (l.BodyBottom < l.FootBottom) ruler.span(ruler.at(l.BodyBottom), ruler.at(l.FootBottom), bandColour);
    const gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, o.track});
    const gdi::SelectedBrush brush(dc, gdi::Brush{gdi::BrushStyle::Solid, o.track});
    markRows(ruler, page.FootRowList, l, &PageLayout::footRow, page.m_footRows, u"F"_s, separatorFrom, separatorTo, true);
}

void drawHorizontalRuler(gdi::DrawingContext &dc, const GridPage &page, const PageLayout &l, const RulerOptions &o)
{
    Ruler ruler(dc, false, o.originX, o);
    ruler.fill(o.lengthH, ground);
    // A strip of 390 twips or less leaves no room between the start at 330 and the inset of 60 at
    // the far end, so it gets no track.
    if (trackStart < o.lengthH - trackFrom)
        ruler.span(ruler.along(trackStart), ruler.along(o.lengthH - trackFrom), o.track);
    if (l.BodyLeft < l.BodyRight) ruler.span(ruler.at(l.BodyLeft), ruler.at(l.BodyRight), white);

    const gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, black});
    const gdi::SelectedFont font(dc, labelFont());
    dc.setTextColor(o.labelColour);
    for (vb::Long n = 1; n <= page.m_cols; ++n) {
        const Col &col = object(object(page.ColList).Item(n));
        const int left = ruler.at(l.bodyColLeft(n));
        const int right = ruler.farEdge(left, col.Width, l.zoom);
        // Unlike the separators of the bands, the ticks include one after the last column, which
        // closes the body.
        ruler.mark(right, tickFrom, tickTo);
        ruler.label(QString::number(n), left, right);
    }
}

} // namespace lattix
