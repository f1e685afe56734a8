// Creating drawing objects with the mouse in drawing mode. A left press arms the first tool the host chose
// (DrawLine, DrawCircle, DrawTriangle, DrawRectangle, AddText) and records the start; a left drag shows the
// armed tool's rubber band, solid and black; a left release more than 60 page twips from the start, in
// either direction, creates the object with the ID after its kind's last-ID counter, draws it and tells
// the host (Release*, then Changed). A new text object opens its editor at once. The tool stays armed
// after a creation until the next left press; any other release disarms it.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/lineshape.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"

#include <QLineEdit>
#include <QPixmap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double creationDistance = 60; // page twips
constexpr vb::Single narrowestText = 300; // display twips
constexpr double textPoints = 12;
constexpr gdi::Color bandColour = 0;

// The next free ID after a kind's counter. Hosts may add objects under IDs of their own choosing, so an ID
// already taken is passed over rather than failing the drawing.
template <typename Objects>
vb::Long nextID(const Objects &objects, vb::Long &counter)
{
    vb::Long id = counter + 1;
    while (objects.Item(id))
        ++id;
    counter = id;
    return id;
}

void solidBlack(LineShape &line)
{
    line.setBorderStyle(gdi::PenStyle::Solid);
    line.setBorderColor(bandColour);
}

void solidBlack(BoxShape &box)
{
    box.setBorderStyle(gdi::PenStyle::Solid);
    box.setBorderColor(bandColour);
}

// The text editor's font for a new text object: 12 points at the zoom, as the screen realises it.
vb::Single textEditorPoints(vb::Single zoom)
{
    return vb::Single(gdi::zoomedPointSize(textPoints, zoom));
}

} // namespace

void QGrid2::drawingMouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    Back1->setMouseIcon(QPixmap()); // the standard arrow
    DrawStartX = X;
    DrawStartY = Y;
    Shape1->hide();
    if (Button == 1) armTool();
    pickOnPress(X, Y);
}

void QGrid2::armTool()
{
    const std::pair<bool, ObjectKind> tools[] = {{DrawLine, ObjectKind::Line},
                                                 {DrawCircle, ObjectKind::Circle},
                                                 {DrawTriangle, ObjectKind::Triangle},
                                                 {DrawRectangle, ObjectKind::Rectangle},
                                                 {AddText, ObjectKind::Text}};
    for (const auto &[chosen, kind] : tools) {
        if (!chosen) continue;
        ArmedTool = kind;
        if (kind == ObjectKind::Text) TextObjectHit = false;
        return;
    }
}

void QGrid2::drawingMouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    Back1->setMouseIcon(QPixmap());
    if (Button != 1) {
        hoverObjects(X, Y);
    } else if (ArmedTool) {
        showRubberBand(X, Y);
    } else {
        dragPickedOutline(X, Y);
    }
}

void QGrid2::showRubberBand(vb::Single X, vb::Single Y)
{
    switch (*ArmedTool) {
    case ObjectKind::Line:
        Line1->setX1(DrawStartX);
        Line1->setY1(DrawStartY);
        Line1->setX2(X);
        Line1->setY2(Y);
        solidBlack(*Line1);
        Line1->show();
        break;
    case ObjectKind::Circle:
        solidBlack(*ShapeCircle);
        ShowShapeFeedback(*ShapeCircle, DrawStartX, DrawStartY, X, Y);
        break;
    case ObjectKind::Triangle:
        ShowTriangleFeedback(DrawStartX, DrawStartY, X, Y);
        for (LineShape *side : {L1, L2, L3})
            solidBlack(*side);
        break;
    case ObjectKind::Rectangle:
        solidBlack(*ShapeRect);
        ShowShapeFeedback(*ShapeRect, DrawStartX, DrawStartY, X, Y);
        break;
    case ObjectKind::Text:
        if (TextObjectHit) return;
        showTextBand(X);
        break;
    }
    IsMovingObj = false;
}

// The text object's box: from the start, at least 300 display twips wide, one line of the editor's font
// high.
void QGrid2::showTextBand(vb::Single X)
{
    const vb::Single w = std::max(vb::Single(X - DrawStartX), narrowestText);
    const vb::Single points = textEditorPoints(m_zoomFactor);
    Text2->setFont(gdi::toQFont(gdi::Font{u"宋体"_s, double(points)}, gdi::screenDpi));
    Shape1->Move(DrawStartX, DrawStartY, w, points * 20);
    Shape1->setBorderStyle(gdi::PenStyle::Solid);
    Shape1->show();
}

void QGrid2::drawingMouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    if (Button == 1) {
        if (createDrawnObject(X, Y)) return;
        if (IsMovingObj) {
            if (const auto kind = pickedKind()) commitMove(*kind);
        }
    } else if (Button == 2) {
        reportPickedObject(Button, Shift, X, Y);
    }
    ArmedTool.reset();
}

bool QGrid2::createDrawnObject(vb::Single X, vb::Single Y)
{
    if (!ArmedTool) return false;
    if (m_zoomFactor == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    const vb::Single z = m_zoomFactor;
    if (!(std::abs(X - DrawStartX) / z > creationDistance || std::abs(Y - DrawStartY) / z > creationDistance))
        return false;

    const ObjectKind kind = *ArmedTool;
    if (kind == ObjectKind::Text) {
        if (!TextObjectHit) {
            showTextBand(X); // the box as the last drag step left it
            const vb::Single points = textEditorPoints(z);
            CurTextID = nextID(object(TextPots), LastTextID);
            const auto o = TextPots->Add(CurTextID, u"宋体"_s, 12, false, false, false, false);
            o->ForeColor = 0;
            o->X = DrawStartX / z;
            o->Y = DrawStartY / z;
            o->Width = Shape1->Width() / z;
            o->Height = Shape1->Height() / z;
            o->FontSize = points / z;
            Q_EMIT Changed();
            ShowObjText2();
            Text2->clear();
        }
        hideAllOutlines();
        Q_EMIT ReleaseText();
        return true;
    }

    const auto place = [&](ShapeObject &o) {
        o.X1 = DrawStartX / z;
        o.Y1 = DrawStartY / z;
        o.X2 = X / z;
        o.Y2 = Y / z;
        return shapeObjectArea(kind, o, {z, PixelsPerTwipX, PixelsPerTwipY});
    };
    gdi::Rect area;
    switch (kind) {
    case ObjectKind::Line: area = place(*LLines->Add(nextID(object(LLines), LastLineID), 0, 1, 1)); break;
    case ObjectKind::Circle: area = place(*CCircles->Add(nextID(object(CCircles), LastCircleID), 0, 1, 1)); break;
    case ObjectKind::Triangle: area = place(*TTriangles->Add(nextID(object(TTriangles), LastTriID), 0, 1, 1)); break;
    case ObjectKind::Rectangle:
        area = place(*RRectangles->Add(nextID(object(RRectangles), LastRectID), 0, 1, 1));
        break;
    case ObjectKind::Text: break;
    }
    currentID(kind) = -1;
    hideAllOutlines();
    // Drawn through the page painter, so the new object lies in its painting order with the others.
    repaintSurfaceArea(area);
    switch (kind) {
    case ObjectKind::Line: Q_EMIT ReleaseLine(); break;
    case ObjectKind::Circle: Q_EMIT ReleaseCircle(); break;
    case ObjectKind::Triangle: Q_EMIT ReleaseTri(); break;
    case ObjectKind::Rectangle: Q_EMIT ReleaseRect(); break;
    case ObjectKind::Text: break;
    }
    Q_EMIT Changed();
    return true;
}

void QGrid2::hideAllOutlines()
{
    for (const ObjectKind kind : {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle, ObjectKind::Rectangle,
                                  ObjectKind::Text})
        hideOutline(kind);
}

} // namespace lattix
