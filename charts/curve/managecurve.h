#pragma once

#include "charts/common/interfacemembers.h"
#include "charts/common/plainlinechart.h"

namespace curvana {

// The management curve control: the planned percentage of the work done over the construction period, on one
// A4 portrait page. Its page has a title row, a contract-section row, two header rows (years, quarters), a
// left title column (LeftTitleWidth) carrying the percent-of-work scale, and a chart area with the time axis
// across and 0 to 100 % down, under a 5 % grid both ways. Everything the three chart controls share comes from
// charts::ChartControl, the mouse editing from charts::EditableChart, and the curves (the line form without
// work class), the pen of new curves, Copy and Paste from charts::PlainLineChart; this class adds the curve's
// values (chartKind()), its frame, its curves' look (splines through the vertices, hit by the distance to the
// spline's samples), its one drawing arm, its centring and its dispatch table.
class ManageCurve : public charts::PlainLineChart
{
    Q_OBJECT
    Q_PROPERTY(bool DrawingSpline MEMBER DrawingSpline)

public:
    // _ManageCurve in slot order, and __ManageCurve.
    static const automation::Interface &dispatchInterface() { return interfaces().dispatch; }
    static const automation::Interface &eventInterface() { return interfaces().events; }
    // The curve's place in the framework: left column "LeftTitleWidth", two header rows, 140 x 180 mm.
    static const charts::ChartKind &chartKind();

    explicit ManageCurve(QWidget *parent = nullptr);
    ~ManageCurve() override;

    // With IsDrawing, the next line drawn is a curve.
    bool DrawingSpline = false;
    // Centre the frame across (OffsetL) or down (OffsetT) the paper, curves included; neither raises Change.
    // Down, the two text rows under the frame (percent-of-period labels and caption, each 0.35273 mm per
    // point of MainFont plus 2 mm) are centred with it.
    Q_INVOKABLE void MoveHor();
    Q_INVOKABLE void MoveVer();

    // The cut-down line dialog for the selected curve (none selected: nothing): width and colour, the pen
    // style shown but fixed, the vertex dates and percentages. On OK the curve takes them and they become the
    // pen of new curves; an edited table moves every vertex to its whole day and tenth of a percent. Then a
    // full repaint and Change. SetBackProperty (the settings dialog) is the framework's.
    Q_INVOKABLE void SetLineProperty();
    // SaveData, LoadData and PrintData are the framework's; the stream has the short line record of the lines
    // without work class.

    // The frame, on a target with its pixels per millimetre and a zoom (traps nothing: an error ends it and
    // reaches the caller).
    void DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    // Drawing routines, public for the tests. DrawAllP traps its errors; a curve of fewer than two vertices
    // draws nothing. DrawLineXorThin is the dotted one-pixel trace of a dragged curve in crColor Xor BackColor.
    void DrawAllP(const charts::AllP &curve, QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    void DrawLineXorThin(const charts::AllP &curve, QObject &target, vb::Single sx, vb::Single sy,
                         vb::Single z) override;
    // The distance of a display point from the curve at the current zoom: the nearest of the spline's samples
    // (every 10 units), measured as the larger of the two axis distances; the first sample nearer than 6
    // pixels ends the search. 10000 for a curve of fewer than two vertices.
    vb::Single DistanceToCurve(vb::Single X, vb::Single Y, const charts::AllP &curve);
    static void MaxOf(vb::Single a, vb::Single b, vb::Single &result);

protected:
    vb::Single distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line) override;
    void drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color) override;
    bool shapeArmed() const override;
    void drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color) override;
    void disarmShapes() override;

private:
    static const charts::members::ChartInterfaces &interfaces();
};

} // namespace curvana
