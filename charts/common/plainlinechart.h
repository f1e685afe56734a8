#pragma once

#include "charts/common/editablechart.h"
#include "charts/common/linedialog.h"
#include "charts/common/plainlines.h"

namespace charts {

// A chart of lines without work class, each new line drawn in one current pen (the management curve and the
// bar chart): the lines and the clipboard line, the pen of new lines, the left title column (LeftTitleWidth),
// Copy and Paste, the short line record of the data stream, and the line added when a drawing ends. A chart
// adds its armed shape, its frame, the look of its lines and its dispatch table.
class PlainLineChart : public EditableChart
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<charts::PlainLines> AllPs MEMBER AllPs)
    Q_PROPERTY(std::shared_ptr<charts::AllP> BePastedAllP MEMBER BePastedAllP)
    Q_PROPERTY(float CurLineWidth MEMBER CurLineWidth)
    Q_PROPERTY(qint32 CurLineColor MEMBER CurLineColor)
    Q_PROPERTY(qint32 CurPenStyle MEMBER CurPenStyle)

public:
    // The lines, and the clipboard line of Copy and Paste (never one of the lines). A host may assign others;
    // one that is assigned no object gets a new empty one when next needed.
    std::shared_ptr<charts::PlainLines> AllPs = std::make_shared<charts::PlainLines>();
    std::shared_ptr<charts::AllP> BePastedAllP = std::make_shared<charts::AllP>();

    // The pen of new lines: width (mm), RGB colour and style (a flexara::LineStyleConstant, 0 to 4).
    vb::Single CurLineWidth = 0;
    vb::Long CurLineColor = 0;
    vb::Long CurPenStyle = flexara::OrvanSolid;

    // The left title column (mm); the lines move with it.
    Q_INVOKABLE vb::Single LeftTitleWidth() const { return leftColumnWidth(); }
    Q_INVOKABLE void setLeftTitleWidth(vb::Single value) { setLeftColumnWidth(value); }

    // Copies the selected line into BePastedAllP; false, the clipboard untouched, when none is selected.
    Q_INVOKABLE bool Copy();
    // Adds a copy of BePastedAllP with a new ID and the clipboard's pen, its first vertex at the last release
    // point, draws it and raises Change; fewer than two vertices in the clipboard do nothing.
    Q_INVOKABLE void Paste();

    // Every line in collection order with DrawAllP, on a target with its pixels per millimetre and a zoom.
    void DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    // One line in its own pen, and its dotted one-pixel trace in crColor Xor BackColor (the chart's look).
    virtual void DrawAllP(const AllP &line, QObject &target, vb::Single sx, vb::Single sy, vb::Single z) = 0;
    virtual void DrawLineXorThin(const AllP &line, QObject &target, vb::Single sx, vb::Single sy,
                                 vb::Single z) = 0;

protected:
    PlainLineChart(const ChartKind &kind, tapestra::CommonBack *paper, EditingRules rules,
                   vb::Single newLineWidth, QWidget *parent);

    charts::AllPs &lines() override;
    const LineRecord &lineRecord() const override;
    void drawLineOnPanel(const AllP &line) override;
    void drawTraceOnPanel(const AllP &line) override;
    gdi::Color armedColor() const override;
    std::shared_ptr<AllP> addArmedLine(vb::Long ID) override;
    // The pen of new lines as the rubber band draws it: its width in display pixels.
    qint32 armedPenWidth() const;
    // SetLineProperty: the cut-down line dialog (width, colour, the pen style shown but fixed, and the vertex
    // table) for the selected line; on OK the line takes the pen, which also becomes the pen of new lines
    // when penBecomesCurrent.
    void editSelectedLinePen(LineDialog::VertexTable table, bool penBecomesCurrent);
};

} // namespace charts
