// Picking a drawing object with a press on the page: the hit tests run in painting order and stop at the
// first hit. Only the picked kind keeps a current ID; every other kind's becomes -1 and its outline is
// hidden, so a later delete or move command never acts on an object picked long before.
#include "grid/view/qgrid2.h"

#include "grid/view/drawingobjectpainter.h"

namespace lattix {

std::optional<ObjectKind> QGrid2::PickDrawingObject(vb::Single X, vb::Single Y)
{
    const auto hitTest = [&](ObjectKind kind) -> vb::Long {
        switch (kind) {
        case ObjectKind::Line: return GetLineID(X, Y);
        case ObjectKind::Circle: {
            float x = X;
            float y = Y;
            return GetCircleID(x, y);
        }
        case ObjectKind::Triangle: return GetTriID(X, Y);
        case ObjectKind::Rectangle: return GetRectID(X, Y);
        case ObjectKind::Text: break;
        }
        return GetTextPotID(X, Y);
    };
    constexpr ObjectKind order[] = {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle,
                                    ObjectKind::Rectangle, ObjectKind::Text};
    std::optional<ObjectKind> picked;
    for (const ObjectKind kind : order) {
        const vb::Long id = picked ? -1 : hitTest(kind);
        currentID(kind) = id >= 1 ? id : -1;
        if (id >= 1) picked = kind;
    }
    if (picked) {
        for (const ObjectKind kind : order) {
            if (kind != *picked) hideOutline(kind);
        }
    }
    return picked;
}

} // namespace lattix
