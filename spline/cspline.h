#pragma once

#include "spline/linestyleconstant.h"

#include "platform/automation/interface.h"
#include "platform/gdi/drawingcontext.h"

#include <QList>
#include <QStringView>

namespace flexara {

// A point list crosses as two of these, x and y, indexed from 0: point i is (PX[i], PY[i]) and the upper
// bound is size() - 1. The library only reads them; FormSpLine fills its two output arrays.
using SingleArray = QList<float>;

// Identity of the class library and its class, as the chart controls were built against it.
inline constexpr QStringView typeLibraryName = u"Flexara"; // version 22.0
inline constexpr QStringView typeLibraryId = u"{BBE18646-AA51-4DB7-826F-3B155ACA2360}";
inline constexpr QStringView classId = u"{586F53AB-79B0-47AC-B050-40E86682F19B}";
inline constexpr QStringView programId = u"Flexara.cSpline";
inline constexpr QStringView interfaceId = u"{54CB2659-E420-4FD8-9050-0FFE57540082}";
inline constexpr QStringView lineStyleConstantId = u"{E55E26E1-E431-4C7E-B10C-706126254699}";

// Draws the line styles of the road-works charts onto a drawing context: polylines, step lines, parametric
// cubic splines, lines with a parallel companion and ticked lines. Every length is in the device units of
// the context (pixels on the screen); every coordinate is taken to the nearest whole unit, halves to even.
//
// A plain class, called early-bound by the chart controls: its methods take the drawing context and the
// point arrays by reference, which late binding cannot carry, so it is no QObject. interface() gives the
// members in the order of the dual interface with their dispatch identifiers.
//
// The instance holds no state; one instance may serve every caller, one call at a time. Each call makes
// its own pens, selects them for the length of the call and restores the context's previous pen on every
// exit. Arrays whose sizes differ or that hold fewer than two points draw nothing. Failures are thrown as
// vb::RuntimeError with the source "Flexara.cSpline"; the library never shows a message, and what was
// drawn before a failure stays drawn.
class cSpline
{
public:
    static const automation::Interface &interface();

    void DrawSingleLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                        LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const;

    // The spline through the points, sampled every iPrecision units of chord length and drawn as a
    // polyline. At most 32,767 points (error 6 beyond). A step that is not above 0, or too small to advance
    // along a span, is refused with error 5, and more samples than a 32-bit count with error 6, before
    // anything is drawn.
    void DrawSpline(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                    LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float iPrecision = 18) const;

    // The polyline and a parallel one at distance D (left of the direction of travel on a y-down device,
    // a negative D on the other side). They differ in the pens of the two lines.
    void DrawDoubleLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                        LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D = 5) const;
    void DrawMianCengLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                          LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D = 5) const;
    void DrawSuiDaoLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                        LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D = 5) const;

    // The polyline with a tick of length Lenth every Dis units along each segment, counted afresh from
    // every vertex.
    void DrawQiaoLiangShangBu(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                              LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis = 10,
                              float Lenth = 5) const;
    void DrawQiaoLiangXiaBu(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                            LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis = 10,
                            float Lenth = 5) const;
    void DrawFangHuLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                        LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis = 10,
                        float Lenth = 10) const;

    void DrawJiCengLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                        LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D = 5) const;

    // The samples DrawSpline would draw, stored into DesX and DesY (resized to the sample count): each
    // span's start and every further step along it, then its exact end point. Returns false, leaving both
    // untouched, when the sources' sizes differ or hold fewer than two points; a failure (as DrawSpline's)
    // leaves them untouched too.
    bool FormSpLine(const SingleArray &SourceX, const SingleArray &SourceY, SingleArray &DesX,
                    SingleArray &DesY, float iPrecision = 18) const;

    // Step lines: every point at the first point's y (DrawHorLine) or at its x (DrawVerLine).
    void DrawHorLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                     LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const;
    void DrawVerLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                     LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const;

private:
    // The samples of the spline through X, Y (at least two points, equal sizes) every iPrecision units.
    static void SolveSpline(const SingleArray &X, const SingleArray &Y, float iPrecision,
                            SingleArray &sampleX, SingleArray &sampleY);
};

} // namespace flexara
