#pragma once

#include "orgchart/model/objects.h"
#include "platform/gdi/rect.h"

// Which part of an object a point on the paper (paper pixels at zoom z) falls in.
namespace scrivo {

// Text box: Grab within 6 pixels of a rectangle's bounds or on a diamond's edge band, Text in the rest of a
// rectangle or a diamond's central rectangle, Corner in a diamond's bounds outside both. edit is the
// rectangle an editor opened there covers.
enum class BoxZone { Outside, Grab, Text, Corner };
struct BoxHit
{
    BoxZone zone = BoxZone::Outside;
    gdi::Rect edit;
};
BoxHit hitTextCap(const TextCap &box, float X, float Y, float z);

// Line: Grab inside its bounds and within 6 pixels of it, Near inside its bounds but farther.
enum class LineZone { Outside, Grab, Near };
LineZone hitLineObj(const LineObj &line, float X, float Y, float z);

// The diamond's central rectangle, each side rounded.
gdi::Rect diamondCentre(const gdi::Rect &bounds);

} // namespace scrivo
