#pragma once

#include "charts/common/editablechart.h"
#include "controls/background/commonback.h"

#include <QPointF>
#include <QStringList>

namespace chartstest {

constexpr qint16 left = 1;
constexpr qint16 right = 2;

// With drawing armed: clicks the vertices on the paper with the band following the mouse, and leaves the band
// 30 pixels right of the last one: a line begun and not yet ended. No vertices, no event.
inline void beginLine(tapestra::CommonBack &paper, const QList<QPointF> &points)
{
    if (points.isEmpty()) return;
    for (const QPointF &p : points) {
        Q_EMIT paper.MouseMove(0, 0, float(p.x()), float(p.y()));
        Q_EMIT paper.MouseDown(left, 0, float(p.x()), float(p.y()));
        Q_EMIT paper.MouseUp(left, 0, float(p.x()), float(p.y()));
    }
    Q_EMIT paper.MouseMove(0, 0, float(points.last().x()) + 30, float(points.last().y()));
}

// Drives a chart through its paper panel's mouse events and records the events it raises, in order.
struct MouseSession
{
    charts::EditableChart &chart;
    QStringList events;

    explicit MouseSession(charts::EditableChart &c) : chart(c)
    {
        using charts::ChartControl;
        QObject::connect(&chart, &ChartControl::MouseUp, [this](qint16 &b, qint16 &, float &x, float &y) {
            events << QStringLiteral("MouseUp %1 %2 %3").arg(b).arg(x).arg(y);
        });
        QObject::connect(&chart, &ChartControl::LineMouseUp, [this] { events << QStringLiteral("LineMouseUp"); });
        QObject::connect(&chart, &ChartControl::LineMouseDown, [this] { events << QStringLiteral("LineMouseDown"); });
        QObject::connect(&chart, &ChartControl::Change, [this] { events << QStringLiteral("Change"); });
        QObject::connect(&chart, &ChartControl::DrawingDone, [this] { events << QStringLiteral("DrawingDone"); });
        QObject::connect(&chart, &ChartControl::OutOfMemory, [this] { events << QStringLiteral("OutOfMemory"); });
    }

    void down(qint16 b, float px, float py) { Q_EMIT chart.Back1->MouseDown(b, 0, px, py); }
    void move(qint16 b, float px, float py) { Q_EMIT chart.Back1->MouseMove(b, 0, px, py); }
    void up(qint16 b, float px, float py) { Q_EMIT chart.Back1->MouseUp(b, 0, px, py); }
    void click(qint16 b, float px, float py)
    {
        down(b, px, py);
        up(b, px, py);
    }
    // With drawing armed: clicks the vertices with the band following the mouse, then ends with a right click
    // 30 pixels right of the last one.
    void clickLine(const QList<QPointF> &points)
    {
        beginLine(*chart.Back1, points);
        click(right, float(points.last().x()) + 30, float(points.last().y()));
    }
};

// The vertices of a line as page pixels, in order.
inline QList<QPointF> verticesOf(const charts::AllP &line)
{
    QList<QPointF> list;
    for (const auto &v : *line.cPs)
        list << QPointF(v->X, v->Y);
    return list;
}

} // namespace chartstest
