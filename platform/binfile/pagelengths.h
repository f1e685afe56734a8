#pragma once

#include <QString>

// The bounds of what the charts' and the organisation chart's streams hold of a page. The readers refuse a
// value outside them as damage, and the setters and property bags that take the same values keep to them,
// so what can be set can also be saved and loaded. Drawing then never meets a length that costs unbounded
// time or memory, nor one that no integer pixel can hold.
namespace binfile::pagelengths {

// A paper side, and with it every length on the paper (frame rows and columns, line widths, tick lengths):
// millimetres, from 0.
constexpr double largestMM = 600;
// A margin of the frame: the frame may start off the paper, by no more than a paper side either way.
constexpr double largestOffsetMM = largestMM;
// The spacing of ticks and parallel lines: 0 (none), else at least the tenth of a millimetre its dialog
// takes, so a line never carries more ticks than its length in tenths of a millimetre.
constexpr double leastSpacingMM = 0.1;
// A position or size on the page in page pixels at zoom 1 (a vertex, a text box's corner and size): a paper
// side at 10 pixels a millimetre, on the paper or off it by up to that much.
constexpr double largestPixels = largestMM * 10;
// The years of a time axis: those a date can have, as the settings dialog takes them.
constexpr int firstYear = 100;
constexpr int lastYear = 9999;

// Within the bounds (a NaN never is).
constexpr bool isLength(double mm) { return mm >= 0 && mm <= largestMM; }
constexpr bool isOffset(double mm) { return mm >= -largestOffsetMM && mm <= largestOffsetMM; }

// What a setter says when it refuses a length or a margin beyond the bounds; empty when it takes the value.
inline QString lengthRefusal(double mm)
{
    return isLength(mm) ? QString() : QStringLiteral("长度值应在 0 到 600 毫米之间！");
}
inline QString offsetRefusal(double mm)
{
    return isOffset(mm) ? QString() : QStringLiteral("边距值应在 -600 到 600 毫米之间！");
}

} // namespace binfile::pagelengths
