#pragma once

#include "charts/common/chartkind.h"
#include "charts/common/linemodel.h"
#include "charts/common/pageplacement.h"
#include "charts/common/timeaxis.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/stdfont.h"
#include "platform/vb/variant.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QScrollBar;

namespace snarel {
class HookWinMsg;
}
namespace tapestra {
class CommonBack;
}

namespace charts {

struct BagKey;
class LineDialog;
class LineRecord;

// The framework of the three chart controls: one printable page shown as a paper panel (Back1) on a surround
// of BackColorBK, flat scroll bars when the zoomed paper and a 4 mm margin do not fit, the mouse wheel
// through a message hook, the zoom and the fit zooms, the page properties with their checks and the layout
// setters that carry the drawn lines along, the property bag, the time axis and its conversions.
//
// A control is a subclass that hands in its ChartKind and its own paper panel, and adds its dispatch table,
// its lines (lines()), its drawing (DrawBack, DrawAllLines), its editing and its commands.
//
// Units: page lengths are millimetres; vertices and the conversions are page pixels at zoom 1 (millimetres
// times PixPerMMX or PixPerMMY); the control's own geometry is pixels. Every accepted property put emits
// propertyChanged with the property's name. While PaintMe is False the setters repaint nothing; the layout
// setters move the vertices in any case. Events are the signals named as the events, raised synchronously.
//
// Lifecycle, as a container drives it: the constructor runs the initialisation; then a new control gets
// UserControl_InitProperties, a placed one UserControl_ReadProperties; saving calls
// UserControl_WriteProperties.
class ChartControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint32 TableID MEMBER TableID)
    Q_PROPERTY(vb::Variant TableTag MEMBER TableTag)
    Q_PROPERTY(bool PaintMe MEMBER PaintMe)
    Q_PROPERTY(qint16 Orientation MEMBER Orientation)
    Q_PROPERTY(bool IsDrawing MEMBER IsDrawing)
    Q_PROPERTY(qint32 CurID MEMBER CurID)
    Q_PROPERTY(qint32 AllCount MEMBER AllCount)
    Q_PROPERTY(gdi::StdFont *TitleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(gdi::StdFont *SubFont READ subFont WRITE setSubFont)
    Q_PROPERTY(gdi::StdFont *MainFont READ mainFont WRITE setMainFont)

public:
    ~ChartControl() override;

    // Public fields.
    vb::Long TableID = 0;        // owned by the host
    vb::Variant TableTag;        // owned by the host
    bool PaintMe = true;         // the setters' automatic repaints
    vb::Integer Orientation = 0; // 1 portrait, 2 landscape; set by the page-size setters
    bool IsDrawing = false;      // drawing armed by the host
    vb::Long CurID = -1;         // the selected line, -1 none
    vb::Long AllCount = 0;       // the last line ID issued

    // The three fonts, owned by the control; a change of any attribute repaints (while PaintMe) and raises
    // Change.
    gdi::StdFont *titleFont() const { return m_titleFont; }
    gdi::StdFont *subFont() const { return m_subFont; }
    gdi::StdFont *mainFont() const { return m_mainFont; }
    // Assigning a font object takes over its six attributes, as one change of the font; no object is run-time
    // error 91.
    void setTitleFont(gdi::StdFont *font) { assignFont(*m_titleFont, font); }
    void setSubFont(gdi::StdFont *font) { assignFont(*m_subFont, font); }
    void setMainFont(gdi::StdFont *font) { assignFont(*m_mainFont, font); }

    // Paper and zoom.
    Q_INVOKABLE vb::Single PageHeight() const { return m_pageHeight; }
    // Above 600 or not above 0: a box titled "无效属性值", nothing changed.
    Q_INVOKABLE void setPageHeight(vb::Single value);
    Q_INVOKABLE vb::Single PageWidth() const { return m_pageWidth; }
    Q_INVOKABLE void setPageWidth(vb::Single value);
    Q_INVOKABLE gdi::Color BackColor() const { return m_backColor; }
    Q_INVOKABLE void setBackColor(gdi::Color value);
    Q_INVOKABLE gdi::Color BackColorBK() const { return m_backColorBK; }
    Q_INVOKABLE void setBackColorBK(gdi::Color value);
    Q_INVOKABLE gdi::Color ShadeColor() const { return m_shadeColor; }
    Q_INVOKABLE void setShadeColor(gdi::Color value);
    Q_INVOKABLE gdi::Color BorderColor() const { return m_borderColor; }
    Q_INVOKABLE void setBorderColor(gdi::Color value);
    Q_INVOKABLE vb::Single ZoomFactor() const { return m_zoomFactor; }
    // Above 3 stores 3. Every mouse position is divided by the zoom, so 0, a negative zoom or NaN is refused
    // with a box titled "无效属性值" and the zoom stays.
    Q_INVOKABLE void setZoomFactor(vb::Single value);

    Q_INVOKABLE void DrawBackBK();
    Q_INVOKABLE void DrawMe();
    Q_INVOKABLE void ForceRefresh();

    // The time span and the page layout (millimetres).
    Q_INVOKABLE vb::Integer BeginYear() const { return m_beginYear; }
    Q_INVOKABLE void setBeginYear(vb::Integer value);
    Q_INVOKABLE vb::Integer EndYear() const { return m_endYear; }
    Q_INVOKABLE void setEndYear(vb::Integer value);
    Q_INVOKABLE vb::Integer BeginMonth() const { return m_beginMonth; }
    Q_INVOKABLE void setBeginMonth(vb::Integer value);
    Q_INVOKABLE vb::Integer EndMonth() const { return m_endMonth; }
    Q_INVOKABLE void setEndMonth(vb::Integer value);
    Q_INVOKABLE vb::Single OffsetL() const { return m_offsetL; }
    Q_INVOKABLE void setOffsetL(vb::Single value);
    Q_INVOKABLE vb::Single OffsetT() const { return m_offsetT; }
    Q_INVOKABLE void setOffsetT(vb::Single value);
    Q_INVOKABLE vb::Single TitleHeight() const { return m_titleHeight; }
    Q_INVOKABLE void setTitleHeight(vb::Single value);
    Q_INVOKABLE vb::Single SubHeight() const { return m_subHeight; }
    Q_INVOKABLE void setSubHeight(vb::Single value);
    Q_INVOKABLE vb::Single HeadHeight() const { return m_headHeight; }
    Q_INVOKABLE void setHeadHeight(vb::Single value);
    Q_INVOKABLE vb::Single MainHeight() const { return m_mainHeight; }
    Q_INVOKABLE void setMainHeight(vb::Single value);
    Q_INVOKABLE vb::Single MainWidth() const { return m_mainWidth; }
    Q_INVOKABLE void setMainWidth(vb::Single value);
    Q_INVOKABLE vb::Single BorderLineWidth() const { return m_borderLineWidth; }
    Q_INVOKABLE void setBorderLineWidth(vb::Single value);
    Q_INVOKABLE vb::Single InsideLineWidth() const { return m_insideLineWidth; }
    Q_INVOKABLE void setInsideLineWidth(vb::Single value);
    Q_INVOKABLE gdi::Color LineColor() const { return m_lineColor; }
    Q_INVOKABLE void setLineColor(gdi::Color value);
    Q_INVOKABLE gdi::Color TitleTextColor() const { return m_titleTextColor; }
    Q_INVOKABLE void setTitleTextColor(gdi::Color value);
    Q_INVOKABLE gdi::Color SubTextColor() const { return m_subTextColor; }
    Q_INVOKABLE void setSubTextColor(gdi::Color value);
    Q_INVOKABLE gdi::Color MainTextColor() const { return m_mainTextColor; }
    Q_INVOKABLE void setMainTextColor(gdi::Color value);
    Q_INVOKABLE QString Title() const { return m_title; }
    Q_INVOKABLE void setTitle(const QString &value);
    Q_INVOKABLE QString HeTongDuan() const { return m_heTongDuan; }
    Q_INVOKABLE void setHeTongDuan(const QString &value);

    // Conversions between the time axis and page pixels at zoom 1 (see timeaxis.h).
    Q_INVOKABLE vb::Single ConvertDateToX(const QDate &dD) const;
    Q_INVOKABLE QDate ConvertXToDate(vb::Single X) const;
    Q_INVOKABLE vb::Single ConvertPercentToY(vb::Single iPercent) const;
    Q_INVOKABLE vb::Single ConvertYToPercent(vb::Single Y) const;

    // One wheel step of the shown bar (the vertical one first): Flag 1 down or right, -1 up or left.
    Q_INVOKABLE void MouseWheel(qint16 &Flag);
    Q_INVOKABLE void MoveFitHeight();
    Q_INVOKABLE void MoveFitWidth();
    // The smaller of the two fits; on equal fits the height fit.
    Q_INVOKABLE void MoveFitPage();

    // The line commands the charts share; both repaint in full and raise Change. Clear removes every line
    // (AllCount keeps its value, so IDs are not reused); DeleteLine the line CurID, when CurID names one.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void DeleteLine();
    // Ends a line being drawn, as a right click would, before the host switches the page away, saves, prints
    // or closes, so that nothing drawn is dropped unseen: see EditableChart. A chart that is not drawn with the
    // mouse has nothing to end. True when a line was kept.
    Q_INVOKABLE virtual bool EndDrawing() { return false; }

    // The settings dialog under the chart's caption, handed the page values and the control's own fonts
    // (which its OK changes in place, each attribute raising Change). On OK the values go through their
    // setters (so the lines move with the frame), the month count follows the period, and the page is
    // repainted once and Change raised; a cancel changes nothing.
    Q_INVOKABLE void SetBackProperty();

    // The document as a chart data stream (chartstream.h) at a 1-based byte position of a host's file; the
    // bytes before and after it stay as they were. SaveData returns the position after the stream plus one
    // (one spare byte before the host's next section); its errors reach the caller. LoadData reads and checks
    // the whole stream before it changes anything: a refused stream shows the control's box ("LoadData") and
    // returns -1, the document untouched. A good one goes through the setters (a page size they refuse keeps
    // its value and the load goes on), raises Change for each font attribute, leaves AllCount at least the
    // largest loaded ID, ends any selection and drag, and repaints once at the end.
    Q_INVOKABLE vb::Long SaveData(const QString &FileName, vb::Long Offset);
    Q_INVOKABLE vb::Long LoadData(const QString &FileName, vb::Long Offset);

    // Draws the frame and the lines onto a print::PictureBox or a print::Printer at iFactor, a page position of
    // p mm landing at p x the target's pixels per mm x iFactor; the paper's surround, shadow and background are
    // not drawn, and the target is neither cleared nor paged. Any other target is refused with the
    // "输出对象错误" box and nothing is drawn. Errors reach the caller.
    Q_INVOKABLE void PrintData(QObject *&Obj, vb::Single iFactor);

    // Private routines, public for the tests and the other parts of the control.
    vb::Long GongQi() const { return m_gongQi; }
    // Sets the month count and rescales every stored X about the main area's left edge by old / new count
    // (a stored 0 counts as 25). No repaint. 0 is run-time error 11.
    void setGongQi(vb::Long value);
    vb::Single PixPerMMX() const { return m_pixPerMMX; }
    vb::Single PixPerMMY() const { return m_pixPerMMY; }
    vb::Single HScrollFactor() const { return m_hScrollFactor; }
    vb::Single VScrollFactor() const { return m_vScrollFactor; }
    vb::Single PaperLeft() const { return m_paperLeft; }
    vb::Single PaperTop() const { return m_paperTop; }
    AxisGeometry axis() const;

    // The paper placement: bars, paper, and (unless resizing) DrawMe.
    void UserControl_Paint();
    void UserControl_Resize();
    void UserControl_InitProperties();
    // A new chart's period: from the current month to the same month two years on.
    void startPeriodAtCurrentMonth();
    void UserControl_ReadProperties(const automation::PropertyBag &bag);
    void UserControl_WriteProperties(automation::PropertyBag &bag) const;
    void HookWinMsg1_WinMsg(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam);

    tapestra::CommonBack *Back1 = nullptr; // the paper panel, owned as a child
    QScrollBar *HBar = nullptr;
    QScrollBar *VBar = nullptr;
    QWidget *Label1 = nullptr; // the corner box between the two bars
    snarel::HookWinMsg *HookWinMsg1 = nullptr;

Q_SIGNALS:
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void LineMouseUp();
    void LineMouseDown();
    void Change();
    void DrawingDone();
    void OutOfMemory();
    // Tells the container that a property changed, under the property's name.
    void propertyChanged(const QString &name);

protected:
    // paper becomes Back1 (the control's own panel class); the kind is kept by reference and must outlive it.
    ChartControl(const ChartKind &kind, tapestra::CommonBack *paper, QWidget *parent);

    const ChartKind &kind() const { return m_kind; }
    vb::Single leftColumnWidth() const { return m_leftColumnWidth; }
    void setLeftColumnWidth(vb::Single value);
    // OffsetL and OffsetT that centre the frame on the paper.
    vb::Single centredOffsetL() const;
    vb::Single centredOffsetT() const;

    virtual charts::AllPs &lines() = 0;
    // The chart's own line record in the data stream; a chart that has none raises run-time error 438.
    virtual const LineRecord &lineRecord() const;
    // The frame and the lines on a target (the paper panel, a picture box or the printer) with its pixels per
    // millimetre and a zoom; each control draws its own. The framework draws neither.
    virtual void DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) = 0;
    virtual void DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z) = 0;
    // ForceRefresh ends any selection and drag: CurID is reset here, the control resets the rest.
    virtual void clearSelection() {}
    // Every full redraw wipes the selection handles off the paper; the control forgets that they show.
    virtual void pageRedrawn() {}

    // SetLineProperty's shared part for the selected line: the form is handed its dates (and percentages)
    // and run; on OK applyLook takes the first tab's values, an edited table then moves every vertex to its
    // whole day (and tenth of a percent), the line's box only widening, and the page is repainted once and
    // Change raised. Nothing happens without a selected line; a cancel changes nothing.
    void editSelectedLine(LineDialog &form, const std::function<void(AllP &line)> &applyLook);

    // The line CurID names (CurID above 0), or none.
    std::shared_ptr<AllP> selectedLine();
    // What Copy does in every chart: the clipboard line gets the selected line's vertices (numbered anew) and
    // its colour, pen style and pen width; ID and tags are not copied. False, the clipboard untouched, when
    // no line is selected.
    bool copySelectedLine(AllP &clipboard);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Axis { X, Y };
    void repaintAfterSet(const QString &name);
    void placeAfterSet(const QString &name);
    void shiftLines(Axis axis, vb::Single delta);
    void rescaleLines(Axis axis, vb::Single origin, vb::Single ratio);
    void setLayoutShift(vb::Single &field, vb::Single value, const QString &name, Axis axis, int rows);
    void fontChanged();
    void assignFont(gdi::StdFont &own, const gdi::StdFont *font);
    void showBar(QScrollBar &bar, const QRectF &place, const placement::BarFit &fit, vb::Single &factor);
    void HBar_Change();
    void VBar_Change();
    void movePaper();
    // The 46 property-bag keys in their order, each with its value, its default and where it is stored.
    QList<BagKey> bagEntries() const;

    const ChartKind &m_kind;
    gdi::StdFont *m_titleFont = nullptr;
    gdi::StdFont *m_subFont = nullptr;
    gdi::StdFont *m_mainFont = nullptr;

    vb::Single m_pageWidth = 0;
    vb::Single m_pageHeight = 0;
    gdi::Color m_backColor = 0;
    gdi::Color m_backColorBK = 0;
    gdi::Color m_shadeColor = 0;
    gdi::Color m_borderColor = 0;
    vb::Single m_zoomFactor = 0;
    vb::Integer m_beginYear = 0;
    vb::Integer m_beginMonth = 0;
    vb::Integer m_endYear = 0;
    vb::Integer m_endMonth = 0;
    vb::Single m_offsetL = 0;
    vb::Single m_offsetT = 0;
    vb::Single m_leftColumnWidth = 0;
    vb::Single m_titleHeight = 0;
    vb::Single m_subHeight = 0;
    vb::Single m_headHeight = 0;
    vb::Single m_mainWidth = 0;
    vb::Single m_mainHeight = 0;
    vb::Single m_borderLineWidth = 0;
    vb::Single m_insideLineWidth = 0;
    gdi::Color m_lineColor = 0;
    gdi::Color m_titleTextColor = 0;
    gdi::Color m_subTextColor = 0;
    gdi::Color m_mainTextColor = 0;
    QString m_title;
    QString m_heTongDuan;
    vb::Long m_gongQi = 0;

    vb::Single m_pixPerMMX = 0;
    vb::Single m_pixPerMMY = 0;
    vb::Single m_hScrollFactor = 1;
    vb::Single m_vScrollFactor = 1;
    vb::Single m_paperLeft = 0;
    vb::Single m_paperTop = 0;
    bool m_inResize = false;
    vb::Integer m_lastHValue = 0;
    vb::Integer m_lastVValue = 0;
};

} // namespace charts
