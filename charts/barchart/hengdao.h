#pragma once

#include "charts/common/interfacemembers.h"
#include "charts/common/plainlinechart.h"

namespace barrago {

// The overall construction plan as a bar chart, on one A4 landscape page. Its page has a title row, a
// contract-section row, two header rows (years, months), a left title column (LeftTitleWidth) with the 19
// main work items, and over the month columns one horizontal bar per line the user draws. Everything the
// three chart controls share comes from charts::ChartControl and the mouse editing from
// charts::EditableChart (every line kept horizontal); this class adds the bar chart's values (chartKind()),
// its frame, its bars (drawn at the first vertex's height, hit by the vertical distance within a box around
// each segment), its one drawing arm, its centring (which raises Change) and its dispatch table. Its bars,
// the pen of new bars, Copy and Paste come from charts::PlainLineChart, as the management curve's do, so the
// two write the same stream.
class HengDao : public charts::PlainLineChart
{
    Q_OBJECT
    Q_PROPERTY(bool DrawingLine MEMBER DrawingLine)

public:
    // _HengDao in slot order, and __HengDao.
    static const automation::Interface &dispatchInterface() { return interfaces().dispatch; }
    static const automation::Interface &eventInterface() { return interfaces().events; }
    // The bar chart's place in the framework: left column "LeftTitleWidth", two header rows, 207 x 126 mm.
    static const charts::ChartKind &chartKind();

    explicit HengDao(QWidget *parent = nullptr);
    ~HengDao() override;

    // With IsDrawing, the next line drawn is a bar.
    bool DrawingLine = false;
    // Centre the title band and the table across (OffsetL) or down (OffsetT) the paper, bars included; each
    // raises Change.
    Q_INVOKABLE void MoveHor();
    Q_INVOKABLE void MoveVer();

    // The line dialog for the selected bar (none selected: nothing): width and colour, the pen style shown
    // but fixed, the vertex dates. On OK the bar takes them (the pen of new bars stays); an edited table
    // moves every vertex across to its whole day. Then a full repaint and Change. SetBackProperty (the
    // settings dialog "施工总体计划设置") is the framework's.
    Q_INVOKABLE void SetLineProperty();

    // The frame, on a target with its pixels per millimetre and a zoom; neither it nor the bars trap errors.
    void DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    // The text of a main work item row (1 to 19), or an empty text.
    static QString ItemRowName(int row);
    // Drawing routines, public for the tests. A bar is one horizontal polyline at its first vertex's height
    // through the X of all its vertices; one vertex draws nothing. DrawLineXorThin is its dotted one-pixel
    // trace in crColor Xor BackColor.
    void DrawAllP(const charts::AllP &bar, QObject &target, vb::Single sx, vb::Single sy,
                  vb::Single z) override;
    void DrawLineXorThin(const charts::AllP &bar, QObject &target, vb::Single sx, vb::Single sy,
                         vb::Single z) override;
    // The distance of a display point from the bar at zoom z: for each segment whose box, widened by 10
    // pixels, holds the point, the vertical distance to the segment's upper vertex; the first below 6 ends
    // the search. 10000 when no segment's box holds it.
    static vb::Single DistanceToBar(vb::Single X, vb::Single Y, const charts::AllP &bar, vb::Single z);

protected:
    vb::Single distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line) override;
    void drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y,
                         gdi::Color color) override;
    bool shapeArmed() const override;
    void drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y,
                        gdi::Color color) override;
    void disarmShapes() override;

private:
    static const charts::members::ChartInterfaces &interfaces();
};

} // namespace barrago
