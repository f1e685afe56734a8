#pragma once

#include "grid/model/drawingobjects.h"
#include "platform/vb/numeric.h"

namespace lattix {

// The box in which a drawing object is hit, in display twips: every bound in page twips x zoom, taken in
// single precision. A point on an edge is outside.
struct HitBox
{
    vb::Single left = 0;
    vb::Single top = 0;
    vb::Single right = 0;
    vb::Single bottom = 0;

    bool contains(vb::Single x, vb::Single y) const { return left < x && x < right && top < y && y < bottom; }
};

// A line's bounding box, each side shorter than 100 twips widened by 100 at both ends.
HitBox lineHitBox(const ShapeObject &line, vb::Single zoom);
// A circle's, triangle's or rectangle's box: centred on (X1, Y1), reaching as far as (X2, Y2) does.
HitBox shapeHitBox(const ShapeObject &shape, vb::Single zoom);
HitBox textHitBox(const TextPot &text, vb::Single zoom);

// The first object of a collection, in order of addition, whose box holds the point; none when no box does.
template <typename T, typename Box>
std::shared_ptr<T> firstHit(const DrawingObjects<T> &objects, vb::Single x, vb::Single y, vb::Single zoom, Box box)
{
    for (const std::shared_ptr<T> &item : objects) {
        if (item && box(*item, zoom).contains(x, y))
            return item;
    }
    return nullptr;
}

} // namespace lattix
