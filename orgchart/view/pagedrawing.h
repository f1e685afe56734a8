#pragma once

#include "orgchart/model/mixedobjs.h"
#include "orgchart/model/pagesettings.h"
#include "platform/gdi/drawingcontext.h"

// Drawing the organisation chart page on any target (the paper, a picture box, a printer): the frame with its
// title, contract-section row and note, and the objects. Every routine selects the pens, brushes and fonts it
// needs for its own step and restores the previous ones; the text colour it sets stays.
namespace scrivo {

// How a target is drawn on: its pixels per millimetre (fx, fy), the zoom (z), and the screen's pixels per
// millimetre in which object coordinates are kept (an object unit u lands at u · z · fx / screenX).
struct DrawFactors
{
    vb::Single fx = 1;
    vb::Single fy = 1;
    vb::Single z = 1;
    vb::Single screenX = 1;
    vb::Single screenY = 1;
};

// Title, contract-section row ("第", the numeral underlined, "合同段"), the frame with its inner line, the note.
void DrawFrame(gdi::DrawingContext &dc, const PageSettings &page, const DrawFactors &f);
// The pixel row of the frame's inner line, between the main area and the note area.
int InnerLineY(const PageSettings &page, const DrawFactors &f);
// The note, word-wrapped 1 mm inside the note area, in the text colour already set.
void DrawTipText(gdi::DrawingContext &dc, const PageSettings &page, const DrawFactors &f);
// A LineCount of 0 becomes 1.
void DrawTextCap(gdi::DrawingContext &dc, TextCap &box, const DrawFactors &f);
// The font a box's text is drawn in at the zoom (its editor and its line count take the same).
gdi::Font textCapFont(const TextCap &box, vb::Single z);
void DrawLineObj(gdi::DrawingContext &dc, const LineObj &line, const DrawFactors &f);
// Every object in drawing order; objects of another class are skipped.
void drawObjects(gdi::DrawingContext &dc, const MixedObjs &objects, const DrawFactors &f);

} // namespace scrivo
