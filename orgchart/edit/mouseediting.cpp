// Editing on the paper with the mouse: which object a press takes, moving objects and creating them when the
// host armed it, dragging the frame's inner line, the cursor over each zone, and the XOR feedback. The page is
// repainted once, when a gesture ends.
#include "orgchart/control/orvantextbox.h"

#include "controls/background/commonback.h"
#include "orgchart/control/drawtarget.h"
#include "orgchart/edit/hitzones.h"
#include "orgchart/edit/selectionhandle.h"
#include "orgchart/model/geometry.h"
#include "orgchart/view/pagedrawing.h"
#include "platform/gdi/drawingcontext.h"

#include <QTextEdit>

#include <cmath>

namespace scrivo {

namespace {
constexpr qint16 leftButton = 1;
constexpr qint16 rightButton = 2;
constexpr qint16 shiftAlone = 1;
// GDI mix modes. XOR lets a second identical drawing undo the first; copy mode overwrites and is
// used for the objects themselves.
constexpr int xorPen = 7;
constexpr int copyPen = 13;
constexpr qint32 solid = 0;
constexpr qint32 dotted = 2;
// Used for both axes of the remembered release point, in spite of the X in its name.
constexpr float leastReleaseX = 88;
// Taken on both sides of the inner line, so the line can be caught in a strip 6 pixels high.
constexpr float innerLineBand = 3;

enum Cursor { Arrow = 101, Cross = 103, Move = 108, Grab = 109, IBeam = 110, Splitter = 111 };
} // namespace

// The frame's mouse zones in zoomed pixels, for one position of the page at one zoom. The edges
// themselves count as outside.
struct OrvanTextBox::FrameZones
{
    float bandLeft, bandRight, bandY;
    float noteLeft, noteRight, noteTop, noteBottom;

    bool inBand(float X, float Y) const
    {
        return bandLeft < X && X < bandRight && bandY - innerLineBand < Y && Y < bandY + innerLineBand;
    }
    bool inNote(float X, float Y) const { return noteLeft < X && X < noteRight && noteTop < Y && Y < noteBottom; }
};

// Page measures are in millimetres and are scaled by zoom and pixels per millimetre. The zones are
// worked out afresh at each call, so they follow changes of the page and zoom.
OrvanTextBox::FrameZones OrvanTextBox::frameZones() const
{
    const vb::Single z = m_zoomFactor;
    const vb::Single L = (m_page.OffsetL + 1) * z;
    const vb::Single R = (m_page.OffsetL + m_page.MainWidth - 1) * z;
    const vb::Single T = (m_page.OffsetT + m_page.TitleHeight + m_page.SubHeight + m_page.MainHeight + 1) * z;
    // The note zone is kept 1 mm inside the frame: T starts 1 mm below the inner line, and a note
    // 20 high gives a zone of 18, which leaves 1 mm at the bottom.
    const vb::Single N = T + (m_page.TipHeight - 2) * z;
    // The band is centred on the inner line as it is drawn, so that it can be taken at every zoom.
    return {m_page.OffsetL * z * m_pixelsPerMMX,
            (m_page.OffsetL + m_page.MainWidth) * z * m_pixelsPerMMX,
            float(InnerLineY(m_page, screenFactors())),
            L * m_pixelsPerMMX,
            R * m_pixelsPerMMX,
            T * m_pixelsPerMMY,
            N * m_pixelsPerMMY};
}

void OrvanTextBox::showCursor(int resource)
{
    m_paperCursor = resource;
    Back1->setMouseIcon(cursorPicture(resource));
}

// ---- Press ----

void OrvanTextBox::Back1_MouseDown(qint16 Button, qint16, float X, float Y)
{
    if (Button == leftButton)
        leftPress(X, Y);
    else
        otherPress(X, Y);
}

void OrvanTextBox::leftPress(float X, float Y)
{
    // A left press starts from no selection; grabTextCap and grabLineObj set it again when an
    // object is taken.
    CurObjID = -1;
    hideTextHandles();
    hideLineHandles();
    // Armed drawing comes before the search, so a new shape can begin on top of an existing
    // object. The rubber point equals the start, so the first undo in leftDrag works on a shape
    // without extent.
    if (DrawingText || DrawingLine) {
        showCursor(Cross);
        StartX = RubberX = X;
        StartY = RubberY = Y;
        return;
    }
    const vb::Single z = m_zoomFactor;
    // The first object that takes the press ends the search. Corner and Near do not take it, so an
    // object further on, or the frame, still can.
    for (const MixedObjs::Pointer &object : *MixedObjs) {
        if (const auto box = asTextCap(object)) {
            const BoxHit hit = hitTextCap(*box, X, Y, z);
            if (hit.zone == BoxZone::Grab)
                return grabTextCap(box, X, Y);
            if (hit.zone == BoxZone::Text)
                return startTextEdit(box, hit.edit);
            if (hit.zone == BoxZone::Corner)
                showCursor(Arrow);
        } else if (const auto line = asLineObj(object)) {
            const LineZone zone = hitLineObj(*line, X, Y, z);
            if (zone == LineZone::Grab)
                return grabLineObj(line, X, Y);
            if (zone == LineZone::Near)
                showCursor(Arrow);
        }
    }
    // Reached when no object took the press; objects therefore win over the inner line and the
    // note they cover.
    const FrameZones zones = frameZones();
    if (zones.inBand(X, Y)) {
        showCursor(Splitter);
        TipDragging = true;
        // The release measures from the middle of the band, not from the pointer, because the
        // guide line shows where the pointer puts the boundary.
        TipDragY = zones.bandY;
        Line1->moveToY(rnd(zones.bandY));
        Line1->show();
    } else if (zones.inNote(X, Y)) {
        startNoteEdit();
    } else {
        showCursor(Arrow);
    }
}

void OrvanTextBox::grabTextCap(const std::shared_ptr<TextCap> &box, float X, float Y)
{
    const gdi::Rect b = TextCapBoundsPx(*box, m_zoomFactor);
    showCursor(Grab);
    MovingText = true;
    // The down point stays fixed and gives the release the whole distance; the last point follows
    // the drag and tells leftDrag which outline to undo.
    MoveDownX = MoveLastX = X;
    MoveDownY = MoveLastY = Y;
    // Distances from the pointer to the sides. With sides at 100 and 200 and a press at 103 they
    // are 3 and -97, so a pointer at 150 puts the sides at 147 and 247.
    GrabX1 = X - b.left;
    GrabY1 = Y - b.top;
    GrabX2 = X - b.right;
    GrabY2 = Y - b.bottom;
    CurObjID = box->ID;
    hideLineHandles();
    PlaceTextHandles(*box);
}

void OrvanTextBox::grabLineObj(const std::shared_ptr<LineObj> &line, float X, float Y)
{
    const vb::Single z = m_zoomFactor;
    showCursor(Grab);
    MovingLine = true;
    MoveDownX = MoveLastX = X;
    MoveDownY = MoveLastY = Y;
    // The same scheme as for a box, but measured to the two ends, so the line keeps its direction
    // while it is dragged.
    GrabX1 = X - line->X1 * z;
    GrabY1 = Y - line->Y1 * z;
    GrabX2 = X - line->X2 * z;
    GrabY2 = Y - line->Y2 * z;
    CurObjID = line->ID;
    hideTextHandles();
    PlaceLineHandles(*line);
}

// A press with another button selects what lies under its grab zone but starts no move, edit or
// frame drag.
void OrvanTextBox::otherPress(float X, float Y)
{
    CurObjID = -1;
    const vb::Single z = m_zoomFactor;
    for (const MixedObjs::Pointer &object : *MixedObjs) {
        const auto box = asTextCap(object);
        const auto line = asLineObj(object);
        // An object is tested as the kind it casts to; the other zone stays Outside, so the two
        // can be combined below.
        const BoxZone boxZone = box ? hitTextCap(*box, X, Y, z).zone : BoxZone::Outside;
        const LineZone lineZone = line ? hitLineObj(*line, X, Y, z) : LineZone::Outside;
        const bool under = boxZone != BoxZone::Outside || lineZone != LineZone::Outside;
        const bool taken = boxZone == BoxZone::Grab || lineZone == LineZone::Grab;
        if (!under)
            showCursor(Arrow);
        if (!taken)
            continue;
        showCursor(Grab);
        // Tells the release of the right button to raise ObjMouseUp in place of MouseUp.
        ObjMenuPending = true;
        CurObjID = object->ID;
        if (box) {
            hideLineHandles();
            PlaceTextHandles(*box);
        } else {
            hideTextHandles();
            PlaceLineHandles(*line);
        }
        return;
    }
    // Nothing taken clears the selection, and a cleared selection shows no handles.
    hideTextHandles();
    hideLineHandles();
}

// ---- Move ----

void OrvanTextBox::Back1_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    // The button alone is not enough: after a press that started no gesture, a move with the
    // button held still updates the cursor by zone. While drawing is armed and the button is up,
    // the cursor is left alone.
    const bool gesture = DrawingText || DrawingLine || TipDragging || MovingText || MovingLine;
    if ((Button & leftButton) && gesture)
        leftDrag(Shift, X, Y);
    else if (!DrawingText && !DrawingLine)
        followZones(X, Y);
}

// Changes X or Y in place so that the line from the start is upright or level. 30 across and 10
// down has a tangent of about 0.33, so Y becomes the start's Y. Shift together with another key
// does not snap.
void OrvanTextBox::snapToStart(qint16 Shift, float &X, float &Y) const
{
    if (Shift != shiftAlone)
        return;
    const vb::Single a = LineAngle(StartX, StartY, X, Y);
    if (std::abs(std::tan(double(a))) > 1)
        X = StartX;
    else
        Y = StartY;
}

void OrvanTextBox::leftDrag(qint16 Shift, float X, float Y)
{
    const qint32 paper = m_page.BackColor;
    if (DrawingText) {
        showCursor(Cross);
        Back1->setDrawMode(xorPen);
        // The first call takes the previous rectangle off, the second shows the new one; RubberX
        // and RubberY then remember it for the next move.
        XorRectOutline(StartX, StartY, RubberX, RubberY, paper, solid);
        XorRectOutline(StartX, StartY, X, Y, paper, solid);
        RubberX = X;
        RubberY = Y;
    } else if (DrawingLine) {
        showCursor(Cross);
        Back1->setDrawMode(xorPen);
        // Snapping comes before drawing and storing, so that the point kept for the next undo is
        // the one really drawn.
        snapToStart(Shift, X, Y);
        XorLine(StartX, StartY, RubberX, RubberY, paper, dotted);
        XorLine(StartX, StartY, X, Y, paper, dotted);
        RubberX = X;
        RubberY = Y;
    } else if (TipDragging) {
        showCursor(Splitter);
        // Just the guide line moves here; the page's heights are changed once, at the release.
        Line1->moveToY(rnd(Y));
    } else if (MovingText) {
        const auto box = selectedTextCap();
        if (!box)
            return;
        const vb::Single z = m_zoomFactor;
        showCursor(Move);
        Back1->setDrawMode(xorPen);
        const auto outline = box->Style == 0 ? &OrvanTextBox::XorRectOutline : &OrvanTextBox::XorDiamondOutline;
        (this->*outline)(MoveLastX - GrabX1, MoveLastY - GrabY1, MoveLastX - GrabX2, MoveLastY - GrabY2, paper, dotted);
        (this->*outline)(X - GrabX1, Y - GrabY1, X - GrabX2, Y - GrabY2, paper, dotted);
        // The box is still stored at its old place, and its border is repaired there where the
        // dotted outline crossed it.
        Back1->setDrawMode(copyPen);
        if (box->Style == 0)
            drawOutline(*box, z, box->BorderColor);
        else
            XorDiamondOutline(box->X * z, box->Y * z, (box->X + box->Width) * z, (box->Y + box->Height) * z, 0, solid);
        MoveLastX = X;
        MoveLastY = Y;
    } else if (MovingLine) {
        const auto line = selectedLineObj();
        if (!line)
            return;
        showCursor(Move);
        Back1->setDrawMode(xorPen);
        XorLine(MoveLastX - GrabX1, MoveLastY - GrabY1, MoveLastX - GrabX2, MoveLastY - GrabY2, paper, dotted);
        XorLine(X - GrabX1, Y - GrabY1, X - GrabX2, Y - GrabY2, paper, dotted);
        Back1->setDrawMode(copyPen);
        // The XOR line may have crossed the stored line, which stays at its old place until the
        // release.
        DrawLineObj(Back1->hdc(), *line, m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor);
        Back1->Refresh();
        MoveLastX = X;
        MoveLastY = Y;
    }
}

// Runs the same hit tests as the press, but changes nothing except the cursor. A box under the
// pointer ends the search, while a line that is merely near leaves the choice to later objects and
// the frame.
void OrvanTextBox::followZones(float X, float Y)
{
    const vb::Single z = m_zoomFactor;
    for (const MixedObjs::Pointer &object : *MixedObjs) {
        if (const auto box = asTextCap(object)) {
            const BoxZone zone = hitTextCap(*box, X, Y, z).zone;
            if (zone == BoxZone::Outside)
                continue;
            showCursor(zone == BoxZone::Grab ? Grab : zone == BoxZone::Text ? IBeam : Arrow);
            return;
        }
        if (const auto line = asLineObj(object)) {
            const LineZone zone = hitLineObj(*line, X, Y, z);
            if (zone == LineZone::Grab)
                return showCursor(Grab);
            if (zone == LineZone::Near)
                showCursor(Arrow);
        }
    }
    const FrameZones zones = frameZones();
    showCursor(zones.inBand(X, Y) ? Splitter : zones.inNote(X, Y) ? IBeam : Arrow);
}

// ---- Release ----

void OrvanTextBox::Back1_MouseUp(qint16 Button, qint16 Shift, float X, float Y)
{
    // Remembers where Paste will put its object, at least 88 pixels from the left and top: a
    // release at 20 is kept as 88. The gesture below still gets the true point.
    LastUpX = std::max(X, leastReleaseX);
    LastUpY = std::max(Y, leastReleaseX);
    if (Button == leftButton) {
        leftRelease(Shift, X, Y);
    } else if (Button == rightButton) {
        if (ObjMenuPending) {
            // The flag is used up by one release, so the next right click on empty paper raises
            // MouseUp again.
            ObjMenuPending = false;
            Q_EMIT ObjMouseUp();
        } else {
            Q_EMIT MouseUp(Button, Shift, X, Y);
        }
    }
}

void OrvanTextBox::leftRelease(qint16 Shift, float X, float Y)
{
    const vb::Single z = m_zoomFactor;
    const qint32 paper = m_page.BackColor;
    if (DrawingText) {
        // Disarmed before DrawingDone, so the host sees the gesture as finished. The signal comes
        // even when the shape turns out too small to keep.
        DrawingText = false;
        Q_EMIT DrawingDone();
        Back1->setDrawMode(xorPen);
        XorRectOutline(StartX, StartY, X, Y, paper, solid);
        // Both sides must exceed 2 mm, whatever the zoom. At 4 pixels per millimetre and zoom 2, a
        // side of 16 pixels is 8 unzoomed, which is not more than 8, so no box is made.
        if (!(std::abs(X - StartX) / z > 2 * m_pixelsPerMMX && std::abs(Y - StartY) / z > 2 * m_pixelsPerMMY))
            return;
        m_lastObjID = nextObjID();
        const auto box = asTextCap(MixedObjs->Add(m_lastObjID, ObjectClass::TextBox, true));
        // The current text attributes, which SetTextProperty also updates, style the new box.
        box->FontBold = CurTextFontBold;
        box->FontItalic = CurTextFontItalic;
        box->FontUnderline = CurTextFontUnderline;
        box->FontStrikethru = CurTextFontStrikethru;
        box->BorderColor = CurTextBorderColor;
        box->HaveFillColor = CurTextHaveFillColor;
        box->BackColor = CurTextBackColor;
        box->FontColor = CurTextColor;
        box->FontName = CurTextFontName;
        box->FontSize = CurTextFontSize;
        box->BorderWidth = CurTextBorderWidth;
        box->AlignMent = TextAlignMentContants(CurTextAlignment);
        box->Style = CurTextStyle;
        // Dragging may go in any direction. From 200 back to 120 at zoom 2 gives X 60 and width
        // 40.
        box->X = std::min(StartX, X) / z;
        box->Y = std::min(StartY, Y) / z;
        box->Width = std::abs(StartX - X) / z;
        box->Height = std::abs(StartY - Y) / z;
        Q_EMIT Change();
        Back1->setDrawMode(copyPen);
        // The new box is in front, so drawing it alone on the present picture shows it rightly
        // without a full repaint.
        DrawTextCap(Back1->hdc(), *box, m_pixelsPerMMX, m_pixelsPerMMY, z);
        PlaceTextHandles(*box);
        Back1->Refresh();
        // Selects the new box last, so a handler of the Change raised above still finds the
        // selection cleared by the press.
        CurObjID = m_lastObjID;
    } else if (DrawingLine) {
        DrawingLine = false;
        Q_EMIT DrawingDone();
        Back1->setDrawMode(xorPen);
        // The same snap as in the drag, so the stored line ends where the dotted one was shown.
        snapToStart(Shift, X, Y);
        XorLine(StartX, StartY, X, Y, paper, dotted);
        // More than 1 mm in one direction is enough here, since a level or upright line has no
        // extent in the other.
        if (!(std::abs(X - StartX) / z > m_pixelsPerMMX || std::abs(Y - StartY) / z > m_pixelsPerMMY))
            return;
        m_lastObjID = nextObjID();
        const auto line = asLineObj(MixedObjs->Add(m_lastObjID, ObjectClass::Connector, true));
        line->LineWidth = CurLineWidth;
        line->LineColor = CurLineColor;
        line->ArrowSize = CurLineArrowSize;
        line->LineStyle = LineSolid;
        // The ends are stored in the order they were drawn, without sorting as for a box, because
        // the line's direction counts.
        line->X1 = StartX / z;
        line->Y1 = StartY / z;
        line->X2 = X / z;
        line->Y2 = Y / z;
        Q_EMIT Change();
        Back1->setDrawMode(copyPen);
        DrawLineObj(Back1->hdc(), *line, m_pixelsPerMMX, m_pixelsPerMMY, z);
        PlaceLineHandles(*line);
        Back1->Refresh();
        CurObjID = m_lastObjID;
    } else if (TipDragging) {
        showCursor(Splitter);
        TipDragging = false;
        Line1->hide();
        // The pointer's travel in millimetres: 40 pixels at zoom 2 and 4 pixels per millimetre are
        // 5.
        const vb::Single g = (Y - TipDragY) / z / m_pixelsPerMMY;
        if (g == 0)
            return;
        // Two setters change the page, so painting is held back until both heights fit together.
        PaintMe = false;
        // What the main area gains the note loses. Heights of 200 and 30 with a travel of 5 become
        // 205 and 25, so the frame's outer size stays the same.
        setMainHeight(m_page.MainHeight + g);
        setTipHeight(m_page.TipHeight - g);
        ForceRefresh();
        PaintMe = true;
        Q_EMIT Change();
    } else if (MovingText) {
        MovingText = false;
        // A click that selects without moving leaves the object and the page alone and raises no
        // Change.
        if (X == MoveDownX && Y == MoveDownY)
            return;
        const auto box = selectedTextCap();
        if (!box)
            return;
        showCursor(Arrow);
        // The whole distance from the press is added once, in unzoomed pixels; the outlines shown
        // on the way left the box untouched, so no rounding adds up.
        box->X += (X - MoveDownX) / z;
        box->Y += (Y - MoveDownY) / z;
        Back1->setDrawMode(copyPen);
        PlaceTextHandles(*box);
        Q_EMIT Change();
        ForceRefresh();
    } else if (MovingLine) {
        MovingLine = false;
        if (X == MoveDownX && Y == MoveDownY)
            return;
        const auto line = selectedLineObj();
        if (!line)
            return;
        showCursor(Arrow);
        // Both ends get the same shift, which keeps the line's length and angle.
        line->X1 += (X - MoveDownX) / z;
        line->X2 += (X - MoveDownX) / z;
        line->Y1 += (Y - MoveDownY) / z;
        line->Y2 += (Y - MoveDownY) / z;
        Back1->setDrawMode(copyPen);
        PlaceLineHandles(*line);
        Q_EMIT Change();
        UserControl_Paint();
        Back1->Refresh();
    }
}

// ---- Drawing primitives of the feedback ----

void OrvanTextBox::XorRectOutline(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle)
{
    gdi::DrawingContext &dc = Back1->hdc();
    const gdi::SelectedPen pen(dc, {gdi::PenStyle(PenStyle), 1, Color});
    // With a hollow brush just the border is drawn; a filled one would change the pixels inside as
    // well.
    const gdi::SelectedBrush brush(dc, {gdi::BrushStyle::Hollow, 0});
    dc.Rectangle(rnd(X1), rnd(Y1), rnd(X2), rnd(Y2));
    Back1->Refresh();
}

void OrvanTextBox::XorDiamondOutline(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle)
{
    // The corners may come in either order, as when a box is resized past its anchor, so they are
    // sorted before the middles are taken.
    const int l = rnd(std::min(X1, X2));
    const int r = rnd(std::max(X1, X2));
    const int t = rnd(std::min(Y1, Y2));
    const int b = rnd(std::max(Y1, Y2));
    const int mx = rnd((l + r) / 2.0);
    const int my = rnd((t + b) / 2.0);
    gdi::DrawingContext &dc = Back1->hdc();
    const gdi::SelectedPen pen(dc, {gdi::PenStyle(PenStyle), 1, Color});
    const gdi::SelectedBrush brush(dc, {gdi::BrushStyle::Hollow, 0});
    // The corners are the middles of the four sides, in the order left, top, right, bottom. The
    // mode is the caller's: the drag methods also use this in copy mode to repair a diamond.
    dc.Polygon({{l, my}, {mx, t}, {r, my}, {mx, b}});
    Back1->Refresh();
}

void OrvanTextBox::XorLine(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle)
{
    gdi::DrawingContext &dc = Back1->hdc();
    const gdi::SelectedPen pen(dc, {gdi::PenStyle(PenStyle), 1, Color});
    // The ends are used as given, without sorting, so an undo with the same two points covers the
    // same pixels.
    dc.MoveTo(rnd(X1), rnd(Y1));
    dc.LineTo(rnd(X2), rnd(Y2));
    Back1->Refresh();
}

// Surrounds the box with a hatched frame 5 pixels thick, beginning 1 pixel outside its bounds. For
// a left side at 100 the left band runs from 94 to 99.
void OrvanTextBox::DrawEditFrame(const TextCap &box, qint32 Color)
{
    const vb::Single z = m_zoomFactor;
    const vb::Single e = box.X * z - 1;
    const vb::Single f = box.Y * z - 1;
    const vb::Single g = (box.X + box.Width) * z + 1;
    const vb::Single h = (box.Y + box.Height) * z + 1;
    gdi::DrawingContext &dc = Back1->hdc();
    const gdi::Brush hatch{gdi::BrushStyle::DiagonalCross, Color};
    // The left and right bands take the corners and the other two fit between them, so the four
    // bands do not overlap.
    dc.FillRect({rnd(e - 5), rnd(f - 5), rnd(e), rnd(h + 5)}, hatch);
    dc.FillRect({rnd(e), rnd(f - 5), rnd(g), rnd(f)}, hatch);
    dc.FillRect({rnd(g), rnd(f - 5), rnd(g + 5), rnd(h + 5)}, hatch);
    dc.FillRect({rnd(e), rnd(h), rnd(g), rnd(h + 5)}, hatch);
    Back1->Refresh();
}

// ---- Public outline and erase methods ----

void OrvanTextBox::drawOutline(const TextCap &box, float iFactor, qint32 color)
{
    // Rounded as in EmptyTextCap, with right and bottom counted from the rounded left and top, so
    // both methods meet the same pixels.
    const int left = rnd(box.X * iFactor);
    const int top = rnd(box.Y * iFactor);
    const int right = rnd(box.Width * iFactor + left);
    const int bottom = rnd(box.Height * iFactor + top);
    gdi::DrawingContext &dc = Back1->hdc();
    const gdi::Pen pen = box.BorderStyle == LineSolid
                             ? gdi::Pen{gdi::PenStyle::Solid, rnd(iFactor * box.BorderWidth * m_pixelsPerMMX), color}
                             : gdi::Pen{gdi::PenStyle(box.BorderStyle), 1, color};
    const gdi::SelectedPen selected(dc, pen);
    // The hollow brush leaves the box's text and fill as they are while its border is redrawn.
    const gdi::SelectedBrush brush(dc, {gdi::BrushStyle::Hollow, 0});
    dc.Rectangle(left, top, right, bottom);
}

void OrvanTextBox::DrawTextOutline(std::shared_ptr<TextCap> mTextCap, float iFactor)
{
    drawOutline(presentObject(mTextCap), iFactor, mTextCap->BorderColor);
}

void OrvanTextBox::EraseTextOutline(std::shared_ptr<TextCap> mTextCap, float iFactor)
{
    // In XOR mode this colour turns a border pixel back into paper, as in EraseTextCap. The mode
    // has to be set beforehand.
    drawOutline(presentObject(mTextCap), iFactor, mTextCap->BorderColor ^ m_page.BackColor);
}

void OrvanTextBox::drawOneObject(const MixedObjs::Pointer &object)
{
    // A drawing gesture can end with XOR mode still on, so copy mode is set before the object is
    // drawn.
    Back1->setDrawMode(copyPen);
    if (const auto box = asTextCap(object))
        DrawTextCap(Back1->hdc(), *box, m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor);
    else if (const auto line = asLineObj(object))
        DrawLineObj(Back1->hdc(), *line, m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor);
    Back1->Refresh();
}

} // namespace scrivo
