#pragma once

#include "orgchart/model/mixedobjs.h"
#include "orgchart/model/pagesettings.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/stdfont.h"
#include "platform/vb/variant.h"

#include <QWidget>

#include <memory>

class QLabel;
class QScrollBar;
class QTextEdit;

namespace gdi {
class DrawingContext;
}
namespace snarel {
class HookWinMsg;
}
namespace tapestra {
class CommonBack;
}

namespace scrivo {

struct DrawFactors;
class FrmBackProperty;
class PaperLine;
class SelectionHandle;

// The organisation chart control: one printable page (title row, contract-section row, a frame whose main
// area holds text boxes and connectors, a note area under it) drawn on the paper Back1 at ZoomFactor, with
// scroll bars when the zoomed page does not fit. Hosts call it late-bound through dispatchInterface() and
// receive its events as the signals named as the events; every accepted property assignment also emits
// propertyChanged with the property's name. Assignments repaint only while PaintMe is True.
//
// Units: object coordinates are screen pixels at zoom 1 from the paper's corner (PixelsPerMMX per mm),
// page settings millimetres, font sizes points. Objects are shared (std::shared_ptr); the control owns its
// fonts and constituent widgets.
//
// Lifecycle, as a container drives it: the constructor creates the instance; then a new instance gets
// UserControl_InitProperties, a placed one UserControl_ReadProperties; saving is UserControl_WriteProperties.
class OrvanTextBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint32 TableID MEMBER TableID)
    Q_PROPERTY(vb::Variant TableTag MEMBER TableTag)
    Q_PROPERTY(std::shared_ptr<scrivo::MixedObjs> MixedObjs MEMBER MixedObjs)
    Q_PROPERTY(bool PaintMe MEMBER PaintMe)
    Q_PROPERTY(qint16 Orientation MEMBER Orientation)
    Q_PROPERTY(bool DrawingText MEMBER DrawingText)
    Q_PROPERTY(bool DrawingLine MEMBER DrawingLine)
    Q_PROPERTY(qint32 CurTextColor MEMBER CurTextColor)
    Q_PROPERTY(qint32 CurTextBackColor MEMBER CurTextBackColor)
    Q_PROPERTY(bool CurTextHaveFillColor MEMBER CurTextHaveFillColor)
    Q_PROPERTY(float CurTextBorderWidth MEMBER CurTextBorderWidth)
    Q_PROPERTY(qint32 CurTextAlignment MEMBER CurTextAlignment)
    Q_PROPERTY(qint32 CurTextBorderColor MEMBER CurTextBorderColor)
    Q_PROPERTY(qint16 CurTextStyle MEMBER CurTextStyle)
    Q_PROPERTY(QString CurTextFontName MEMBER CurTextFontName)
    Q_PROPERTY(float CurTextFontSize MEMBER CurTextFontSize)
    Q_PROPERTY(bool CurTextFontBold MEMBER CurTextFontBold)
    Q_PROPERTY(bool CurTextFontItalic MEMBER CurTextFontItalic)
    Q_PROPERTY(bool CurTextFontUnderline MEMBER CurTextFontUnderline)
    Q_PROPERTY(bool CurTextFontStrikethru MEMBER CurTextFontStrikethru)
    Q_PROPERTY(qint32 CurLineColor MEMBER CurLineColor)
    Q_PROPERTY(float CurLineWidth MEMBER CurLineWidth)
    Q_PROPERTY(float CurLineArrowSize MEMBER CurLineArrowSize)
    Q_PROPERTY(qint32 CurObjID MEMBER CurObjID)
    Q_PROPERTY(std::shared_ptr<scrivo::TextCap> BePastedTextCap MEMBER BePastedTextCap)
    Q_PROPERTY(std::shared_ptr<scrivo::LineObj> BePastedLineObj MEMBER BePastedLineObj)
    Q_PROPERTY(gdi::StdFont *TitleFont MEMBER TitleFont)
    Q_PROPERTY(gdi::StdFont *SubFont MEMBER SubFont)
    Q_PROPERTY(gdi::StdFont *TipFont MEMBER TipFont)

public:
    explicit OrvanTextBox(QWidget *parent = nullptr);
    ~OrvanTextBox() override;

    // _OrvanTextBox (fields, methods and properties with their dispatch identifiers) and __OrvanTextBox.
    static const automation::Interface &dispatchInterface();
    static const automation::Interface &eventInterface();

    // ---- Public fields, in interface order ----
    vb::Long TableID = 0;
    vb::Variant TableTag;
    std::shared_ptr<scrivo::MixedObjs> MixedObjs;
    bool PaintMe = true;
    vb::Integer Orientation = 1; // 1 portrait, 2 landscape; set by PageWidth and PageHeight
    bool DrawingText = false;
    bool DrawingLine = false;
    // What a new text box or connector gets.
    vb::Long CurTextColor = 0;
    vb::Long CurTextBackColor = 0xFFFFFF;
    bool CurTextHaveFillColor = false;
    vb::Single CurTextBorderWidth = 0.2f;
    vb::Long CurTextAlignment = AlignCenter;
    vb::Long CurTextBorderColor = 0;
    vb::Integer CurTextStyle = 0;
    QString CurTextFontName = QStringLiteral("宋体");
    vb::Single CurTextFontSize = 12;
    bool CurTextFontBold = false;
    bool CurTextFontItalic = false;
    bool CurTextFontUnderline = false;
    bool CurTextFontStrikethru = false;
    vb::Long CurLineColor = 0;
    vb::Single CurLineWidth = 0.3f;
    vb::Single CurLineArrowSize = 2.5f;
    vb::Long CurObjID = 0; // the selected object; below 1 none
    std::shared_ptr<TextCap> BePastedTextCap;
    std::shared_ptr<LineObj> BePastedLineObj;
    gdi::StdFont *TitleFont = nullptr; // owned by the control
    gdi::StdFont *SubFont = nullptr;
    gdi::StdFont *TipFont = nullptr;

    // ---- Drawing ----
    // Obj: the paper, a print::PictureBox or a print::Printer; the C++ overloads draw on any context.
    Q_INVOKABLE void DrawTextCap(QObject *Obj, std::shared_ptr<scrivo::TextCap> mTextCap, float iFactorX,
                                 float iFactorY, float iZoomFactor = 1);
    void DrawTextCap(gdi::DrawingContext &dc, TextCap &mTextCap, float iFactorX, float iFactorY,
                     float iZoomFactor = 1);
    Q_INVOKABLE void ForceRefresh();
    Q_INVOKABLE void DrawLineObj(QObject *hdc, std::shared_ptr<scrivo::LineObj> mLineObj, float iFactorX,
                                 float iFactorY, float iZoomFactor = 1);
    void DrawLineObj(gdi::DrawingContext &hdc, const LineObj &mLineObj, float iFactorX, float iFactorY,
                     float iZoomFactor = 1);
    // Draws the page without the paper on a picture box or the printer, its top-left corner at the target's
    // origin; any other object is refused with the output-object box. Paging the job is the host's.
    Q_INVOKABLE void PrintData(QObject *Obj, float iZoomFactor);

    // ---- Paper and zoom ----
    Q_INVOKABLE qint32 BackColor() const { return m_page.BackColor; }
    Q_INVOKABLE void setBackColor(qint32 value);
    Q_INVOKABLE qint32 BackColorBK() const { return m_page.BackColorBK; }
    Q_INVOKABLE void setBackColorBK(qint32 value);
    Q_INVOKABLE qint32 ShadeColor() const { return m_page.ShadeColor; }
    Q_INVOKABLE void setShadeColor(qint32 value);
    Q_INVOKABLE qint32 BorderColor() const { return m_page.BorderColor; }
    Q_INVOKABLE void setBorderColor(qint32 value);
    Q_INVOKABLE float ZoomFactor() const { return m_zoomFactor; }
    // Capped at 3. A zoom of 0 or less, or not a number, is refused with a box under "无效属性值".
    Q_INVOKABLE void setZoomFactor(float value);
    // Each side must lie in (0, 600] mm; a refused side shows why under "无效属性值" and changes nothing.
    Q_INVOKABLE float PageHeight() const { return m_page.PageHeight; }
    Q_INVOKABLE void setPageHeight(float value);
    Q_INVOKABLE float PageWidth() const { return m_page.PageWidth; }
    Q_INVOKABLE void setPageWidth(float value);
    Q_INVOKABLE void MouseWheel(qint16 &Flag); // 1 down (or right), -1 up (or left)
    Q_INVOKABLE void MoveFitHeight();
    Q_INVOKABLE void MoveFitWidth();
    Q_INVOKABLE void MoveFitPage();

    // ---- Data stream at a host's 1-based file position; the result is where the host goes on ----
    Q_INVOKABLE qint32 SaveData(const QString &FileName, qint32 Offset); // 0 on failure
    Q_INVOKABLE qint32 LoadData(const QString &FileName, qint32 Offset); // -1 on failure; nothing changes

    // ---- Frame block; OffsetL, OffsetT, TitleHeight and SubHeight carry every object along ----
    Q_INVOKABLE float OffsetL() const { return m_page.OffsetL; }
    Q_INVOKABLE void setOffsetL(float value);
    Q_INVOKABLE float OffsetT() const { return m_page.OffsetT; }
    Q_INVOKABLE void setOffsetT(float value);
    Q_INVOKABLE QString Title() const { return m_page.Title; }
    Q_INVOKABLE void setTitle(const QString &value);
    Q_INVOKABLE QString HeTongDuan() const { return m_page.HeTongDuan; }
    Q_INVOKABLE void setHeTongDuan(const QString &value);
    Q_INVOKABLE QString Tip() const { return m_page.Tip; }
    Q_INVOKABLE void setTip(const QString &value);
    Q_INVOKABLE float MainWidth() const { return m_page.MainWidth; }
    Q_INVOKABLE void setMainWidth(float value);
    Q_INVOKABLE float MainHeight() const { return m_page.MainHeight; }
    Q_INVOKABLE void setMainHeight(float value);
    Q_INVOKABLE float TitleHeight() const { return m_page.TitleHeight; }
    Q_INVOKABLE void setTitleHeight(float value);
    Q_INVOKABLE float TipHeight() const { return m_page.TipHeight; }
    Q_INVOKABLE void setTipHeight(float value);
    Q_INVOKABLE float SubHeight() const { return m_page.SubHeight; }
    Q_INVOKABLE void setSubHeight(float value);
    Q_INVOKABLE float BorderLineWidth() const { return m_page.BorderLineWidth; }
    Q_INVOKABLE void setBorderLineWidth(float value);
    Q_INVOKABLE float InsideLineWidth() const { return m_page.InsideLineWidth; }
    Q_INVOKABLE void setInsideLineWidth(float value);
    Q_INVOKABLE qint32 LineColor() const { return m_page.LineColor; }
    Q_INVOKABLE void setLineColor(qint32 value);
    Q_INVOKABLE qint32 TitleTextColor() const { return m_page.TitleTextColor; }
    Q_INVOKABLE void setTitleTextColor(qint32 value);
    Q_INVOKABLE qint32 SubTextColor() const { return m_page.SubTextColor; }
    Q_INVOKABLE void setSubTextColor(qint32 value);
    Q_INVOKABLE qint32 TipTextColor() const { return m_page.TipTextColor; }
    Q_INVOKABLE void setTipTextColor(qint32 value);

    // ---- Editing ----
    // The dialogs: the one that fits the selected object, the line and text box dialogs for an object, and
    // the page settings dialog. On OK each writes the values, repaints and raises Change.
    Q_INVOKABLE void SetLineProperty(std::shared_ptr<scrivo::LineObj> mLineObj);
    Q_INVOKABLE void SetObjProperty();
    // Outlines on the paper in its current raster mode: the border of a box's bounding rectangle, and its
    // counterpart in BorderColor XOR the paper colour, which removes it in XOR mode.
    Q_INVOKABLE void DrawTextOutline(std::shared_ptr<scrivo::TextCap> mTextCap, float iFactor = 1);
    Q_INVOKABLE void EraseTextOutline(std::shared_ptr<scrivo::TextCap> mTextCap, float iFactor = 1);
    // XOR counterparts of DrawTextCap and DrawLineObj for hosts; the caller sets XOR mode first.
    Q_INVOKABLE void EraseTextCap(QObject *Obj, std::shared_ptr<scrivo::TextCap> mTextCap, float iFactor = 1);
    Q_INVOKABLE void EraseLineObj(QObject *hdc, std::shared_ptr<scrivo::LineObj> mLineObj, float iFactor = 1);
    // The box's shape filled without its text, on the paper.
    Q_INVOKABLE void EmptyTextCap(std::shared_ptr<scrivo::TextCap> mTextCap, float iFactor = 1);
    // Commits a running text box edit; a note edit is left running.
    Q_INVOKABLE void ForceTextValidate();
    // Front, back, the control's own clipboard (Paste puts a copy at the last release point) and delete.
    Q_INVOKABLE void SetUpMost();
    Q_INVOKABLE void SetBellowMost();
    Q_INVOKABLE bool Copy();
    Q_INVOKABLE void Paste();
    Q_INVOKABLE void SetTextProperty(std::shared_ptr<scrivo::TextCap> mObj);
    Q_INVOKABLE void Delete();
    Q_INVOKABLE void SetBackProperty();

    // ---- Container entry points ----
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const automation::PropertyBag &PropBag);
    void UserControl_WriteProperties(automation::PropertyBag &PropBag) const;

    // The screen's pixels per millimetre in which object coordinates are kept, fixed for the instance.
    vb::Single PixelsPerMMX() const { return m_pixelsPerMMX; }
    vb::Single PixelsPerMMY() const { return m_pixelsPerMMY; }
    vb::Long LastObjID() const { return m_lastObjID; }
    // The page settings with the three fonts as they stand.
    PageSettings pageSettings() const;
    tapestra::CommonBack &paper() const { return *Back1; }
    QScrollBar &horizontalBar() const { return *HBar; }
    QScrollBar &verticalBar() const { return *VBar; }
    QWidget &cornerSquare() const;
    // The editing constituents, for hosts' tests and the layout: the in-place editors, the handles, the
    // preview of the frame's inner line, and the cursor resource the paper shows (101 to 111).
    QTextEdit &textEditor() const { return *Text1; }
    QTextEdit &noteEditor() const { return *Text2; }
    SelectionHandle &textHandle(int index) const { return *Image1[index]; }
    SelectionHandle &lineHandle(int index) const { return *Image2[index]; }
    QWidget &innerLinePreview() const;
    int paperCursor() const { return m_paperCursor; }
    QPointF lastReleasePoint() const { return {LastUpX, LastUpY}; }

Q_SIGNALS:
    void Change();
    void TextEditted();
    void TextNonEditted();
    void ObjMouseUp();
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void DrawingDone();
    void propertyChanged(const QString &name);

protected:
    // Resizing lays the page out without redrawing it; showing the control lays it out and draws it.
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Keys and focus of the in-place editors.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The layout pass: places the paper and the bars at the current zoom and redraws the page.
    void UserControl_Paint();
    void UserControl_Resize();
    void HBar_Change();
    void VBar_Change();
    void HookWinMsg1_WinMsg(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam);
    void DrawMe();
    void DrawBackBK();
    void DrawObjs();
    DrawFactors screenFactors() const;

    void report(const QString &name);
    // Store, report, and repaint while PaintMe is True.
    template <typename T> void assignAndRefresh(T &field, const T &value, const QString &name);
    // Store and report, then move every object by the change in page pixels along one axis.
    void assignAndShift(vb::Single &field, vb::Single value, const QString &name, bool horizontal);
    bool acceptPageSide(vb::Single value, const QString &tooLarge, const QString &notPositive);
    void applyFont(gdi::StdFont &font, const binfile::FontRecord &value);

    void createEditingParts();
    // The ID a new or pasted object takes: above LastObjID and above every ID a host put in MixedObjs.
    vb::Long nextObjID() const;

    // ---- Mouse editing on the paper ----
    void Back1_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void Back1_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void Back1_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void leftPress(float X, float Y);
    void otherPress(float X, float Y);
    void leftDrag(qint16 Shift, float X, float Y);
    void followZones(float X, float Y);
    void leftRelease(qint16 Shift, float X, float Y);
    void snapToStart(qint16 Shift, float &X, float &Y) const;
    void grabTextCap(const std::shared_ptr<TextCap> &box, float X, float Y);
    void grabLineObj(const std::shared_ptr<LineObj> &line, float X, float Y);
    void showCursor(int resource);
    struct FrameZones;
    FrameZones frameZones() const;
    void XorRectOutline(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle);
    void XorDiamondOutline(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle);
    void XorLine(float X1, float Y1, float X2, float Y2, qint32 Color, qint32 PenStyle);
    void DrawEditFrame(const TextCap &box, qint32 Color);
    void drawOutline(const TextCap &box, float iFactor, qint32 color);
    void drawOneObject(const MixedObjs::Pointer &object);

    // ---- Handles ----
    void PlaceTextHandles(const TextCap &box);
    void PlaceLineHandles(const LineObj &line);
    void hideTextHandles();
    void hideLineHandles();
    void placeSelectionHandles();
    void Image1_MouseDown(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image1_MouseMove(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image1_MouseUp(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image2_MouseDown(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image2_MouseMove(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image2_MouseUp(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void endGestures();
    std::shared_ptr<TextCap> selectedTextCap() const;
    std::shared_ptr<LineObj> selectedLineObj() const;
    QPointF resizePoint(int index, float left, float top) const;
    void drawResizeOutline(const TextCap &box, int index);
    void moveTextHandle(int index, float X, float Y);
    void moveLineHandle(int index, qint16 Shift, float X, float Y);

    // ---- In-place editing ----
    void startTextEdit(const std::shared_ptr<TextCap> &box, const gdi::Rect &editRect);
    void startNoteEdit();
    void Text1_Change();
    void Text2_Change();
    void Text1_Validate();
    void Text2_Validate();
    void commitOpenEdits();
    void dropTextEdit();
    bool editorKey(QTextEdit &editor, int key, Qt::KeyboardModifiers modifiers);

    // ---- Dialogs ----
    void applyBackProperty(const FrmBackProperty &form);

    tapestra::CommonBack *Back1 = nullptr;
    QScrollBar *HBar = nullptr;
    QScrollBar *VBar = nullptr;
    QLabel *Label1 = nullptr;
    snarel::HookWinMsg *HookWinMsg1 = nullptr;

    PageSettings m_page; // its fonts are unused: TitleFont, SubFont and TipFont hold them
    vb::Single m_zoomFactor = 1;
    vb::Single m_pixelsPerMMX = 0;
    vb::Single m_pixelsPerMMY = 0;
    vb::Long m_lastObjID = 0;
    vb::Single PaperLeft = 0;
    vb::Single PaperTop = 0;
    vb::Single ScrollScaleX = 1;
    vb::Single ScrollScaleY = 1;
    vb::Integer LastHValue = 0;
    vb::Integer LastVValue = 0;
    bool IsResizing = false;
    // For reordering objects.
    std::shared_ptr<TextCap> m_scratchTextCap;
    std::shared_ptr<LineObj> m_scratchLineObj;
    bool HasPastedTextCap = false;
    bool HasPastedLineObj = false;

    // Editing constituents on the paper.
    SelectionHandle *Image1[8] = {};
    SelectionHandle *Image2[2] = {};
    QTextEdit *Text1 = nullptr;
    QTextEdit *Text2 = nullptr;
    PaperLine *Line1 = nullptr;
    int m_paperCursor = 101;

    // Gesture state, paper pixels unless said otherwise.
    vb::Single StartX = 0;
    vb::Single StartY = 0;
    vb::Single RubberX = 0;
    vb::Single RubberY = 0;
    bool MovingText = false;
    bool MovingLine = false;
    vb::Single MoveDownX = 0;
    vb::Single MoveDownY = 0;
    vb::Single MoveLastX = 0;
    vb::Single MoveLastY = 0;
    vb::Single GrabX1 = 0;
    vb::Single GrabY1 = 0;
    vb::Single GrabX2 = 0;
    vb::Single GrabY2 = 0;
    bool TipDragging = false;
    vb::Single TipDragY = 0;
    bool ObjMenuPending = false;
    vb::Single LastUpX = 0;
    vb::Single LastUpY = 0;
    // Handle drags: positions in twips, anchor and fixed end in paper pixels.
    vb::Single HandleAnchorX = 0;
    vb::Single HandleAnchorY = 0;
    vb::Single HandleHalfWidth = 0;
    vb::Single HandleHalfHeight = 0;
    vb::Single HandleLeft = 0;
    vb::Single HandleTop = 0;
    vb::Single HandleDownLeft = 0;
    vb::Single HandleDownTop = 0;
    vb::Single LineFixedX = 0;
    vb::Single LineFixedY = 0;
    bool m_handleDragging = false;

    // In-place edits. The text box edit commits into the box it was opened on.
    bool EditorLive = true;
    vb::Single EditLineTwips = 0;
    vb::Long EditLineCount = 0;
    gdi::Rect m_editRect;
    std::shared_ptr<TextCap> m_editBox;
    bool m_text1Open = false;
    bool m_text2Open = false;
};

} // namespace scrivo
