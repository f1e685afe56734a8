#pragma once

#include "platform/vb/numeric.h"

#include <QString>


namespace gdi {
class DrawingContext;
class StdFont;
struct Rect;
} // namespace gdi

namespace lattix {

class CellBase;
class QGrid2;
struct Col;
struct Row;

// The page painter of a grid: draws the whole page from the grid's current state, in the order sheet,
// highway line, title, sub-title band, outer border, main body, foot band, drawing objects, page number and
// (for the normal repaint) rulers. It keeps nothing between calls.
//
// Coordinates: the grid's layout gives display twips (page twips x zoom); a value becomes a device pixel of
// the target by multiplying with the grid's pixels per twip and rounding to the nearest whole pixel, a half
// to the even one, only where a drawing call takes it. Pens and brushes are selected for one stage and the
// previous ones restored at its end.
//
// The target is the page surface's own context (DrawRect) or any other context of the same resolution (the
// tests record one). Text fonts are set on the surface's font object, which reports the size a device
// really uses; the painter selects the same font into the target.
class PagePainter
{
public:
    PagePainter(QGrid2 &grid, gdi::DrawingContext &target, gdi::StdFont &surfaceFont);

    // The steps of DrawRect, or of DrawRectPaste when paste is true. Failures go to the caller.
    void paint(bool paste);

private:
    struct BandValues;
    void paintSheet();
    void paintLine(const QString &text, const gdi::StdFont &font, vb::Long color, vb::Single top, vb::Single bottom);
    void paintBorder();
    void paintBand(const BandValues &band);
    void paintBody();
    void paintBodyText(CellBase &item, vb::Single height, const Col &leftCol, const Col &rightCol,
                       const Row &topRow);
    void paintDrawingObjects();
    void paintPageNumber();
    // Sets the surface's font and selects it into the target; returns the size the surface reports.
    vb::Single setFont(const QString &name, double size, bool bold, bool italic, bool underline, bool strikethrough);
    vb::Single setFont(const gdi::StdFont &font, vb::Single zoom);
    void drawText(const QString &text, gdi::Rect rect, int flags);
    int px(double pixels) const;
    int pxX(double displayTwips) const;
    int pxY(double displayTwips) const;

    QGrid2 &m_grid;
    gdi::DrawingContext &m_dc;
    gdi::StdFont &m_font;
    vb::Single m_zoom = 1;
    vb::Single m_ppx = 0; // pixels per twip
    vb::Single m_ppy = 0;
};

} // namespace lattix
