// Object commands on the selected object: front, back, the control's own clipboard and delete; and the
// shape and XOR drawing routines the editing shares with hosts.
#include "orgchart/control/orvantextbox.h"

#include "controls/background/commonback.h"
#include "orgchart/control/drawtarget.h"
#include "orgchart/edit/selectionhandle.h"
#include "orgchart/model/geometry.h"
#include "platform/gdi/drawingcontext.h"

#include <QTextEdit>

namespace scrivo {

// Draws the box's shape and fill without its text. The draw mode is not set here, so the result
// depends on the mode the caller left on the drawing surface.
void OrvanTextBox::EmptyTextCap(std::shared_ptr<TextCap> mTextCap, float iFactor)
{
    const TextCap &box = presentObject(mTextCap);
    const int left = rnd(box.X * iFactor);
    const int top = rnd(box.Y * iFactor);
    // The right side is counted from the rounded left side. X 10.4 and width 20.3 at factor 1 give
    // 10 and 30, where rounding the sum 30.7 would give 31. drawOutline rounds the same way, so
    // its outline fits this shape.
    const int right = rnd(box.Width * iFactor + left);
    const int bottom = rnd(box.Height * iFactor + top);
    gdi::DrawingContext &dc = Back1->hdc();
    // GDI shows broken line styles only with thin pens, so those get width 1. A solid border is
    // scaled from millimetres: 0.5 mm at 4 pixels per millimetre and factor 1 is 2 pixels.
    const gdi::Pen pen = box.BorderStyle != LineSolid
                             ? gdi::Pen{gdi::PenStyle(box.BorderStyle), 1, box.BorderColor}
                             : gdi::Pen{gdi::PenStyle::Solid, rnd(iFactor * box.BorderWidth * m_pixelsPerMMX), box.BorderColor};
    const gdi::SelectedPen selectedPen(dc, pen);
    const gdi::SelectedBrush brush(dc, {gdi::BrushStyle::Solid, box.HaveFillColor ? box.BackColor : m_page.BackColor});
    if (box.Style != 0) {
        const int mx = rnd((left + right) / 2.0);
        const int my = rnd((top + bottom) / 2.0);
        dc.Polygon({{left, my}, {mx, top}, {right, my}, {mx, bottom}});
    } else {
        dc.Rectangle(left, top, right, bottom);
    }
}

// The text lands where DrawTextCap put it, so drawing both in XOR mode leaves the target as it was.
void OrvanTextBox::EraseTextCap(QObject *Obj, std::shared_ptr<TextCap> mTextCap, float iFactor)
{
    // The colours are changed on a copy, so the caller's object keeps its own.
    TextCap erased;
    CopyTextCap(presentObject(mTextCap), erased, true);
    erased.LineCount = mTextCap->LineCount;
    // XOR with colour ^ paper turns a pixel of that colour into paper: 0x0000FF on paper 0xFFFFFF
    // gives 0xFFFF00, and 0x0000FF ^ 0xFFFF00 is 0xFFFFFF. The caller has to set XOR mode first.
    erased.BorderColor ^= m_page.BackColor;
    erased.BackColor ^= m_page.BackColor;
    erased.FontColor ^= m_page.BackColor;
    DrawTextCap(contextOf(Obj), erased, m_pixelsPerMMX, m_pixelsPerMMY, iFactor);
}

void OrvanTextBox::EraseLineObj(QObject *hdc, std::shared_ptr<LineObj> mLineObj, float iFactor)
{
    LineObj erased;
    CopyLineObj(presentObject(mLineObj), erased, true);
    erased.LineColor ^= m_page.BackColor;
    DrawLineObj(contextOf(hdc), erased, m_pixelsPerMMX, m_pixelsPerMMY, iFactor);
}

// ---- Commands ----

vb::Long OrvanTextBox::nextObjID() const
{
    // If 7 was the last ID given out and the largest one present is 5, the result is 8, so the ID
    // of a deleted object is not given out again. Nothing is stored here; callers write the result
    // to m_lastObjID before adding.
    return std::max(m_lastObjID, MixedObjs->largestID()) + 1;
}

namespace {
// Takes the object out and puts a new one with the same ID and attributes in front (last) or at the back.
template <typename T>
MixedObjs::Pointer recreate(MixedObjs &objects, const T &object, T &scratch, bool inFront)
{
    // Keeping the ID means that CurObjID still names the object after it has been replaced.
    const vb::Long id = object.ID;
    const vb::Integer kind = object.ObjectClass;
    if constexpr (std::is_same_v<T, TextCap>)
        CopyTextCap(object, scratch, true);
    else
        CopyLineObj(object, scratch, true);
    // The old object goes first because the new one takes the same ID. Its attributes wait in the
    // scratch object meanwhile.
    objects.Remove(id);
    MixedObjs::Pointer again = objects.Add(id, kind, inFront);
    if constexpr (std::is_same_v<T, TextCap>)
        CopyTextCap(scratch, *asTextCap(again), true);
    else
        CopyLineObj(scratch, *asLineObj(again), true);
    return again;
}

// Picks the scratch object that fits the kind. A null result tells the callers that there is
// nothing to draw.
MixedObjs::Pointer recreateSelected(MixedObjs &objects, vb::Long id, TextCap &scratchText, LineObj &scratchLine,
                                    bool inFront)
{
    const MixedObjs::Pointer object = objects.Item(id);
    if (const auto box = asTextCap(object))
        return recreate(objects, *box, scratchText, inFront);
    if (const auto line = asLineObj(object))
        return recreate(objects, *line, scratchLine, inFront);
    return nullptr;
}
} // namespace


// The object is now last in the collection, so drawing it over the present picture is enough to
// show it in front.
void OrvanTextBox::SetUpMost()
{
    if (CurObjID > 0)
        if (const MixedObjs::Pointer again = recreateSelected(*MixedObjs, CurObjID, *m_scratchTextCap, *m_scratchLineObj, true))
            drawOneObject(again);
}

// The place in the collection also matters to the mouse: leftPress and otherPress search from the
// start and stop at the first object they take.
void OrvanTextBox::SetBellowMost()
{
    if (CurObjID > 0)
        if (const MixedObjs::Pointer again = recreateSelected(*MixedObjs, CurObjID, *m_scratchTextCap, *m_scratchLineObj, false))
            drawOneObject(again);
}

bool OrvanTextBox::Copy()
{
    if (CurObjID <= 0)
        return false;
    const MixedObjs::Pointer object = MixedObjs->Item(CurObjID);
    if (const auto box = asTextCap(object)) {
        // The two flags exclude each other, so Paste finds one kind of object, the one copied
        // last.
        HasPastedTextCap = true;
        HasPastedLineObj = false;
        CopyTextCap(*box, presentObject(BePastedTextCap), false);
        return true;
    }
    if (const auto line = asLineObj(object)) {
        HasPastedTextCap = false;
        HasPastedLineObj = true;
        CopyLineObj(*line, presentObject(BePastedLineObj), true);
        return true;
    }
    return false;
}

// Adds a new object in front with a fresh ID, copies the attributes in, then overrides the
// position. The position must come after the copy, which would otherwise overwrite it.
void OrvanTextBox::Paste()
{
    const vb::Single z = m_zoomFactor;
    MixedObjs::Pointer added;
    if (HasPastedTextCap) {
        m_lastObjID = nextObjID();
        added = MixedObjs->Add(m_lastObjID, ObjectClass::TextBox, true);
        TextCap &box = *asTextCap(added);
        CopyTextCap(presentObject(BePastedTextCap), box, false);
        // The last release point is in zoomed pixels: 300 at zoom 1.5 becomes 200 in the box.
        box.X = LastUpX / z;
        box.Y = LastUpY / z;
    } else if (HasPastedLineObj) {
        m_lastObjID = nextObjID();
        added = MixedObjs->Add(m_lastObjID, ObjectClass::Connector, true);
        LineObj &line = *asLineObj(added);
        CopyLineObj(presentObject(BePastedLineObj), line, true);
        // The line moves as a whole. With X1 10 and X2 50 the span is 40, so a paste at 100 runs
        // from 100 to 140.
        const vb::Single dx = line.X2 - line.X1;
        const vb::Single dy = line.Y2 - line.Y1;
        line.X1 = LastUpX / z;
        line.Y1 = LastUpY / z;
        line.X2 = line.X1 + dx;
        line.Y2 = line.Y1 + dy;
    }
    if (added)
        drawOneObject(added);
    else
        Back1->Refresh();
}

void OrvanTextBox::Delete()
{
    if (CurObjID <= 0)
        return;
    const MixedObjs::Pointer object = MixedObjs->Item(CurObjID);
    if (!object)
        return;
    // An edit open on the deleted box has nowhere to go.
    if (m_editBox == object)
        dropTextEdit();
    // CurObjID is needed for the removal, so it is reset afterwards. Handles left showing would
    // belong to an object that is gone.
    MixedObjs->Remove(CurObjID);
    CurObjID = -1;
    hideTextHandles();
    hideLineHandles();
    ForceRefresh();
}

} // namespace scrivo
