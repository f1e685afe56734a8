#pragma once

#include <QtGlobal>

// The integer types of the stored formats and VB's conversions to them.
namespace vb {

using Integer = qint16; // VB Integer
using Long = qint32;    // VB Long
using Single = float;   // VB Single: arithmetic stays in float

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Int: the greatest whole number at or below the value (-2.5 -> -3, 2.5 -> 2).
double Int(double value);

// CInt and CLng: half-to-even rounding, then run-time error 6 (overflow) outside the type's range or for NaN.
Integer cInt(double value);
Long cLng(double value);

// A whole number narrowed to Integer or Long, with run-time error 6 when it does not fit.
Integer toInteger(qint64 value);
Long toLong(qint64 value);

// VB's RGB(): red in the low byte.
constexpr Long rgb(int red, int green, int blue)
{
    return Long((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

} // namespace vb
