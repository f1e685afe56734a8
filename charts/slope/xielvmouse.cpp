// What the mouse editing draws and adds in the slope diagram: a rubber band and new lines in the armed work
// class's style, and dotted straight drag outlines.
#include "charts/slope/xielv.h"

#include "charts/common/drawtarget.h"
#include "charts/slope/workclassstyle.h"
#include "controls/background/commonback.h"

namespace slopix {

namespace {

// Stored in place of a length the armed class does not use, so a line later given another class
// has 1.5 mm there instead of 0.
constexpr vb::Single unusedLength = 1.5f;
// Millimetres stored in a new class 5 line; its rubber band is one pixel wide instead.
constexpr vb::Single tongDaoWidth = 0.2f;

} // namespace

// Keeps two sets of values side by side: what the rubber band is drawn with (widthMM, onePixel,
// dis, lenth) and what the new line stores (storedWidth, storedDis, storedLenth). They differ for
// class 5 and wherever a length is 0.
struct XieLv::Armed
{
    qint32 workClass = 0;
    flexara::LineStyleConstant style = flexara::OrvanSolid;
    vb::Single widthMM = 0; // 0 with onePixel
    bool onePixel = false;
    gdi::Color color = 0;
    vb::Single dis = 0;   // mm
    vb::Single lenth = 0; // mm
    vb::Single storedWidth = 0;
    vb::Single storedDis = unusedLength;
    vb::Single storedLenth = unusedLength;
};

// The first armed flag in declaration order picks the class (ShangBu before XiaBu).
bool XieLv::armedClass(Armed &a) const
{
    const auto set = [&](qint32 workClass, vb::Single width, gdi::Color color, vb::Single dis, vb::Single lenth) {
        a.workClass = workClass;
        a.widthMM = width;
        a.storedWidth = width;
        a.color = color;
        a.dis = dis;
        a.lenth = lenth;
        // Class 1 at its defaults has dis 1.5 and lenth 0 and so stores 1.5 for both; class 4 with
        // 3 and 3 stores 3 and 3.
        a.storedDis = dis > 0 ? dis : unusedLength;
        // A new line keeps the tick length it was drawn with.
        a.storedLenth = lenth > 0 ? lenth : unusedLength;
        return true;
    };
    if (DrawingZhunBei) return set(XieLvZhunBei, CurZhunBeiLineWidth, CurZhunBeiLineColor, 0, 0);
    if (DrawingLuJi) return set(XieLvLuJi, CurLuJiLineWidth, CurLuJiLineColor, CurLuJiDis, 0);
    if (DrawingJiCeng) return set(XieLvJiCeng, CurJiCengLineWidth, CurJiCengLineColor, CurJiCengDis, 0);
    if (DrawingMianCeng) return set(XieLvMianCeng, CurMianCengLineWidth, CurMianCengLineColor, CurMianCengDis, 0);
    if (DrawingFangHu)
        return set(XieLvFangHu, CurFangHuLineWidth, CurFangHuLineColor, CurFangHuDis, CurFangHuLenth);
    if (DrawingTongDao) {
        set(XieLvTongDao, 0, CurTongDaoLineColor, CurTongDaoDis, 0);
        a.style = flexara::OrvanDash;
        a.onePixel = true;
        // Must follow set(), which has just put the drawing width 0 into storedWidth.
        a.storedWidth = tongDaoWidth;
        return true;
    }
    if (DrawingQiaoLiangShangBu)
        return set(XieLvQiaoLiangShangBu, CurQiaoLiangShangBuLineWidth, CurQiaoLiangShangBuLineColor,
                   CurQiaoLiangShangBuDis, CurQiaoLiangShangBuLenth);
    if (DrawingQiaoLiangXiaBu)
        return set(XieLvQiaoLiangXiaBu, CurQiaoLiangXiaBuLineWidth, CurQiaoLiangXiaBuLineColor,
                   CurQiaoLiangXiaBuDis, CurQiaoLiangXiaBuLenth);
    if (DrawingSuiDao) return set(XieLvSuiDao, CurSuiDaoLineWidth, CurSuiDaoLineColor, CurSuiDaoDis, 0);
    return false;
}

bool XieLv::shapeArmed() const
{
    Armed armed;
    return armedClass(armed);
}

gdi::Color XieLv::armedColor() const
{
    Armed armed;
    // The result is ignored: with no flag set the colour stays at its default 0.
    armedClass(armed);
    return armed.color;
}

void XieLv::drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    Armed a;
    if (!armedClass(a)) return;
    const vb::Single scale = PixPerMMX() * ZoomFactor();
    // A half goes to the even neighbour, so 2.5 pixels become 2 and 3.5 become 4.
    const qint32 width = a.onePixel ? 1 : qint32(vb::roundHalfEven(PixPerMMX() * a.widthMM * ZoomFactor()));
    // The caller's colour is used and not a.color, so the band may be drawn in another colour than
    // the new line will store.
    drawWorkClass(Back1->hdc(), a.workClass, X, Y, a.style, width, color, a.dis * scale, a.lenth * scale);
}

std::shared_ptr<charts::AllP> XieLv::addArmedLine(vb::Long ID)
{
    // Needs a flag to be set, so it belongs after shapeArmed() and before disarmShapes(); an
    // unfilled row would describe a class 0 line of width 0.
    Armed a;
    armedClass(a);
    lines();
    return AllPs->Add(ID, a.workClass, a.style, a.storedWidth, a.color, a.storedDis, a.storedLenth);
}

void XieLv::disarmShapes()
{
    // All nine must go, because armedClass takes the first flag it finds and a leftover one could
    // win over a flag set later.
    DrawingZhunBei = DrawingLuJi = DrawingJiCeng = DrawingMianCeng = DrawingFangHu = DrawingTongDao =
        DrawingQiaoLiangShangBu = DrawingQiaoLiangXiaBu = DrawingSuiDao = false;
}

void XieLv::drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    charts::spline().DrawSingleLine(Back1->hdc(), X, Y, flexara::OrvanDot, 1, color);
}

} // namespace slopix
