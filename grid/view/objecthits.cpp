// The hit tests of the drawing objects: the first object of a kind under a point gets its outline shown
// over it, dotted, and the page surface shows the move pointer.
#include "grid/view/qgrid2.h"

#include "grid/edit/pagepointers.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/lineshape.h"
#include "grid/view/objecthitbox.h"

#include <QPixmap>

#include <cmath>

namespace lattix {

namespace {

constexpr gdi::Color outlineRed = gdi::rgb(255, 0, 0);

// The ends are display twips. Each setter refits the widget, so the line is at its final place
// only after the fourth.
void showLine(LineShape &line, vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2)
{
    line.setX1(x1);
    line.setY1(y1);
    line.setX2(x2);
    line.setY2(y2);
}

void markPicked(LineShape &line)
{
    line.setBorderStyle(gdi::PenStyle::Dot);
    line.setBorderColor(outlineRed);
    line.show();
}

// Unlike the line overload this does not show the box; ShowShapeFeedback has done so before.
void markPicked(BoxShape &box)
{
    box.setBorderStyle(gdi::PenStyle::Dot);
    box.setBorderColor(outlineRed);
}

} // namespace

// (X0, Y0) is the centre and (X1, Y1) a corner: 500 and 800 across give a left edge of 200 and a
// width of 600. commitBoxMove reads the centre back from this box.
void QGrid2::ShowShapeFeedback(BoxShape &Outline, vb::Single X0, vb::Single Y0, vb::Single X1, vb::Single Y1)
{
    const vb::Single dx = std::abs(X1 - X0);
    const vb::Single dy = std::abs(Y1 - Y0);
    Outline.Move(X0 - dx, Y0 - dy, 2 * dx, 2 * dy);
    Outline.show();
}

void QGrid2::ShowTriangleFeedback(vb::Single X0, vb::Single Y0, vb::Single X1, vb::Single Y1)
{
    const vb::Single dx = std::abs(X1 - X0);
    const vb::Single dy = std::abs(Y1 - Y0);
    // The direction of the sides matters: CommitTriMove takes the apex's x from the second end of
    // L1 and the base corner from the second end of L3.
    showLine(*L1, X0 - dx, Y0 + dy, X0, Y0 - dy);
    showLine(*L2, X0, Y0 - dy, X0 + dx, Y0 + dy);
    showLine(*L3, X0 - dx, Y0 + dy, X0 + dx, Y0 + dy);
    for (LineShape *side : {L1, L2, L3})
        side->show();
}

vb::Long QGrid2::GetLineID(vb::Single X, vb::Single Y)
{
    const auto hit = firstHit(object(LLines), X, Y, m_zoomFactor, lineHitBox);
    // On a miss the pointer and a line outline already shown are left as they are; the other hit
    // tests do the same.
    if (!hit) return -1;
    Back1->setMouseIcon(pointers::move());
    const vb::Single z = m_zoomFactor;
    // The object's page twips are scaled to display twips; CommitLineMove divides by the zoom to
    // get back.
    showLine(*Line1, hit->X1 * z, hit->Y1 * z, hit->X2 * z, hit->Y2 * z);
    markPicked(*Line1);
    return hit->ID;
}

vb::Long QGrid2::GetCircleID(float &X, float &Y)
{
    // X and Y are only read, although they are passed by reference.
    const auto hit = firstHit(object(CCircles), X, Y, m_zoomFactor, shapeHitBox);
    if (!hit) return -1;
    Back1->setMouseIcon(pointers::move());
    const vb::Single z = m_zoomFactor;
    ShowShapeFeedback(*ShapeCircle, hit->X1 * z, hit->Y1 * z, hit->X2 * z, hit->Y2 * z);
    markPicked(*ShapeCircle);
    return hit->ID;
}

vb::Long QGrid2::GetTriID(vb::Single X, vb::Single Y)
{
    const auto hit = firstHit(object(TTriangles), X, Y, m_zoomFactor, shapeHitBox);
    if (!hit) return -1;
    Back1->setMouseIcon(pointers::move());
    const vb::Single z = m_zoomFactor;
    // Puts the sides at the object's place and shows them before they get their dotted red pen.
    ShowTriangleFeedback(hit->X1 * z, hit->Y1 * z, hit->X2 * z, hit->Y2 * z);
    for (LineShape *side : {L1, L2, L3})
        markPicked(*side);
    return hit->ID;
}

vb::Long QGrid2::GetRectID(vb::Single X, vb::Single Y)
{
    const auto hit = firstHit(object(RRectangles), X, Y, m_zoomFactor, shapeHitBox);
    if (!hit) return -1;
    Back1->setMouseIcon(pointers::move());
    const vb::Single z = m_zoomFactor;
    ShowShapeFeedback(*ShapeRect, hit->X1 * z, hit->Y1 * z, hit->X2 * z, hit->Y2 * z);
    markPicked(*ShapeRect);
    return hit->ID;
}

vb::Long QGrid2::GetTextPotID(vb::Single X, vb::Single Y)
{
    const auto hit = firstHit(object(TextPots), X, Y, m_zoomFactor, textHitBox);
    if (!hit) return -1;
    Back1->setMouseIcon(pointers::move());
    const vb::Single z = m_zoomFactor;
    // A text object stores its top left corner and size, so its box needs no mirroring about a
    // centre.
    Shape1->Move(hit->X * z, hit->Y * z, hit->Width * z, hit->Height * z);
    Shape1->setBorderStyle(gdi::PenStyle::Dot);
    Shape1->show();
    return hit->ID;
}

// Returns the member itself, so a caller can also set the picked ID through it. Text leaves the
// switch and shares the final return, which gives the function a result on every path.
vb::Long &QGrid2::currentID(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Line: return CurLineID;
    case ObjectKind::Circle: return CurCircleID;
    case ObjectKind::Triangle: return CurTriID;
    case ObjectKind::Rectangle: return CurRectID;
    case ObjectKind::Text: break;
    }
    return CurTextID;
}

// At most one kind is reported, the first in the table with an ID of 1 or more; the -1 of a missed
// hit test does not count. With CurCircleID 3, CurTextID 7 and the rest -1, the answer is Circle.
std::optional<ObjectKind> QGrid2::pickedKind() const
{
    const std::pair<vb::Long, ObjectKind> ranked[] = {{CurLineID, ObjectKind::Line},
                                                      {CurCircleID, ObjectKind::Circle},
                                                      {CurTriID, ObjectKind::Triangle},
                                                      {CurRectID, ObjectKind::Rectangle},
                                                      {CurTextID, ObjectKind::Text}};
    for (const auto &[id, kind] : ranked) {
        if (id >= 1) return kind;
    }
    return std::nullopt;
}

// Hides only the widgets; the picked ID stays set.
void QGrid2::hideOutline(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Line: Line1->hide(); break;
    case ObjectKind::Circle: ShapeCircle->hide(); break;
    case ObjectKind::Triangle:
        // A triangle's outline is three separate line widgets, so they have to go together.
        for (LineShape *side : {L1, L2, L3})
            side->hide();
        break;
    case ObjectKind::Rectangle: ShapeRect->hide(); break;
    case ObjectKind::Text: Shape1->hide(); break;
    }
}

} // namespace lattix
