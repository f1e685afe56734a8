/*
 * Publishes the class's dispatch table and draws three plain line forms: the polyline as given,
 * and the same points flattened to one y or one x. The drawing methods share one path: check the
 * arrays, select a pen for the scope, then hand the coordinates to drawPolyline, which rounds them
 * to device units as it goes.
 */
#include "spline/cspline.h"

#include "spline/module1.h"

using namespace Qt::StringLiterals;

namespace flexara {

// The table is a function-local static, built on the first call and kept until the program ends,
// so callers may hold on to the reference.
const automation::Interface &cSpline::interface()
{
    using automation::MemberKind;
    // The entry order and the identifiers are fixed: the chart controls call through them. 0x60030002 is
    // left unused.
    static const automation::Interface table(u"_cSpline"_s,
                                             {
                                                 {u"DrawSingleLine"_s, 0x60030000, MemberKind::Method},
                                                 {u"DrawSpline"_s, 0x60030001, MemberKind::Method},
                                                 {u"DrawDoubleLine"_s, 0x60030003, MemberKind::Method},
                                                 {u"DrawMianCengLine"_s, 0x60030004, MemberKind::Method},
                                                 {u"DrawSuiDaoLine"_s, 0x60030005, MemberKind::Method},
                                                 {u"DrawQiaoLiangShangBu"_s, 0x60030006, MemberKind::Method},
                                                 {u"DrawQiaoLiangXiaBu"_s, 0x60030007, MemberKind::Method},
                                                 {u"DrawFangHuLine"_s, 0x60030008, MemberKind::Method},
                                                 {u"DrawJiCengLine"_s, 0x60030009, MemberKind::Method},
                                                 {u"FormSpLine"_s, 0x6003000A, MemberKind::Method},
                                                 {u"DrawHorLine"_s, 0x6003000B, MemberKind::Method},
                                                 {u"DrawVerLine"_s, 0x6003000C, MemberKind::Method},
                                             });
    return table;
}

void cSpline::DrawSingleLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                             LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const
{
    if (!isLine(PX, PY)) return;
    // The pen is made after the check, so arrays that describe no line leave the context
    // untouched.
    gdi::SelectedPen pen(hdc, makePen(nStyle, nWidth, crColor));
    drawPolyline(hdc, PX, PY);
}

void cSpline::DrawHorLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                          LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const
{
    if (!isLine(PX, PY)) return;
    gdi::SelectedPen pen(hdc, makePen(nStyle, nWidth, crColor));
    // Later y values count only towards the size check: (0,5), (10,9), (20,7) is drawn as (0,5),
    // (10,5), (20,5).
    drawPolyline(hdc, PX, SingleArray(PX.size(), PY[0]));
}

void cSpline::DrawVerLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                          LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor) const
{
    if (!isLine(PX, PY)) return;
    gdi::SelectedPen pen(hdc, makePen(nStyle, nWidth, crColor));
    // The same points become (0,5), (0,9), (0,7) here, so the line runs back over itself where y
    // turns round.
    drawPolyline(hdc, SingleArray(PY.size(), PX[0]), PY);
}

} // namespace flexara
