#pragma once

#include "grid/model/keyedlist.h"
#include "platform/vb/variant.h"

#include <QString>

// The drawing objects over a grid page (lines, circles, triangles, rectangles, text objects) and their
// collections, each keyed by the object's ID and enumerated (painted, hit-tested) in order of addition.
// Coordinates are twips at zoom 1 from the page's top-left corner. Painting, hit testing and moving belong
// to the grid's view and editing code.
namespace lattix {

// Fields shared by the four shape kinds; what the two points mean depends on the kind.
struct ShapeObject
{
    vb::Long ID = 0;
    vb::Single X1 = 0;
    vb::Single Y1 = 0;
    vb::Single X2 = 0;
    vb::Single Y2 = 0;
    vb::Long ForeColor = 0;
    vb::Long DrawMode = 0; // brush style: 0 solid, 1 not filled, 2 horizontal hatch
    vb::Long LineWidth = 0; // device pixels
    vb::Variant Tag;
};

struct LLine : ShapeObject {};      // the segment (X1, Y1)-(X2, Y2)
struct CCircle : ShapeObject {};    // centre (X1, Y1), (X2, Y2) a corner of its box
struct TTriangle : ShapeObject {};  // apex above (X1, Y1), (X2, Y2) a base corner
struct RRectangle : ShapeObject {}; // centre (X1, Y1), (X2, Y2) a corner

struct TextPot
{
    vb::Long ID = 0;
    QString Text;
    vb::Single X = 0;
    vb::Single Y = 0;
    vb::Single Height = 0;
    vb::Single Width = 0;
    vb::Long ForeColor = 0;
    QString FontName;
    vb::Single FontSize = 0; // points at zoom 1
    bool FontUnderline = false;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    vb::Variant Tag;
};

// Count, Remove, Item and Clear of every drawing-object collection. Item of a missing ID gives no object;
// Remove of a missing ID is run-time error 5; Add of an ID already present is run-time error 457.
template <typename T>
class DrawingObjects
{
public:
    vb::Long Count() const { return m_objects.count(); }
    void Remove(vb::Long ID) { m_objects.remove(ID); }
    std::shared_ptr<T> Item(vb::Long ID) const { return m_objects.item(ID); }
    void Clear() { m_objects.clear(); }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

protected:
    KeyedList<T> m_objects;
};

template <typename T>
class ShapeObjects : public DrawingObjects<T>
{
public:
    std::shared_ptr<T> Add(vb::Long ID, vb::Long ForeColor = 0, vb::Long LineWidth = 1, vb::Long DrawMode = 1)
    {
        auto object = std::make_shared<T>();
        object->ID = ID;
        object->ForeColor = ForeColor;
        object->LineWidth = LineWidth;
        object->DrawMode = DrawMode;
        this->m_objects.add(ID, object);
        return object;
    }
};

using LLines = ShapeObjects<LLine>;
using CCircles = ShapeObjects<CCircle>;
using TTriangles = ShapeObjects<TTriangle>;
using RRectangles = ShapeObjects<RRectangle>;

class TextPots : public DrawingObjects<TextPot>
{
public:
    std::shared_ptr<TextPot> Add(vb::Long ID, const QString &FontName = QStringLiteral("宋体"),
                                 vb::Single FontSize = 12, bool FontBold = false, bool FontItalic = false,
                                 bool FontStrikethru = false, bool FontUnderline = false)
    {
        auto object = std::make_shared<TextPot>();
        object->ID = ID;
        object->FontName = FontName;
        object->FontSize = FontSize;
        object->FontBold = FontBold;
        object->FontItalic = FontItalic;
        object->FontStrikethru = FontStrikethru;
        object->FontUnderline = FontUnderline;
        m_objects.add(ID, object);
        return object;
    }
};

} // namespace lattix
