#pragma once

#include "charts/common/chartcontrol.h"
#include "charts/common/plainlines.h"

namespace curvana {

// The management curve control: the planned percentage of the work done over the construction period, on one
// A4 portrait page. Its page has a title row, a contract-section row, two header rows (years, quarters), a
// left title column (LeftTitleWidth) carrying the percent-of-work scale, and a chart area with the time axis
// across and 0 to 100 % down. Everything the three chart controls share comes from charts::ChartControl; this
// class adds the curve's values (chartKind()), its one drawing arm and the pen of new curves, its centring
// and its dispatch table. Its curves are the line form without work class (charts::PlainLines).
//
// Members whose behaviour is not built yet (pasting, the two dialogs, the data stream and printing) raise
// run-time error 438, so that no caller takes them for done.
class ManageCurve : public charts::ChartControl
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<charts::PlainLines> AllPs MEMBER AllPs)
    Q_PROPERTY(std::shared_ptr<charts::AllP> BePastedAllP MEMBER BePastedAllP)
    Q_PROPERTY(bool DrawingSpline MEMBER DrawingSpline)
    Q_PROPERTY(float CurLineWidth MEMBER CurLineWidth)
    Q_PROPERTY(qint32 CurLineColor MEMBER CurLineColor)
    Q_PROPERTY(qint32 CurPenStyle MEMBER CurPenStyle)

public:
    static const automation::Interface &dispatchInterface(); // _ManageCurve, in slot order
    static const automation::Interface &eventInterface();    // __ManageCurve
    // The curve's place in the framework: left column "LeftTitleWidth", two header rows, 140 x 180 mm.
    static const charts::ChartKind &chartKind();

    explicit ManageCurve(QWidget *parent = nullptr);
    ~ManageCurve() override;

    // The curves, and the clipboard curve of Copy and Paste (never one of the curves). A host may assign
    // others; one that is assigned no object gets a new empty one when next needed.
    std::shared_ptr<charts::PlainLines> AllPs = std::make_shared<charts::PlainLines>();
    std::shared_ptr<charts::AllP> BePastedAllP = std::make_shared<charts::AllP>();

    // With IsDrawing, the next line drawn is a curve.
    bool DrawingSpline = false;
    // The pen of new curves: width (mm), RGB colour and style (a flexara::LineStyleConstant, 0 to 4).
    vb::Single CurLineWidth = 0.2f;
    vb::Long CurLineColor = 0;
    vb::Long CurPenStyle = flexara::OrvanSolid;

    // The left title column with the percent-of-work scale (mm); the curves move with it.
    Q_INVOKABLE vb::Single LeftTitleWidth() const { return leftColumnWidth(); }
    Q_INVOKABLE void setLeftTitleWidth(vb::Single value) { setLeftColumnWidth(value); }

    // Centre the frame across (OffsetL) or down (OffsetT) the paper, curves included; neither raises Change.
    // Down, the two text rows under the frame (percent-of-period labels and caption, each 0.35273 mm per
    // point of MainFont plus 2 mm) are centred with it.
    Q_INVOKABLE void MoveHor();
    Q_INVOKABLE void MoveVer();

    // Copies the selected curve into BePastedAllP; false, the clipboard untouched, when none is selected.
    Q_INVOKABLE bool Copy();

    // Not built yet: run-time error 438.
    Q_INVOKABLE void Paste();
    Q_INVOKABLE void SetLineProperty();
    Q_INVOKABLE void SetBackProperty();
    Q_INVOKABLE void PrintData(QObject *&Obj, vb::Single iFactor);
    Q_INVOKABLE vb::Long SaveData(const QString &FileName, vb::Long Offset);
    Q_INVOKABLE vb::Long LoadData(const QString &FileName, vb::Long Offset);

protected:
    charts::AllPs &lines() override;
    void clearSelection() override;
    // The curve's frame and curves are not drawn yet: every repaint (Clear, DeleteLine, a zoom) draws through
    // these, so they leave the paper blank instead of failing the command that repainted.
    void DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    void DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;

private:
    bool LineSelected = false;
    vb::Long CurPointID = -1;
};

} // namespace curvana
