#pragma once

#include "charts/common/editablechart.h"
#include "charts/slope/slopelines.h"

namespace slopix {

// The slope diagram control: the progress-rate plan of the work items on one printable page. Its page has a
// title row, a contract-section row, three header rows (year, quarter, month) and a main area with the time
// axis across and 0 to 100 % down; the left column (TuLiWidth) carries the row headings, the percent scale
// and the legend of the nine work classes. Everything the three chart controls share comes from
// charts::ChartControl and the mouse editing from charts::EditableChart; this class adds the slope diagram's
// values (chartKind()), its lines with their work classes, the per-class defaults for new lines, the nine
// drawing arms and its dispatch table.
//
class XieLv : public charts::EditableChart
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<slopix::AllPs> AllPs MEMBER AllPs)
    Q_PROPERTY(std::shared_ptr<slopix::AllP> BePastedAllP MEMBER BePastedAllP)
    Q_PROPERTY(bool DrawingZhunBei MEMBER DrawingZhunBei)
    Q_PROPERTY(bool DrawingLuJi MEMBER DrawingLuJi)
    Q_PROPERTY(bool DrawingJiCeng MEMBER DrawingJiCeng)
    Q_PROPERTY(bool DrawingMianCeng MEMBER DrawingMianCeng)
    Q_PROPERTY(bool DrawingFangHu MEMBER DrawingFangHu)
    Q_PROPERTY(bool DrawingTongDao MEMBER DrawingTongDao)
    Q_PROPERTY(bool DrawingQiaoLiangShangBu MEMBER DrawingQiaoLiangShangBu)
    Q_PROPERTY(bool DrawingQiaoLiangXiaBu MEMBER DrawingQiaoLiangXiaBu)
    Q_PROPERTY(bool DrawingSuiDao MEMBER DrawingSuiDao)
    Q_PROPERTY(float CurZhunBeiLineWidth MEMBER CurZhunBeiLineWidth)
    Q_PROPERTY(qint32 CurZhunBeiLineColor MEMBER CurZhunBeiLineColor)
    Q_PROPERTY(float CurLuJiLineWidth MEMBER CurLuJiLineWidth)
    Q_PROPERTY(qint32 CurLuJiLineColor MEMBER CurLuJiLineColor)
    Q_PROPERTY(float CurLuJiDis MEMBER CurLuJiDis)
    Q_PROPERTY(float CurJiCengLineWidth MEMBER CurJiCengLineWidth)
    Q_PROPERTY(qint32 CurJiCengLineColor MEMBER CurJiCengLineColor)
    Q_PROPERTY(float CurJiCengDis MEMBER CurJiCengDis)
    Q_PROPERTY(float CurMianCengLineWidth MEMBER CurMianCengLineWidth)
    Q_PROPERTY(qint32 CurMianCengLineColor MEMBER CurMianCengLineColor)
    Q_PROPERTY(float CurMianCengDis MEMBER CurMianCengDis)
    Q_PROPERTY(float CurFangHuLineWidth MEMBER CurFangHuLineWidth)
    Q_PROPERTY(qint32 CurFangHuLineColor MEMBER CurFangHuLineColor)
    Q_PROPERTY(float CurFangHuDis MEMBER CurFangHuDis)
    Q_PROPERTY(float CurFangHuLenth MEMBER CurFangHuLenth)
    Q_PROPERTY(qint32 CurTongDaoLineColor MEMBER CurTongDaoLineColor)
    Q_PROPERTY(float CurTongDaoDis MEMBER CurTongDaoDis)
    Q_PROPERTY(float CurQiaoLiangXiaBuLineWidth MEMBER CurQiaoLiangXiaBuLineWidth)
    Q_PROPERTY(qint32 CurQiaoLiangXiaBuLineColor MEMBER CurQiaoLiangXiaBuLineColor)
    Q_PROPERTY(float CurQiaoLiangXiaBuDis MEMBER CurQiaoLiangXiaBuDis)
    Q_PROPERTY(float CurQiaoLiangXiaBuLenth MEMBER CurQiaoLiangXiaBuLenth)
    Q_PROPERTY(float CurQiaoLiangShangBuLineWidth MEMBER CurQiaoLiangShangBuLineWidth)
    Q_PROPERTY(qint32 CurQiaoLiangShangBuLineColor MEMBER CurQiaoLiangShangBuLineColor)
    Q_PROPERTY(float CurQiaoLiangShangBuDis MEMBER CurQiaoLiangShangBuDis)
    Q_PROPERTY(float CurQiaoLiangShangBuLenth MEMBER CurQiaoLiangShangBuLenth)
    Q_PROPERTY(float CurSuiDaoLineWidth MEMBER CurSuiDaoLineWidth)
    Q_PROPERTY(qint32 CurSuiDaoLineColor MEMBER CurSuiDaoLineColor)
    Q_PROPERTY(float CurSuiDaoDis MEMBER CurSuiDaoDis)

public:
    static const automation::Interface &dispatchInterface(); // _XieLv, in slot order
    static const automation::Interface &eventInterface();    // __XieLv
    // The slope diagram's place in the framework: left column "TuLiWidth", three header rows, 197 x 128 mm.
    static const charts::ChartKind &chartKind();

    explicit XieLv(QWidget *parent = nullptr);
    ~XieLv() override;

    // The lines, and the clipboard line of Copy and Paste (never one of the lines). A host may assign others;
    // one that is assigned no object gets a new empty one when next needed.
    std::shared_ptr<slopix::AllPs> AllPs = std::make_shared<slopix::AllPs>();
    std::shared_ptr<slopix::AllP> BePastedAllP = std::make_shared<slopix::AllP>();

    // With IsDrawing, the next line drawn gets the class of the flag that is set.
    bool DrawingZhunBei = false;
    bool DrawingLuJi = false;
    bool DrawingJiCeng = false;
    bool DrawingMianCeng = false;
    bool DrawingFangHu = false;
    bool DrawingTongDao = false;
    bool DrawingQiaoLiangShangBu = false; // class 7, although it stands before class 6 in the interface
    bool DrawingQiaoLiangXiaBu = false;
    bool DrawingSuiDao = false;

    // The pen width (mm), colour, spacing (mm) and tick length (mm) of new lines of each class.
    vb::Single CurZhunBeiLineWidth = 0.2f;
    vb::Long CurZhunBeiLineColor = 0;
    vb::Single CurLuJiLineWidth = 0.2f;
    vb::Long CurLuJiLineColor = 0;
    vb::Single CurLuJiDis = 1.5f;
    vb::Single CurJiCengLineWidth = 0.2f;
    vb::Long CurJiCengLineColor = 0;
    vb::Single CurJiCengDis = 1.5f;
    vb::Single CurMianCengLineWidth = 0.2f;
    vb::Long CurMianCengLineColor = 0;
    vb::Single CurMianCengDis = 1.5f;
    vb::Single CurFangHuLineWidth = 0.2f;
    vb::Long CurFangHuLineColor = 0;
    vb::Single CurFangHuDis = 3;
    vb::Single CurFangHuLenth = 3;
    vb::Long CurTongDaoLineColor = 0; // drawn one pixel wide at every zoom: no width of its own
    vb::Single CurTongDaoDis = 1.5f;
    vb::Single CurQiaoLiangXiaBuLineWidth = 0.2f;
    vb::Long CurQiaoLiangXiaBuLineColor = 0;
    vb::Single CurQiaoLiangXiaBuDis = 2;
    vb::Single CurQiaoLiangXiaBuLenth = 1.8f;
    vb::Single CurQiaoLiangShangBuLineWidth = 0.2f;
    vb::Long CurQiaoLiangShangBuLineColor = 0;
    vb::Single CurQiaoLiangShangBuDis = 2;
    vb::Single CurQiaoLiangShangBuLenth = 1.8f;
    vb::Single CurSuiDaoLineWidth = 0.2f;
    vb::Long CurSuiDaoLineColor = 0;
    vb::Single CurSuiDaoDis = 1.5f;

    // The left column of row headings, percent scale and legend (mm); the lines move with it.
    Q_INVOKABLE vb::Single TuLiWidth() const { return leftColumnWidth(); }
    Q_INVOKABLE void setTuLiWidth(vb::Single value) { setLeftColumnWidth(value); }

    // Centre the frame across (OffsetL) or down (OffsetT) the paper, lines included; then raise Change.
    Q_INVOKABLE void MoveHor();
    Q_INVOKABLE void MoveVer();

    // Clear and DeleteLine are the framework's.
    // Copies the selected line's vertices and settings into BePastedAllP; False without a selection.
    Q_INVOKABLE bool Copy();
    // Adds a copy of BePastedAllP with a new ID, its first vertex at the last release point, draws it and
    // raises Change; fewer than two vertices in the clipboard do nothing.
    Q_INVOKABLE void Paste();

    // The line dialog for the selected line (none selected: nothing). On OK the line takes the dialog's colour,
    // lengths, width and class, which also become the defaults of new lines of that class; edited vertex dates
    // and percentages move every vertex to its whole day and tenth of a percent. Then a full repaint and Change.
    Q_INVOKABLE void SetLineProperty();
    // SetBackProperty (the settings dialog "Inclina设置") is the framework's.
    // SaveData, LoadData and PrintData are the framework's; the stream has the slope diagram's line record.

    // The frame (traps its errors) and every line, on a target with its pixels per millimetre and a zoom.
    void DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    void DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) override;
    // Drawing routines, public for the tests. DrawAllP traps its errors and draws nothing of a class outside
    // 0 to 8; DrawLineXorThin is the dotted one-pixel trace of a dragged line in crColor Xor BackColor.
    void DrawAllP(const slopix::AllP &line, QObject &target, vb::Single sx, vb::Single sy, vb::Single z);
    void DrawLineXorThin(const slopix::AllP &line, QObject &target, vb::Single sx, vb::Single sy, vb::Single z);
protected:
    charts::AllPs &lines() override;
    const charts::LineRecord &lineRecord() const override;
    vb::Single distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line) override;
    void drawLineOnPanel(const charts::AllP &line) override;
    void drawTraceOnPanel(const charts::AllP &line) override;
    void drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color) override;
    bool shapeArmed() const override;
    gdi::Color armedColor() const override;
    void drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color) override;
    std::shared_ptr<charts::AllP> addArmedLine(vb::Long ID) override;
    void disarmShapes() override;

private:
    // The armed class's row: class, pen, lengths in millimetres and what a new line stores.
    struct Armed;
    std::shared_ptr<slopix::AllP> selectedLine() const;
    bool armedClass(Armed &armed) const;
    void drawFrame(QObject &target, vb::Single sx, vb::Single sy, vb::Single z);
    // The line's width, colour and lengths as the defaults of new lines of its class, as far as the class has them.
    void storeClassDefaults(const slopix::AllP &line);
};

} // namespace slopix
