// Editing with the mouse on the paper panel. While the mouse is busy the feedback (rubber band, drag traces,
// handles) is drawn straight onto the panel's image with the XOR pen, drawn twice to erase; the page is
// repainted in full once per committed edit.
#include "charts/slope/xielv.h"

#include "charts/common/drawtarget.h"
#include "charts/slope/workclassstyle.h"
#include "charts/slope/xielvcursors.h"
#include "controls/background/commonback.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

constexpr qint16 leftButton = 1;
constexpr qint16 rightButton = 2;
constexpr qint16 xorPen = 7;
constexpr qint16 copyPen = 13;
constexpr gdi::Color red = 255;
constexpr vb::Single lowestReleasePoint = 88; // the paste point stays clear of the paper's top-left corner
constexpr vb::Single unusedLength = 1.5f;
constexpr vb::Single tongDaoWidth = 0.2f;

} // namespace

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

void XieLv::drawArmed(const Armed &a, gdi::Color color)
{
    const vb::Single scale = PixPerMMX() * ZoomFactor();
    const qint32 width = a.onePixel ? 1 : qint32(vb::roundHalfEven(PixPerMMX() * a.widthMM * ZoomFactor()));
    drawWorkClass(Back1->hdc(), a.workClass, PX, PY, a.style, width, color, a.dis * scale, a.lenth * scale);
}

void XieLv::addDrawnLine(const Armed &a)
{
    AllCount += 1;
    lines();
    const auto line = AllPs->Add(AllCount, a.workClass, a.style, a.storedWidth, a.color, a.storedDis, a.storedLenth);
    charts::PointsFromPixels(PX, PY, *line->cPs, ZoomFactor());
}

void XieLv::showCursor(int resource)
{
    if (m_cursor == resource) return;
    m_cursor = resource;
    Back1->setMouseIcon(editingCursor(resource));
}

void XieLv::clearDrawing()
{
    DrawingZhunBei = DrawingLuJi = DrawingJiCeng = DrawingMianCeng = DrawingFangHu = DrawingTongDao =
        DrawingQiaoLiangShangBu = DrawingQiaoLiangXiaBu = DrawingSuiDao = false;
    PX = {0};
    PY = {0};
    PointCount = 0;
}

void XieLv::trapMouseError(const QString &handler, const std::exception &error)
{
    if (!charts::isOutOfMemory(error)) {
        charts::showTrappedError(handler, error);
        return;
    }
    ui::messageBox(u"内存溢出，程序即将终止运行！"_s, ui::Icon::Information, ui::Buttons::Ok, u"部件异常"_s);
    Q_EMIT OutOfMemory();
}

void XieLv::Back1_MouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    try {
        mouseDown(Button, X, Y);
    } catch (const std::exception &error) {
        trapMouseError(u"Back1_MouseDown"_s, error);
    }
}

void XieLv::Back1_MouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    try {
        mouseMove(Button, X, Y);
    } catch (const std::exception &error) {
        if (charts::isOutOfMemory(error)) {
            try {
                keepDrawnLine();
            } catch (const std::exception &) {
            }
        }
        trapMouseError(u"Back1_MouseMove"_s, error);
    }
}

void XieLv::Back1_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    try {
        mouseUp(Button, Shift, X, Y);
    } catch (const std::exception &error) {
        trapMouseError(u"Back1_MouseUp"_s, error);
    }
}

void XieLv::mouseDown(qint16 Button, vb::Single X, vb::Single Y)
{
    if (LineSelected) {
        if (CurID >= 1) {
            if (const auto line = AllPs ? AllPs->Item(CurID) : nullptr) {
                Back1->setDrawMode(xorPen);
                drawHandles(*line, BackColor() ^ red);
                Back1->setDrawMode(copyPen);
                DrawAllP(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
                Back1->Refresh();
            }
        }
        LineSelected = false;
    }
    Back1->setDrawMode(copyPen);
    CurID = -1;
    // A new press starts without the grab of the previous one, so a right click always ends a drawing.
    MovingPoint = false;
    MovingLine = false;

    if (!IsDrawing) {
        showCursor(101);
        if (const auto line = lineAt(X, Y)) {
            CurID = line->ID;
            drawHandles(*line, red);
            LineSelected = true;
            DownX = X;
            DownY = Y;
            if (charts::FindVertex(X, Y, *line->cPs, ZoomFactor(), CurPointID)) {
                showCursor(105);
                MovingLine = false;
                MovingPoint = true;
                const auto vertex = line->cPs->Item(QString::number(CurPointID));
                m_grabbedX = vertex->X;
                m_grabbedY = vertex->Y;
                m_vertexMoved = false;
                Q_EMIT LineMouseDown();
                return;
            }
            charts::PixelsFromPoints(*line->cPs, PixPerMMX(), PixPerMMY(), ZoomFactor(), PixPerMMX(), PixPerMMY(),
                                     PX, PY);
            MovedX = PX;
            MovedY = PY;
            MovingLine = true;
            MovingPoint = false;
            showCursor(103);
            Q_EMIT LineMouseDown();
            return;
        }
    }

    if (Button == rightButton) {
        if (PointCount > 1) IsDrawing = false;
        return;
    }
    if (Button != leftButton || !IsDrawing) return;
    PX.resize(PointCount + 1);
    PY.resize(PointCount + 1);
    PX[PointCount] = X;
    PY[PointCount] = Y;
    if (PointCount > 1 && PX[PointCount - 1] == X && PY[PointCount - 1] == Y) return;
    PointCount += 1;
}

void XieLv::mouseMove(qint16 Button, vb::Single X, vb::Single Y)
{
    if (Button == leftButton) {
        const auto line = AllPs && CurID > 0 ? AllPs->Item(CurID) : nullptr;
        if (MovingPoint && line && CurPointID > 0) {
            const auto vertex = line->cPs->Item(QString::number(CurPointID));
            if (!vertex) return;
            showCursor(105);
            Back1->setDrawMode(xorPen);
            DrawLineXorThin(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
            vertex->X = X / ZoomFactor();
            vertex->Y = Y / ZoomFactor();
            m_vertexMoved = true;
            DrawLineXorThin(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
            Back1->Refresh();
        } else if (MovingLine && line) {
            showCursor(104);
            Back1->setDrawMode(xorPen);
            const gdi::Color trace = BackColor() ^ line->crColor;
            charts::spline().DrawSingleLine(Back1->hdc(), MovedX, MovedY, flexara::OrvanDot, 1, trace);
            dragLineTo(X, Y);
            charts::spline().DrawSingleLine(Back1->hdc(), MovedX, MovedY, flexara::OrvanDot, 1, trace);
            Back1->Refresh();
        }
        return;
    }
    if (IsDrawing) {
        showCursor(101);
        if (PointCount < 1) return;
        Armed armed;
        const bool styled = armedClass(armed);
        Back1->setDrawMode(xorPen);
        if (styled) drawArmed(armed, BackColor() ^ armed.color);
        PX.resize(PointCount + 1);
        PY.resize(PointCount + 1);
        PX[PointCount] = X;
        PY[PointCount] = Y;
        if (styled) drawArmed(armed, BackColor() ^ armed.color);
        Back1->Refresh();
        return;
    }
    showCursor(101);
    const auto line = lineAt(X, Y);
    if (!line) return;
    showCursor(103);
    if (LineSelected && line->ID == CurID && charts::FindVertex(X, Y, *line->cPs, ZoomFactor(), CurPointID))
        showCursor(105);
}

void XieLv::mouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    LastUpX = X < lowestReleasePoint ? lowestReleasePoint : X;
    LastUpY = Y < lowestReleasePoint ? lowestReleasePoint : Y;

    if (Button == rightButton) {
        if (MovingPoint || MovingLine) {
            MovingPoint = false;
            MovingLine = false;
            if (X == DownX && Y == DownY) {
                Q_EMIT LineMouseUp();
                MovingPoint = false;
                MovingLine = false;
            }
            return;
        }
        Armed armed;
        if (!IsDrawing && !armedClass(armed)) {
            qint16 button = Button;
            qint16 shift = Shift;
            float x = X;
            float y = Y;
            Q_EMIT MouseUp(button, shift, x, y);
            return;
        }
        if (!IsDrawing) finishLine();
        return;
    }
    if (Button != leftButton) return;

    const bool moved = X != DownX || Y != DownY;
    const auto line = AllPs && CurID > 0 ? AllPs->Item(CurID) : nullptr;
    if (MovingPoint && line && CurPointID > 0) {
        const auto vertex = line->cPs->Item(QString::number(CurPointID));
        if (!vertex) return;
        if (!moved) {
            if (m_vertexMoved) {
                // Back at the press pixel: the vertex returns to where it was, and both traces go.
                Back1->setDrawMode(xorPen);
                DrawLineXorThin(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
                vertex->X = m_grabbedX;
                vertex->Y = m_grabbedY;
                DrawLineXorThin(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
                Back1->setDrawMode(copyPen);
                Back1->Refresh();
                m_vertexMoved = false;
            }
            return;
        }
        showCursor(105);
        Back1->setDrawMode(copyPen);
        vertex->X = X / ZoomFactor();
        vertex->Y = Y / ZoomFactor();
        charts::cPs &points = *line->cPs;
        if (vertex->X > points.MaxX) points.MaxX = vertex->X;
        if (vertex->Y > points.MaxY) points.MaxY = vertex->Y;
        if (vertex->X < points.MinX) points.MinX = vertex->X;
        if (vertex->Y < points.MinY) points.MinY = vertex->Y;
        CurID = -1;
        CurPointID = -1;
        MovingPoint = false;
        LineSelected = false;
        ForceRefresh();
        Q_EMIT Change();
        return;
    }
    if (MovingLine && line && moved) {
        showCursor(104);
        Back1->setDrawMode(copyPen);
        dragLineTo(X, Y);
        charts::PointsFromPixels(MovedX, MovedY, *line->cPs, ZoomFactor());
        CurID = -1;
        CurPointID = -1;
        MovingLine = false;
        LineSelected = false;
        MovedX.clear();
        MovedY.clear();
        PX = {0};
        PY = {0};
        ForceRefresh();
        Q_EMIT Change();
    }
}

void XieLv::dragLineTo(vb::Single X, vb::Single Y)
{
    MoveDX = X - DownX;
    MoveDY = Y - DownY;
    MovedX.resize(PX.size());
    MovedY.resize(PY.size());
    for (qsizetype i = 0; i < PX.size() && i < PY.size(); ++i) {
        MovedX[i] = PX[i] + MoveDX;
        MovedY[i] = PY[i] + MoveDY;
    }
}

void XieLv::finishLine()
{
    Armed armed;
    const bool styled = armedClass(armed);
    Back1->setDrawMode(xorPen);
    if (PointCount > 1 && styled) {
        drawArmed(armed, BackColor() ^ armed.color);
        Back1->setDrawMode(copyPen);
        PX.resize(PointCount);
        PY.resize(PointCount);
        drawArmed(armed, armed.color);
        addDrawnLine(armed);
        PX.clear();
        PY.clear();
        Back1->Refresh();
        Q_EMIT Change();
        Q_EMIT DrawingDone();
    }
    clearDrawing();
}

void XieLv::keepDrawnLine()
{
    Armed armed;
    if (!IsDrawing || PointCount <= 1 || !armedClass(armed)) return;
    PX.resize(PointCount);
    PY.resize(PointCount);
    addDrawnLine(armed);
    PX.clear();
    PY.clear();
}

} // namespace slopix
