#pragma once

#include "grid/model/gridpage.h"
#include "grid/model/pagedimensions.h"
#include "grid/model/pagetext.h"
#include "grid/view/pagelayout.h"
#include "grid/view/pagepainter.h"
#include "platform/gdi/rect.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/stdfont.h"
#include "platform/vb/variant.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QMouseEvent;
class QLineEdit;
class QListWidget;
class QResizeEvent;
class QScrollBar;
class QShowEvent;

namespace snarel {
class HookWinMsg;
}
namespace ui {
class Timer;
}
namespace gdi {
class DrawingContext;
struct Rect;
}

namespace lattix {

namespace tablefile {
struct Content;
}
class Back;
class BoxShape;
class CellTextEdit;
class LineShape;
class RulerStrip;
struct CellRegion;
struct PaintOptions;
enum class ObjectKind;

// A value the page refused, in the control's box "无效属性值" (or "错误").
void showRefusal(const ValueRefusal &refusal);

// The table grid control: shows and edits one printable table page (GridPage, grid/model/gridpage.h) of five
// regions, top to bottom the highway line, the title line, the sub-title band (SubRows x SubCols cells of equal
// width), the main body (Rows x Cols cells with their own heights and widths, the first FixedRows rows and
// FixedCols columns locked) and the foot band (FootRows x FootCols). A cell of a region is found by its key
// (row - 1) x (column count of the region) + column; a merged range by the key of its top-left cell.
//
// The page's stores and collections are the control's: the page's public fields are the control's public fields
// under the same names. The control adds the widgets, the selection and editing state and the screen layout,
// which it publishes (row tops, column lefts, band widths, range sizes); other targets lay the page out aside.
//
// Ownership: cells, merged ranges, collections and the other objects hosts can hold are shared
// (std::shared_ptr), as VB object references are; the control owns its fonts and constituent widgets.
// Units: lengths are twips of the page at zoom 1 (567 twips = 10 mm) unless named display twips
// (page twips x ZoomFactor). Colours are RGB Longs, red in the low byte.
//
// Hosts reach every member late-bound through dispatchInterface() (platform/automation) and receive the
// events, which are the signals named as the events. Every accepted property put also emits
// propertyChanged with the property's name, the container's notification. Property setters repaint through
// UserControl_Paint only while PaintMe is True.
//
// Lifecycle, as a container drives it: the constructor runs UserControl_Initialize; then a new instance gets
// UserControl_InitProperties, a placed one UserControl_ReadProperties; the destructor runs
// UserControl_Terminate.
class QGrid2 : public QWidget, protected GridPage
{
    Q_OBJECT

    Q_PROPERTY(std::shared_ptr<lattix::cUnits> cUnits MEMBER cUnits)
    Q_PROPERTY(bool IsEmpty MEMBER IsEmpty)
    Q_PROPERTY(bool Encrypted MEMBER Encrypted)
    Q_PROPERTY(bool CanEditTableTitle MEMBER CanEditTableTitle)
    Q_PROPERTY(bool CanEditHighwayName MEMBER CanEditHighwayName)
    Q_PROPERTY(float Score MEMBER Score)
    Q_PROPERTY(bool Passed MEMBER Passed)
    Q_PROPERTY(bool IsMovingObj MEMBER IsMovingObj)
    Q_PROPERTY(float ProgressValue MEMBER ProgressValue)
    Q_PROPERTY(qint16 Orientation MEMBER Orientation)
    Q_PROPERTY(bool IsDrawing MEMBER IsDrawing)
    Q_PROPERTY(bool DrawLine MEMBER DrawLine)
    Q_PROPERTY(bool DrawCircle MEMBER DrawCircle)
    Q_PROPERTY(bool DrawTriangle MEMBER DrawTriangle)
    Q_PROPERTY(bool DrawRectangle MEMBER DrawRectangle)
    Q_PROPERTY(bool AddText MEMBER AddText)
    Q_PROPERTY(std::shared_ptr<lattix::LLines> LLines MEMBER LLines)
    Q_PROPERTY(std::shared_ptr<lattix::CCircles> CCircles MEMBER CCircles)
    Q_PROPERTY(std::shared_ptr<lattix::TTriangles> TTriangles MEMBER TTriangles)
    Q_PROPERTY(std::shared_ptr<lattix::RRectangles> RRectangles MEMBER RRectangles)
    Q_PROPERTY(std::shared_ptr<lattix::TextPots> TextPots MEMBER TextPots)
    Q_PROPERTY(qint32 CurLineID MEMBER CurLineID)
    Q_PROPERTY(qint32 CurCircleID MEMBER CurCircleID)
    Q_PROPERTY(qint32 CurTriID MEMBER CurTriID)
    Q_PROPERTY(qint32 CurRectID MEMBER CurRectID)
    Q_PROPERTY(qint32 CurTextID MEMBER CurTextID)
    Q_PROPERTY(bool CanPaste MEMBER CanPaste)
    Q_PROPERTY(qint32 CurrentFromRow MEMBER CurrentFromRow)
    Q_PROPERTY(qint32 CurrentFromCol MEMBER CurrentFromCol)
    Q_PROPERTY(qint32 CurrentToRow MEMBER CurrentToRow)
    Q_PROPERTY(qint32 CurrentToCol MEMBER CurrentToCol)
    Q_PROPERTY(qint32 SubCurrentFromRow MEMBER SubCurrentFromRow)
    Q_PROPERTY(qint32 SubCurrentFromCol MEMBER SubCurrentFromCol)
    Q_PROPERTY(qint32 SubCurrentToRow MEMBER SubCurrentToRow)
    Q_PROPERTY(qint32 SubCurrentToCol MEMBER SubCurrentToCol)
    Q_PROPERTY(qint32 FootCurrentFromRow MEMBER FootCurrentFromRow)
    Q_PROPERTY(qint32 FootCurrentFromCol MEMBER FootCurrentFromCol)
    Q_PROPERTY(qint32 FootCurrentToRow MEMBER FootCurrentToRow)
    Q_PROPERTY(qint32 FootCurrentToCol MEMBER FootCurrentToCol)
    Q_PROPERTY(qint32 SubCurrentRow MEMBER SubCurrentRow)
    Q_PROPERTY(qint32 SubCurrentCol MEMBER SubCurrentCol)
    Q_PROPERTY(qint32 FootCurrentRow MEMBER FootCurrentRow)
    Q_PROPERTY(qint32 FootCurrentCol MEMBER FootCurrentCol)
    Q_PROPERTY(bool SubGotFocus MEMBER SubGotFocus)
    Q_PROPERTY(bool GotFocus MEMBER GotFocus)
    Q_PROPERTY(bool FootGotFocus MEMBER FootGotFocus)
    Q_PROPERTY(bool TitleGotFocus MEMBER TitleGotFocus)
    Q_PROPERTY(bool HighwayGotFocus MEMBER HighwayGotFocus)
    Q_PROPERTY(bool PaintMe MEMBER PaintMe)
    Q_PROPERTY(qint32 CurrentRanID MEMBER CurrentRanID)
    Q_PROPERTY(qint32 SubCurrentRanID MEMBER SubCurrentRanID)
    Q_PROPERTY(qint32 FootCurrentRanID MEMBER FootCurrentRanID)
    Q_PROPERTY(std::shared_ptr<lattix::Cells> Cells MEMBER Cells)
    Q_PROPERTY(std::shared_ptr<lattix::MergedRanges> MergedRanges MEMBER MergedRanges)
    Q_PROPERTY(std::shared_ptr<lattix::MergedRanges> SubRanges MEMBER SubRanges)
    Q_PROPERTY(std::shared_ptr<lattix::MergedRanges> FootRanges MEMBER FootRanges)
    Q_PROPERTY(std::shared_ptr<lattix::Cells> SubCells MEMBER SubCells)
    Q_PROPERTY(std::shared_ptr<lattix::Cells> FootCells MEMBER FootCells)
    Q_PROPERTY(bool FontNameDiff MEMBER FontNameDiff)
    Q_PROPERTY(bool FontSizeDiff MEMBER FontSizeDiff)
    Q_PROPERTY(bool FontBoldDiff MEMBER FontBoldDiff)
    Q_PROPERTY(bool FontItalicDiff MEMBER FontItalicDiff)
    Q_PROPERTY(bool FontUnderlineDiff MEMBER FontUnderlineDiff)
    Q_PROPERTY(bool FontStrikethruDiff MEMBER FontStrikethruDiff)
    Q_PROPERTY(bool AlignmentDiff MEMBER AlignmentDiff)
    Q_PROPERTY(bool ForeColorDiff MEMBER ForeColorDiff)
    Q_PROPERTY(bool BackColorDiff MEMBER BackColorDiff)
    Q_PROPERTY(bool DeleteLineBDiff MEMBER DeleteLineBDiff)
    Q_PROPERTY(bool DeleteLineRDiff MEMBER DeleteLineRDiff)
    Q_PROPERTY(bool DrawingRuler MEMBER DrawingRuler)
    Q_PROPERTY(QString FileTitle MEMBER FileTitle)
    Q_PROPERTY(qint32 TablePage MEMBER TablePage)
    Q_PROPERTY(qint32 TableID MEMBER TableID)
    Q_PROPERTY(vb::Variant TableTag MEMBER TableTag)
    Q_PROPERTY(bool PrintSubShade MEMBER PrintSubShade)
    Q_PROPERTY(bool PrintFootShade MEMBER PrintFootShade)
    Q_PROPERTY(bool PrintPage MEMBER PrintPage)
    Q_PROPERTY(std::shared_ptr<lattix::CellPasswords> CellPasswords MEMBER CellPasswords)

public:
    // today: the day the date pick list is made for (the current date when not given).
    explicit QGrid2(QWidget *parent = nullptr, const QDate &today = {});
    ~QGrid2() override;

    // Every public field, property, method and event with its dispatch identifier (events: 1 to 50).
    static const automation::Interface &dispatchInterface();

    // The page shown. A copy shares its collections with the control.
    const GridPage &page() const { return *this; }
    // Shows another page instead, taken in one swap: its fonts go to the font objects without reaching the
    // cells, the layout is redone at the next paint, and the page is repainted while PaintMe is True. A
    // pending cut becomes a copy.
    void replacePage(GridPage page);
    // The page's own operations (grid/model) run on the page shown, as printing runs them on a page without a
    // control: then its fonts go to the font objects without reaching the cells, the layout is redone at the
    // next paint, and the page is repainted while PaintMe is True. No property change is raised.
    void editPage(const std::function<void(GridPage &)> &edit);

    // ---- Public fields, in interface order ----
    using GridPage::cUnits;
    using GridPage::IsEmpty;
    using GridPage::Encrypted;
    bool CanEditTableTitle = false;
    bool CanEditHighwayName = false;
    vb::Single Score = 0;
    bool Passed = false;
    bool IsMovingObj = false;
    vb::Single ProgressValue = 0;
    using GridPage::Orientation;
    bool IsDrawing = false;
    bool DrawLine = false;
    bool DrawCircle = false;
    bool DrawTriangle = false;
    bool DrawRectangle = false;
    bool AddText = false;
    using GridPage::LLines;
    using GridPage::CCircles;
    using GridPage::TTriangles;
    using GridPage::RRectangles;
    using GridPage::TextPots;
    vb::Long CurLineID = 0; // selected drawing object of each kind, -1 none
    vb::Long CurCircleID = 0;
    vb::Long CurTriID = 0;
    vb::Long CurRectID = 0;
    vb::Long CurTextID = 0;
    bool CanPaste = false;
    // Selections: the first corner (From) and the second (To), not necessarily in order.
    vb::Long CurrentFromRow = 0;
    vb::Long CurrentFromCol = 0;
    vb::Long CurrentToRow = 0;
    vb::Long CurrentToCol = 0;
    vb::Long SubCurrentFromRow = 0;
    vb::Long SubCurrentFromCol = 0;
    vb::Long SubCurrentToRow = 0;
    vb::Long SubCurrentToCol = 0;
    vb::Long FootCurrentFromRow = 0;
    vb::Long FootCurrentFromCol = 0;
    vb::Long FootCurrentToRow = 0;
    vb::Long FootCurrentToCol = 0;
    vb::Long SubCurrentRow = 0;
    vb::Long SubCurrentCol = 0;
    vb::Long FootCurrentRow = 0;
    vb::Long FootCurrentCol = 0;
    // Which region holds the focus; at most one is True.
    bool SubGotFocus = false;
    bool GotFocus = false;
    bool FootGotFocus = false;
    bool TitleGotFocus = false;
    bool HighwayGotFocus = false;
    bool PaintMe = false; // repaint switch of the setters and structure edits
    vb::Long CurrentRanID = 0; // key of the merged range holding each region's current cell, 0 none
    vb::Long SubCurrentRanID = 0;
    vb::Long FootCurrentRanID = 0;
    using GridPage::Cells;
    using GridPage::MergedRanges;
    using GridPage::SubRanges;
    using GridPage::FootRanges;
    using GridPage::SubCells;
    using GridPage::FootCells;
    // The current selection mixes different values of that attribute.
    bool FontNameDiff = false;
    bool FontSizeDiff = false;
    bool FontBoldDiff = false;
    bool FontItalicDiff = false;
    bool FontUnderlineDiff = false;
    bool FontStrikethruDiff = false;
    bool AlignmentDiff = false;
    bool ForeColorDiff = false;
    bool BackColorDiff = false;
    bool DeleteLineBDiff = false;
    bool DeleteLineRDiff = false;
    bool DrawingRuler = false;
    QString FileTitle;
    using GridPage::TablePage;
    vb::Long TableID = 0; // the data page shown; set by the host
    // The host's say over the user's edits of the main body's text: asked before the in-place editor opens
    // (a typed key, input-method text, a double click) and before a paste, cut or clear of the body; False
    // refuses the edit, the host having told the user why. The host's own writes are never asked. Unset, every
    // edit goes ahead.
    void setBodyEditGate(std::function<bool()> gate) { m_bodyEditGate = std::move(gate); }
    vb::Variant TableTag;
    using GridPage::PrintSubShade;
    using GridPage::PrintFootShade;
    using GridPage::PrintPage;
    using GridPage::CellPasswords;

    // ---- Lifecycle, called by the container ----
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const automation::PropertyBag &PropBag);
    void UserControl_WriteProperties(automation::PropertyBag &PropBag);

    // ---- Properties and methods, in interface order ----
    Q_INVOKABLE void DeleteLine();
    Q_INVOKABLE void DeleteCircle();
    Q_INVOKABLE void DeleteRect();
    Q_INVOKABLE void DeleteTri();
    Q_INVOKABLE void DeleteText();
    Q_INVOKABLE void MoveHor();
    Q_INVOKABLE void MoveVer();
    Q_INVOKABLE void ShowRuler(bool Switch);
    Q_INVOKABLE void ShowFocusRect(bool Flag);
    // Adds an organisation name to cUnits and the unit pick list; a name already there changes nothing.
    Q_INVOKABLE void AddUnit(const QString &sName);
    Q_INVOKABLE vb::Single PageWidth() const { return m_pageWidth; }
    Q_INVOKABLE void setPageWidth(vb::Single value);
    Q_INVOKABLE vb::Single PageHeight() const { return m_pageHeight; }
    Q_INVOKABLE void setPageHeight(vb::Single value);
    Q_INVOKABLE vb::Long Rows() const { return m_rows; }
    Q_INVOKABLE void setRows(vb::Long value);
    Q_INVOKABLE vb::Long Cols() const { return m_cols; }
    Q_INVOKABLE void setCols(vb::Long value);
    Q_INVOKABLE vb::Long FixedCols() const { return m_fixedCols; }
    Q_INVOKABLE void setFixedCols(vb::Long value);
    Q_INVOKABLE vb::Long FixedRows() const { return m_fixedRows; }
    Q_INVOKABLE void setFixedRows(vb::Long value);
    Q_INVOKABLE vb::Single OffsetT() const { return m_offsetT; }
    Q_INVOKABLE void setOffsetT(vb::Single value);
    Q_INVOKABLE vb::Single OffsetL() const { return m_offsetL; }
    Q_INVOKABLE void setOffsetL(vb::Single value);
    Q_INVOKABLE vb::Single OffsetR() const { return m_offsetR; }
    Q_INVOKABLE void setOffsetR(vb::Single value);
    Q_INVOKABLE vb::Single OffsetB() const { return m_offsetB; }
    Q_INVOKABLE void setOffsetB(vb::Single value);
    // Run-time error 91 for a row or column number that has no Row or Col object.
    Q_INVOKABLE vb::Single RowHeight(vb::Long Row) const;
    Q_INVOKABLE void setRowHeight(vb::Long Row, vb::Single value);
    Q_INVOKABLE vb::Single ColWidth(vb::Long Col) const;
    Q_INVOKABLE void setColWidth(vb::Long Col, vb::Single value);
    Q_INVOKABLE vb::Long CurrentRow() const { return m_currentRow; }
    Q_INVOKABLE void setCurrentRow(vb::Long value);
    Q_INVOKABLE vb::Long CurrentCol() const { return m_currentCol; }
    Q_INVOKABLE void setCurrentCol(vb::Long value);
    // The four corners are read and written: they end in order (for a band, its selection in order). They are
    // spelled qint32 (vb::Long) so that late binding can resolve the referenced type by its name.
    Q_INVOKABLE vb::Long MergeCell(qint32 &FromRow, qint32 &FromCol, qint32 &ToRow, qint32 &ToCol);
    Q_INVOKABLE void Merge();
    Q_INVOKABLE vb::Long BorderLineWidth() const { return m_borderLineWidth; }
    Q_INVOKABLE void setBorderLineWidth(vb::Long value);
    Q_INVOKABLE vb::Long InsideLineWidth() const { return m_insideLineWidth; }
    Q_INVOKABLE void setInsideLineWidth(vb::Long value);
    Q_INVOKABLE vb::Long GridColor() const { return m_gridColor; }
    Q_INVOKABLE void setGridColor(vb::Long value);
    Q_INVOKABLE vb::Long SubShadeColor() const { return m_subShadeColor; }
    Q_INVOKABLE void setSubShadeColor(vb::Long value);
    Q_INVOKABLE vb::Long FootShadeColor() const { return m_footShadeColor; }
    Q_INVOKABLE void setFootShadeColor(vb::Long value);
    Q_INVOKABLE vb::Long BackColor() const { return m_backColor; }
    Q_INVOKABLE void setBackColor(vb::Long value);
    Q_INVOKABLE void setText(const QString &value);
    Q_INVOKABLE QString Title() const { return m_title; }
    Q_INVOKABLE void setTitle(const QString &value);
    // The font properties hand out the control's own font objects; assigning a font copies its attributes.
    Q_INVOKABLE gdi::StdFont *TitleFont() const { return mTitleFont; }
    Q_INVOKABLE void setTitleFont(gdi::StdFont *value);
    Q_INVOKABLE gdi::StdFont *Font() const { return mFont; }
    Q_INVOKABLE void setFont(gdi::StdFont *value);
    using QWidget::setFont;
    Q_INVOKABLE gdi::StdFont *SubTitleFont() const { return mSubTitleFont; }
    Q_INVOKABLE void setSubTitleFont(gdi::StdFont *value);
    Q_INVOKABLE gdi::StdFont *HighWayFont() const { return mHighWayFont; }
    Q_INVOKABLE void setHighWayFont(gdi::StdFont *value);
    Q_INVOKABLE gdi::StdFont *FootFont() const { return mFootFont; }
    Q_INVOKABLE void setFootFont(gdi::StdFont *value);
    Q_INVOKABLE vb::Long TitleColor() const { return m_titleColor; }
    Q_INVOKABLE void setTitleColor(vb::Long value);
    Q_INVOKABLE vb::Long HighWayColor() const { return m_highWayColor; }
    Q_INVOKABLE void setHighWayColor(vb::Long value);
    Q_INVOKABLE vb::Long SubTitleColor() const { return m_subTitleColor; }
    Q_INVOKABLE void setSubTitleColor(vb::Long value);
    Q_INVOKABLE vb::Long FootColor() const { return m_footColor; }
    Q_INVOKABLE void setFootColor(vb::Long value);
    Q_INVOKABLE vb::Long SubRows() const { return m_subRows; }
    Q_INVOKABLE void setSubRows(vb::Long value);
    Q_INVOKABLE vb::Long SubCols() const { return m_subCols; }
    Q_INVOKABLE void setSubCols(vb::Long value);
    Q_INVOKABLE vb::Long FootCols() const { return m_footCols; }
    Q_INVOKABLE void setFootCols(vb::Long value);
    Q_INVOKABLE vb::Long FootRows() const { return m_footRows; }
    Q_INVOKABLE void setFootRows(vb::Long value);
    Q_INVOKABLE vb::Single SubRowHeight() const { return m_subRowHeight; }
    Q_INVOKABLE void setSubRowHeight(vb::Single value);
    Q_INVOKABLE vb::Single SubColWidth() const { return m_subColWidth; } // display twips
    Q_INVOKABLE void setSubColWidth(vb::Single value);
    Q_INVOKABLE vb::Single FootRowHeight() const { return m_footRowHeight; }
    Q_INVOKABLE void setFootRowHeight(vb::Single value);
    Q_INVOKABLE vb::Single FootColWidth() const { return m_footColWidth; } // display twips
    Q_INVOKABLE void setFootColWidth(vb::Single value);
    Q_INVOKABLE vb::Single ZoomFactor() const { return m_zoomFactor; }
    Q_INVOKABLE void setZoomFactor(vb::Single value);
    Q_INVOKABLE void PrintData(QObject *Obj, float &Factor);
    // The cell at (Row, Col) of the body, sub-title band or foot band; no object when Row or Col is below 1
    // or no cell has that key. Only the lower bound is tested: Cell(1, Cols + 1) is Cell(2, 1).
    Q_INVOKABLE std::shared_ptr<lattix::Cell> Cell(vb::Long Row, vb::Long Col);
    Q_INVOKABLE std::shared_ptr<lattix::Cell> SubCell(vb::Long SubRow, vb::Long SubCol);
    Q_INVOKABLE std::shared_ptr<lattix::Cell> FootCell(vb::Long FootRow, vb::Long FootCol);
    // The body's merged range whose top-left cell is (BeginRow, BeginCol); a missing range is refused with
    // "指定的合并区域不存在，请返回检查！" (title "无效合并区域") and gives no object.
    Q_INVOKABLE std::shared_ptr<lattix::MergedRange> MergedRange(vb::Long BeginRow, vb::Long BeginCol);
    Q_INVOKABLE vb::Long BackColorBk() const { return m_backColorBk; }
    Q_INVOKABLE void setBackColorBk(vb::Long value);
    // The table file: SaveData gives the position after the last record plus one (0 after a failure);
    // the loaders the same, 0 after a wrong table password, -1 when refused or failed.
    Q_INVOKABLE vb::Long SaveData(QString &FileName);
    Q_INVOKABLE vb::Long LoadData(QString &FileName);
    Q_INVOKABLE QString HighWayTitle() const { return m_highWayTitle; }
    Q_INVOKABLE void setHighWayTitle(const QString &value);
    Q_INVOKABLE vb::Single TitleHeight() const { return m_titleHeight; }
    Q_INVOKABLE void setTitleHeight(vb::Single value);
    Q_INVOKABLE vb::Single HighWayHeight() const { return m_highWayHeight; }
    Q_INVOKABLE void setHighWayHeight(vb::Single value);
    Q_INVOKABLE void DisMerge();
    Q_INVOKABLE void MoveCenter();
    Q_INVOKABLE void MoveFitWidth();
    Q_INVOKABLE void MoveFitHeight();
    Q_INVOKABLE void MoveFitPage();
    Q_INVOKABLE void FaceDefault();
    Q_INVOKABLE void FaceGold();
    Q_INVOKABLE void FaceBlue();
    Q_INVOKABLE void FaceOlive();
    Q_INVOKABLE void FaceCool();
    Q_INVOKABLE void FaceSilver();
    Q_INVOKABLE void CopyCell();
    Q_INVOKABLE void PasteCell();
    Q_INVOKABLE void CutCell();
    Q_INVOKABLE void ClearCell();
    Q_INVOKABLE void EditTitle();
    Q_INVOKABLE void EditHighway();
    Q_INVOKABLE void ForceRefresh();
    Q_INVOKABLE bool Copy();
    Q_INVOKABLE bool Cut();
    Q_INVOKABLE bool CheckMainLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol);
    Q_INVOKABLE bool CheckSubLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol);
    Q_INVOKABLE bool CheckFootLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol);
    Q_INVOKABLE void DrawRuler();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void ForceReset();
    Q_INVOKABLE void InsertRows();
    Q_INVOKABLE void InsertRow(vb::Long BeginRow, vb::Long InsertedRows);
    Q_INVOKABLE void DeleteRows();
    Q_INVOKABLE void DeleteRow(vb::Long DeletedRows);
    Q_INVOKABLE void InsertCols();
    Q_INVOKABLE void InsertCol(vb::Long BeginCol, vb::Long InsertedCols);
    Q_INVOKABLE void DeleteCols();
    Q_INVOKABLE void DeleteCol(vb::Long DeletedCols);
    Q_INVOKABLE void Paste();
    Q_INVOKABLE vb::Long ShadeColor() const { return m_shadeColor; }
    Q_INVOKABLE void setShadeColor(vb::Long value);
    Q_INVOKABLE vb::Long BorderColor() const { return m_borderColor; }
    Q_INVOKABLE void setBorderColor(vb::Long value);
    Q_INVOKABLE void ReadData(QObject *WS);
    Q_INVOKABLE void ExportToExcel();
    Q_INVOKABLE void SaveAsExcelFile(const QString &FileName);
    Q_INVOKABLE void MouseWheel(qint16 &Flag);
    Q_INVOKABLE void SetLock();
    Q_INVOKABLE void DisLock();
    Q_INVOKABLE void SetTagString(const QString &Value, const QString &Method, vb::Single Weight);
    Q_INVOKABLE void SetTagCurrency(vb::Single Min, vb::Single Max, const QString &Method, vb::Single Weight);
    Q_INVOKABLE void ClearTagData();
    Q_INVOKABLE bool TableLocked() const { return m_tableLocked; }
    Q_INVOKABLE void setTableLocked(bool value);
    Q_INVOKABLE vb::Long GetTextPotID(vb::Single X, vb::Single Y);
    Q_INVOKABLE vb::Long GetLineID(vb::Single X, vb::Single Y);
    Q_INVOKABLE vb::Long GetCircleID(float &X, float &Y);
    Q_INVOKABLE vb::Long GetTriID(vb::Single X, vb::Single Y);
    Q_INVOKABLE vb::Long GetRectID(vb::Single X, vb::Single Y);
    // The verifier of the table password; empty when none.
    Q_INVOKABLE QString Password() const { return m_password; }
    Q_INVOKABLE void setPassword(const QString &value);
    Q_INVOKABLE QString PasswordKey() const { return m_passwordKey; }
    // A double-byte character is refused with a message and the old key stays.
    Q_INVOKABLE void setPasswordKey(const QString &value);
    Q_INVOKABLE void DeEncrypt();
    Q_INVOKABLE void EncryptEdit();
    Q_INVOKABLE void EncryptSign();
    Q_INVOKABLE void Sign();
    Q_INVOKABLE void ShowMainCellText(std::shared_ptr<lattix::Cell> mCell, vb::Long TextColor);
    Q_INVOKABLE void ShowSubCellText(std::shared_ptr<lattix::Cell> mSubCell, vb::Long TextColor);
    Q_INVOKABLE void ShowFootCellText(std::shared_ptr<lattix::Cell> mFootCell, vb::Long TextColor);
    Q_INVOKABLE void ShowMainRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor);
    Q_INVOKABLE void ShowSubRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor);
    Q_INVOKABLE void ShowFootRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor);
    Q_INVOKABLE void CreateSigner();
    Q_INVOKABLE void UnitManage();
    Q_INVOKABLE void CancelSign();
    Q_INVOKABLE void MakeCellRangePassword();
    Q_INVOKABLE void MakeBatchCellRangePassword();
    Q_INVOKABLE void CancelCellRangePassword();
    Q_INVOKABLE void SetTablePassword();
    Q_INVOKABLE void CancelTablePassword();
    Q_INVOKABLE void ModifyTablePassword();
    Q_INVOKABLE void ShowObjText2();
    Q_INVOKABLE void PrintText(const QString &Str);
    Q_INVOKABLE void PrintCellText(const QString &Str);
    Q_INVOKABLE void PrintTextOptional(const QString &Str);
    Q_INVOKABLE void ChineseCharIn(const QString &Str);
    // The control's own window handle.
    Q_INVOKABLE vb::Long hwnd();
    Q_INVOKABLE void SetRiQi();
    Q_INVOKABLE void SetUnit();
    Q_INVOKABLE void SetHeGe();
    Q_INVOKABLE void SetCommon();
    Q_INVOKABLE void MakeEmpty();
    Q_INVOKABLE bool CheckCellLock();
    Q_INVOKABLE bool ShowPhoto() const { return m_showPhoto; }
    Q_INVOKABLE void setShowPhoto(bool value);
    Q_INVOKABLE vb::Single PhotoX() const { return m_photoX; } // page twips
    Q_INVOKABLE void setPhotoX(vb::Single value);
    Q_INVOKABLE vb::Single PhotoY() const { return m_photoY; } // page twips
    Q_INVOKABLE void setPhotoY(vb::Single value);
    Q_INVOKABLE void setPhotoPicture(const QImage &value);
    Q_INVOKABLE void AlignPhoto(vb::Long iBeginRow, vb::Long iBeginCol, vb::Long iEndRow, vb::Long iEndCol);
    Q_INVOKABLE void setCellText(vb::Long iRow, vb::Long iCol, const QString &value);
    Q_INVOKABLE void setSubCellText(vb::Long iRow, vb::Long iCol, const QString &value);
    Q_INVOKABLE void setFootCellText(vb::Long iRow, vb::Long iCol, const QString &value);
    // Cell texts written between these two calls repaint their areas once, together, at the release: a page
    // a host fills cell by cell costs one repaint, not one per cell. Pairs may nest; the outermost release
    // repaints, and a failure there goes to the control's error box as a single write's would.
    void holdRepaints() { ++m_repaintHolds; }
    void releaseRepaints();
    Q_INVOKABLE void RefreshMainCellText(std::shared_ptr<lattix::Cell> mCell, const QString &Str);
    Q_INVOKABLE void RefreshMainRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str);
    Q_INVOKABLE void RefreshFootCellText(std::shared_ptr<lattix::Cell> mFootCell, const QString &Str);
    Q_INVOKABLE void RefreshSubCellText(std::shared_ptr<lattix::Cell> mSubCell, const QString &Str);
    Q_INVOKABLE void RefreshFootRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str);
    Q_INVOKABLE void RefreshSubRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str);
    Q_INVOKABLE vb::Long LoadDataNoPainting(QString &FileName);

Q_SIGNALS:
    // The container's notification: an accepted property put, under the property's name.
    void propertyChanged(const QString &name);

    // ---- Events, numbered 1 to 50 in this order ----
    void BlankClick();
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void Changed();
    void CellPosChanged();
    void TitlePosChanged();
    void HighwayPosChanged();
    void SubPosChanged();
    void FootPosChanged();
    void TextEditted();
    void TextNonEditted();
    void RulerIcoClick();
    void ExportProgressChanged();
    void SubMouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void FootMouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void HeadMouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void SubTitleMouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void TitleMouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void FootMouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // Effect and AllowedEffects are the drag-and-drop operation's own: what a host sets in them decides it.
    void OLEDragDrop(QObject *Data, qint32 &Effect, qint16 Button, qint16 Shift, float X, float Y);
    void OLEDragOver(QObject *Data, qint32 &Effect, qint16 Button, qint16 Shift, float X, float Y, qint16 State);
    void OLEStartDrag(QObject *Data, qint32 &AllowedEffects);
    void ObjLineUp(qint16 Button, qint16 Shift, float X, float Y);
    void ObjTriangleUp(qint16 Button, qint16 Shift, float X, float Y);
    void ObjCircleUp(qint16 Button, qint16 Shift, float X, float Y);
    void ObjRectangleUp(qint16 Button, qint16 Shift, float X, float Y);
    void ObjTextUp(qint16 Button, qint16 Shift, float X, float Y);
    void ReleaseLine();
    void ReleaseCircle();
    void ReleaseTri();
    void ReleaseRect();
    void ReleaseText();
    void TablePasswordInvalid();
    void FireAddSigner(const QString &sPassword, const QString &SignName);
    void FireEditText();
    void FireShowTip();
    void MakeAllToolsVisible();
    void BeginLoadData();
    void EndLoadData();
    void BeginSaveData();
    void EndSaveData();
    void PhotoMouseUp();
    void PhotoDblClick();
    void CellTextChange(qint32 iRow, qint32 iCol, const QString &sText);
    void SubCellTextChange(qint32 iRow, qint32 iCol, const QString &sText);
    void FootCellTextChange(qint32 iRow, qint32 iCol, const QString &sText);
    void TitleTextChange(const QString &sText);
    void HighWayTextChange(const QString &sText);

protected:
    // The control's own resize and first paint when it is shown (grid/view/placement.cpp).
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Ctrl and an arrow key move the picked drawing object; the move ends with the key or with the focus
    // (grid/edit/keyboardmoves.cpp).
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // A press on the control around the page (grid/edit/mousepress.cpp).
    void mousePressEvent(QMouseEvent *event) override;
    // The control's own surface: a release outside the page, its click, drag-and-drop (grid/edit/relays.cpp).
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A double click outside the page surface acts as one on it (grid/edit/doubleclick.cpp).
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend struct QGrid2Access; // read-only view for the library's tests
    friend struct QGrid2LayoutAccess; // the layout tests' view of the region rectangles (tests/grid/view)
    friend struct QGrid2ViewAccess; // the placement and painting tests' view (tests/grid/view)
    friend struct QGrid2ObjectAccess; // the drawing-object tests' view (tests/grid/view, tests/grid/edit)
    friend struct QGrid2InputAccess; // the mouse and key tests' view (tests/grid/edit)

    void UserControl_Initialize(const QDate &today);
    void UserControl_Terminate();
    // The single repaint entry; callers test PaintMe.
    void UserControl_Paint();
    // The layout pass: display positions of the regions, rows and columns at the current zoom.
    void ChangeRc();
    // The main-body column or row under a display position, searched between Lo and Hi.
    vb::Long FindColAt(vb::Single X, vb::Long Lo, vb::Long Hi);
    vb::Long FindRowAt(vb::Single Y, vb::Long Lo, vb::Long Hi);
    // The display lines of a text, split at CR LF.
    std::shared_ptr<lattix::nTexts> MakeText(const QString &Text);
    void DrawRect();
    // Paints the page at the screen layout onto the page surface's context or one of the same resolution;
    // given an area (device pixels), only that part of it, as a whole repaint draws it there.
    void paintScreenPage(gdi::DrawingContext &target, const gdi::Rect &area = {});
    PaintOptions screenPaintOptions() const;
    // Draws a part of the page surface again from the page and shows it.
    void repaintSurfaceArea(const gdi::Rect &area);
    // One cell's or range's text alone on the surface, in a colour, with the error box under label.
    void showItemText(const QString &label, PagePainter::Region region, CellBase *item, vb::Long color);
    // Stores a new text in a cell or range and draws the part of the surface it and its old text take again.
    void refreshItemText(const QString &label, PagePainter::Region region, CellBase *item, const QString &text);
    // A dimension put on the page (pagedimensions.h): its refusal shown, else the property's change raised and
    // the layout marked stale, with a repaint when asked.
    // The page's region fonts into the font objects, quietly; the page keeps them as the objects realise them.
    void takePageFonts();
    template <typename Put> void putDimension(const QString &name, bool repaint, Put put);
    // CellText and its band twins: the region's cell or covering range, refused while protected.
    void writeHostText(lattix::CellRegionKind region, vb::Long iRow, vb::Long iCol, const QString &value);
    // Stores a text in a region's cell, or in the range covering it when one is given, and draws it again.
    void refreshRegionItem(lattix::CellRegionKind region, const std::shared_ptr<lattix::Cell> &cell,
                           const std::shared_ptr<lattix::MergedRange> &range, const QString &text);
    // SetLock and DisLock: the focused region's selection, and every range it touches.
    void lockSelection(bool locked);
    // The commit of the in-place editor: its text goes through Text to what it was opened on.
    void Text1_Validate(bool &Cancel);
    // Opens the in-place editor on the title or the highway line.
    void editLine(bool title);
    // The in-place cell editor (grid/edit/celleditor.cpp and its neighbours): the typed key, Enter, the
    // double click, the keys inside the editor, its growth, its focus and the pick lists.
    void connectCellEditor();
    void connectPickLists();
    void UserControl_DblClick();
    void Text1_Change();
    void Text1_GotFocus();
    void Text1_LostFocus();
    // True when the key was the editor's: it is then not passed to the text box.
    bool Text1_KeyDown(qint16 KeyCode, qint16 Shift);
    void Text1_KeyPress(qint16 &KeyAscii);
    void PickList_Click(QListWidget *list);
    // The text a commit stores: in the main body the editor's lines as it shows them, joined by CR LF.
    QString GetString();
    // The editor's text cut into the lines it shows, at its font and width.
    QStringList editorLines() const;
    // Gives the editor a font of the item's size x zoom, one line high; the height it takes is the line height.
    void takeEditorFont(const gdi::Font &font);
    // Makes the editor one line high at its font and takes that height as EditLineHeight.
    void setEditorLineHeight(double reportedPoints);
    // Whether a protected item may be edited (passEditGate); a cancelled signature empties it and raises the
    // region's text-change event.
    enum class EditGate { Open, Closed };
    EditGate passEditorGate(const lattix::CellRegion &region, CellBase &item);
    // CellTextChange, SubCellTextChange or FootCellTextChange, by region.
    void raiseTextChange(const lattix::CellRegion &region, vb::Long row, vb::Long col, const QString &text);
    // Opens the editor on the main body's current cell or its range, after the lock and the password gate:
    // a typed key or input-method text with the caret after it, a double click with the item's text selected.
    enum class EditorEntry { TypedKey, InputMethod, DoubleClick };
    void openBodyEditor(EditorEntry entry, const QString &text = {});
    // Opens it on a cell or range of the sub-title or foot band (row, col: the band's current cell).
    void openBandEditor(const lattix::CellRegion &region, CellBase &item, vb::Long row, vb::Long col);
    // The editor's box over a main-body block that starts at (row, col) and is W x H page twips, for
    // EditLines lines; sets EditVAlign from the item's alignment.
    QRectF bodyEditorBox(const CellBase &item, vb::Long row, vb::Long col, double W, double H);
    void showPickList(vb::Integer FlagDay);
    bool pickListShown() const;
    void hidePickLists();
    // Enter on the control: the current cell moves down one cell or below its range and is scrolled into view.
    void moveDownOnEnter();
    static QString GetImeResultString(qint32 hWnd);
    // The commit of the text-object editor: redraws the current text object, or removes it when emptied.
    void Text2_Validate(bool &Cancel);
    // Hands the screen layout to the public values: row tops, column lefts, band widths, region rectangles.
    void publishLayout(const PageLayout &layout);
    // The paste command's repaint: DrawRect without the ruler step.
    void DrawRectPaste();
    // Page placement: the control's and Back1's resize handlers and the two scroll bars' change handlers.
    void UserControl_Resize();
    void Back1_Resize();
    void HBar_Change();
    void VBar_Change();
    // Places FocusRect1 over the main-body block between two corner cells given in any order.
    void MoveFocus(vb::Long &FromRow, vb::Long &FromCol, vb::Long &ToRow, vb::Long &ToCol);
    void createViewControls();
    void placeEditor();
    void placeFocusRect();
    void makeEmptyPage();
    // Margins that centre the table on the page, from the last layout pass (page twips).
    vb::Single centredOffsetL() const;
    vb::Single centredOffsetT() const;
    // Moves every drawing object by (dx, dy) page twips.
    void shiftDrawingObjects(vb::Single dx, vb::Single dy);
    // Painters of one drawing object on hDC, in its device pixels: page twips x Zoom x the axis's Scale.
    void DrawLineObject(gdi::DrawingContext &hDC, const lattix::LLine &Obj, vb::Single Zoom, vb::Single ScaleX,
                        vb::Single ScaleY);
    void DrawCircleObject(gdi::DrawingContext &hDC, const lattix::CCircle &Obj, vb::Single Zoom, vb::Single ScaleX,
                          vb::Single ScaleY);
    void DrawTriObject(gdi::DrawingContext &hDC, const lattix::TTriangle &Obj, vb::Single Zoom, vb::Single ScaleX,
                       vb::Single ScaleY);
    void DrawRectObject(gdi::DrawingContext &hDC, const lattix::RRectangle &Obj, vb::Single Zoom, vb::Single ScaleX,
                        vb::Single ScaleY);
    // Mode 0 sets the object's font on Back1, mode 1 on Target (a picture box or the printer).
    void DrawTextObject(vb::Integer Mode, gdi::DrawingContext &hDC, const lattix::TextPot &Obj, vb::Single Zoom,
                        vb::Single ScaleX, vb::Single ScaleY, QObject *Target);

    // Drawing objects: outlines, move commits, keyboard moves, picking (grid/view/objecthits.cpp,
    // objectmoves.cpp; grid/edit). Outline coordinates are display twips on Back1.
    void ShowShapeFeedback(lattix::BoxShape &Outline, vb::Single X0, vb::Single Y0, vb::Single X1, vb::Single Y1);
    void ShowTriangleFeedback(vb::Single X0, vb::Single Y0, vb::Single X1, vb::Single Y1);
    void CommitLineMove(lattix::LLine &Obj);
    void CommitCircleMove(lattix::CCircle &Obj);
    void CommitTriMove(lattix::TTriangle &Obj);
    void CommitRectMove(lattix::RRectangle &Obj);
    void CommitTextMove(lattix::TextPot &Obj);
    void commitBoxMove(ObjectKind kind, lattix::ShapeObject &Obj, const lattix::BoxShape &Outline);
    void showMoved(ObjectKind kind, const gdi::Rect &before, const gdi::Rect &after);
    // The picked object's kind: the first, in painting order, whose current ID is 1 or more.
    std::optional<ObjectKind> pickedKind() const;
    vb::Long &currentID(ObjectKind kind);
    // Commits the move of the picked object of a kind, when its ID still names one.
    void commitMove(ObjectKind kind);
    void hideOutline(ObjectKind kind);
    // Removes the picked object of a kind and repaints the page over its place.
    void removePicked(ObjectKind kind);
    // A press on the page in drawing mode: the hit tests in painting order up to the first hit, whose ID
    // becomes its kind's current ID; every other kind's current ID becomes -1 and its outline is hidden.
    std::optional<ObjectKind> PickDrawingObject(vb::Single X, vb::Single Y);
    void connectMoveTimers();
    std::array<ui::Timer *, 2> &moveTimers(ObjectKind kind, Qt::Orientation axis);
    // One tick of a move timer: Index 0 steps the kind's outline left (up), 1 right (down).
    void MoveTimer_Timer(ObjectKind kind, Qt::Orientation axis, int Index);
    // Ctrl alone and an arrow key start the picked object's timer for that direction; true for every key
    // with Ctrl alone, which moves no cell.
    bool ObjectMoveKeyDown(qint16 KeyCode, qint16 Shift);
    void UserControl_KeyUp(qint16 KeyCode, qint16 Shift);
    // Stops every move timer; true when one was running.
    bool stopMoveTimers();
    // Commits the picked object's move, deselects it and raises Changed.
    void finishKeyboardMove();
    void connectTextObjectEditor();
    void Text2_Change();
    void Text2_LostFocus();
    // ---- Mouse and keys on the page (grid/edit/mouse*.cpp, cellkeys.cpp) ----
    // The page surface's press, move and release; X and Y are display twips on Back1. Each runs its prologue
    // (table lock, pointer, committing open editors) and then, in drawing mode, the Drawing* branch.
    void Usercontrol_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void Back1_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void UserControl_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    // Drawing mode's share of the three: creating, picking and moving drawing objects (grid/edit/drawingmouse.cpp).
    void drawingMouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void drawingMouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void drawingMouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    // A double click on the page (grid/edit/typedkeys.cpp).
    void Back1_DblClick();
    // The control's key handlers: arrow keys move the current cell or, with Ctrl alone, the picked object;
    // KeyPress gets the typed ASCII characters, Enter (13) and Backspace (8); typeText gets a key's text in
    // any script (grid/edit/typedkeys.cpp).
    void UserControl_KeyDown(qint16 KeyCode, qint16 Shift);
    void UserControl_KeyPress(qint16 &KeyAscii);
    void typeText(const QString &typed);
    void connectPageInput();
    // The press, drag and refocus steps of the main body and the bands.
    // (foot: the foot band, else the sub-title band.)
    struct BandView;
    BandView bandView(bool foot);
    void pressBody(vb::Single X, vb::Single Y);
    void pressBand(bool foot, vb::Single X, vb::Single Y);
    // True when the step reached a cell and changed the selection.
    bool dragBody(vb::Single X, vb::Single Y);
    bool dragBand(bool foot, vb::Single X, vb::Single Y);
    // Sets the eleven format-difference flags from the cells of the main-body selection.
    void compareSelectionFormats();
    void setPagePointer(vb::Single X, vb::Single Y);
    // A release on the page ends a ruler drag that moved (DrawingRuler and RulerMoved): the row drag first,
    // else the column drag, with the release point taken to the rulers' coordinates.
    void pageReleaseEndsRulerDrag(vb::Single X, vb::Single Y);
    // Applies a ruler drag that moved, the pointer at rulerPos in ruler twips: the row border or top margin
    // (Qt::Vertical) or the column border or left margin (Qt::Horizontal). The page is repainted and Changed
    // raised when the border moved.
    void applyRulerDrag(Qt::Orientation axis, vb::Single rulerPos);
    // Hides the drag feedback (lblTip, LV, LH, LV1, LH1) and clears RulerMoved, RowDragging and ColDragging.
    void endRulerDrag();
    // Arrow keys on the main body: the move, the refocus on the current cell or range, scrolling it into view.
    void moveCurrentCell(qint16 KeyCode);
    void focusCurrentCell(vb::Single &frameWidth, vb::Single &frameHeight);
    void scrollFocusIntoView(qint16 KeyCode, vb::Single frameWidth, vb::Single frameHeight);
    void StartHook();
    void StopHook();
    void HookWinMsg1_WinMsg(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam);

    // Re-keying within a cell collection when a region's column count changes.
    std::shared_ptr<lattix::Cell> ExchangeCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey);
    void MoveCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey);
    // Everything a cell carries to another key or position but its place and edge widths: copyItemContent
    // and the merge marks.
    static void copyCellContent(lattix::Cell &target, const lattix::Cell &source);
    static void MinOf(vb::Long a, vb::Long b, vb::Long &result);
    static void MaxOf(vb::Long a, vb::Long b, vb::Long &result);

    // Row and column counts: one algorithm for the three regions, on the region's own state. Only the main
    // body (body True) keeps IsEmpty, header locks and the edge rule; only the bands re-align their cells.
    struct RegionCounts
    {
        bool body;
        QString rowsName; // "Rows", "SubRows" or "FootRows"
        QString colsName;
        vb::Long &rows;
        vb::Long &cols;
        std::shared_ptr<lattix::Cells> &cells;
        std::shared_ptr<lattix::MergedRanges> &ranges;
        std::shared_ptr<lattix::Rows> &rowList;
        std::shared_ptr<lattix::Cols> &colList;
        bool &gotFocus;
        vb::Long &fromRow;
        vb::Long &fromCol;
        vb::Long &toRow;
        vb::Long &toCol;
        vb::Long &currentRow;
        vb::Long &currentCol;
    };
    RegionCounts bodyCounts();
    RegionCounts subCounts();
    RegionCounts footCounts();
    void setRegionRows(const RegionCounts &region, vb::Long value);
    void setRegionCols(const RegionCounts &region, vb::Long value);
    // Gives a new or moved cell its place (row, col) in a region of R x C; in the main body also the header
    // lock (never taken away) and the edges of the edge rule.
    void placeCell(const RegionCounts &region, lattix::Cell &cell, vb::Long row, vb::Long col, vb::Long R,
                   vb::Long C);
    // Copies every field of a range (text, format, block, locks, protection, tags, diagonals, line widths).
    static void copyRangeFields(lattix::MergedRange &target, const lattix::MergedRange &source);
    // The main body's edge widths for a block of rows r1..r2 and columns c1..c2 of a body of R x C.
    void applyEdgeRule(CellBase &item, vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2, vb::Long R, vb::Long C);
    bool inFixedArea(vb::Long row, vb::Long col) const;
    void repaintIfPainting();

    // Structure edits: merging, lock checks, row and column insertion and deletion.
    bool CheckPasteLockEncrypt(vb::Long FromRow, vb::Long ToRow, vb::Long FromCol, vb::Long ToCol);
    // Merges a block of a region, its anchor at the first corner; the corners end in order. True when the
    // merge is done and the page is to be repainted.
    bool mergeBlock(const lattix::CellRegion &region, vb::Long &FromRow, vb::Long &FromCol, vb::Long &ToRow,
                    vb::Long &ToCol);
    // Widens the main-body selection until no merged range crosses its edges (editing code).
    void GrowSelectionToRanges();
    // The range clipboard: Copy and Cut take the selection whole or leave the clipboard as it was.
    bool takeBlock(const QString &label, bool cut);
    void PasteBlock(vb::Long TopRow, vb::Long LeftCol);
    // Empties the texts of the cut rectangle outside the pasted area.
    void emptyCutSource(vb::Long FromRow, vb::Long ToRow, vb::Long FromCol, vb::Long ToCol);
    // The same growth on any region's selection, From and To in order.
    static void growToRanges(const lattix::CellRegion &region);
    void LetCell(vb::Long FromKey, vb::Long ToKey);
    static void CopyRangeFields(const lattix::MergedRange &Source, lattix::MergedRange &Target);
    void CopyRowHeight(vb::Long FromRow, vb::Long ToRow);
    void CopyColWidth(vb::Long FromCol, vb::Long ToCol);
    void blankInsertedCell(lattix::Cell &cell, vb::Long row, vb::Long col);
    // The frame of every insertion and deletion: the re-entry guard StructEditIdle, PaintMe off and the
    // hourglass while the body runs, then one repaint. T is the edit point, N the count. A body returns
    // False when it has repainted on its own.
    using StructEditBody = bool (QGrid2::*)(vb::Long T, vb::Long N);
    void runStructEdit(const QString &label, bool deletion, bool argumentsValid, vb::Long T, vb::Long N,
                       StructEditBody body);
    bool insertRowsBody(vb::Long T, vb::Long N);
    bool deleteRowsBody(vb::Long T, vb::Long N);
    bool insertColsBody(vb::Long T, vb::Long N);
    bool deleteColsBody(vb::Long T, vb::Long N);

    // Fonts.
    gdi::StdFont *makeFont();
    // Keeps the page's value of a region font equal to the font object, before the object's own handler runs.
    void mirrorFont(gdi::StdFont &font, gdi::Font GridPage::*value);
    static void copyFont(gdi::StdFont &target, const gdi::StdFont &source);
    void mFont_FontChanged(const QString &PropertyName);
    void mSubTitleFont_FontChanged(const QString &PropertyName);
    void mFootFont_FontChanged(const QString &PropertyName);
    void mTitleFont_FontChanged(const QString &PropertyName);
    void mHighWayFont_FontChanged(const QString &PropertyName);
    static void applyFont(lattix::CellBase &item, const gdi::StdFont &font);
    // Puts font on every cell of cells and, when ranges is given, every range of *ranges, then repaints.
    void spreadFont(const QString &handler, const gdi::StdFont &font,
                    const std::shared_ptr<lattix::Cells> &cells,
                    const std::shared_ptr<lattix::MergedRanges> *ranges = nullptr);

    // Protection (grid/store). The gate before an editor opens on a cell or range: true when editing may go on.
    // An edit password in force asks for itself (frmTablePassword); a signature asks for the signer's password
    // and, when it is right and its signer still registered, is cancelled (Changed) and editing does not go on.
    // A wrong or cancelled entry ends it silently.
    bool passEditGate(PagePainter::Region region, CellBase &item);
    // Takes the password in force off an item and clears its verifier; a signature's name goes from the item
    // and the page with it. Unmark also ends the item's protectable mark.
    void clearItemPassword(const QString &label, PagePainter::Region region, CellBase &item, bool unmark);
    // Relays as FireAddSigner the additions of whichever registry CellPasswords holds; connected once.
    void relaySigners();
    void CellPasswords_RaiseAddSignName(const QString &mPassword, const QString &SignName);

    // The table file (grid/store): the one reader behind LoadData and LoadDataNoPainting; Paint runs the paint
    // handler at the end, otherwise the layout pass.
    vb::Long LoadTableFile(const QString &FileName, bool Paint);
    // Puts a page read from a table file in place of the shown one, with what the file holds beside it.
    void showTableFile(tablefile::Content &content);
    bool LoadingData = false; // a load runs; a second one is refused

    // Photo.
    // Draws the photo onto a print target at Factor (page twips x Factor at the target's resolution).
    void PaintPhoto(gdi::DrawingContext &Target, vb::Single Factor);
    void placePhoto();
    QSizeF photoSizeTwips() const; // the picture's natural size

    // ---- Property stores of the control's own state (the page holds the others) ----
    vb::Long m_currentRow = 0;
    vb::Long m_currentCol = 0;

    // ---- Private state ----
    // The range clipboard (grid/edit/rangeclipboard.cpp): the cells of the copied main-body rectangle and the
    // ranges wholly inside it, under block-relative keys; the rectangle in order, 0 until a Copy or Cut
    // succeeds; its column count; CutMode while the next Paste is to empty the source (a row or column
    // insertion or deletion and a new page end it, since the source no longer stands where it was taken).
    std::shared_ptr<lattix::Cells> BufferCells;
    std::shared_ptr<lattix::MergedRanges> BufferRanges;
    vb::Long ClipFromRow = 0;
    vb::Long ClipFromCol = 0;
    vb::Long ClipToRow = 0;
    vb::Long ClipToCol = 0;
    vb::Long ClipCols = 0;
    bool CutMode = false;
    std::shared_ptr<lattix::Cell> BufferCell; // the one-cell copy buffer; none until the first copy
    vb::Single PixelsPerTwipX = 0;
    vb::Single PixelsPerTwipY = 0;
    bool LayoutDirty = false; // the region layout must be recomputed before the next paint
    PageLayout m_screenLayout; // the last layout pass's result: region rectangles, row tops, column lefts
    bool StructEditIdle = false; // no row or column insertion or deletion is running
    bool EditCommitted = false; // no in-place edit is open
    vb::Integer EditVAlign = 0; // 0 top, 1 centre, 2 bottom
    // The last objects handed out by Cell, SubCell, FootCell and MergedRange; nothing listens to them.
    std::shared_ptr<lattix::Cell> mDefCell;
    std::shared_ptr<lattix::Cell> mDefSubCell;
    std::shared_ptr<lattix::Cell> mDefFootCell;
    std::shared_ptr<lattix::MergedRange> mDefRange;
    // The five owned fonts (children of the control).
    gdi::StdFont *mFont = nullptr;
    gdi::StdFont *mTitleFont = nullptr;
    gdi::StdFont *mSubTitleFont = nullptr;
    gdi::StdFont *mHighWayFont = nullptr;
    gdi::StdFont *mFootFont = nullptr;
    int m_paintCount = 0; // calls of the repaint entry
    int m_repaintHolds = 0;   // holdRepaints() not yet released
    gdi::Rect m_heldRepaint;  // the surface area they have left to repaint
    // Page placement, written by UserControl_Paint and the scroll handlers; twips of the control.
    vb::Single PageLeft = 0; // where Back1 lies
    vb::Single PageTop = 0;
    vb::Single HScrollScale = 1; // page twips per unit of HBar / VBar
    vb::Single VScrollScale = 1;
    vb::Single SavedHScrollScale = 1; // the keyboard handler's copies of the two scales
    vb::Single SavedVScrollScale = 1;
    vb::Single RulerOriginX = 0; // the page position the rulers were laid out for
    vb::Single RulerOriginY = 0;
    bool Resizing = false; // only while the control's resize handler repaints
    vb::Integer LastHValue = 0; // the bars' positions at their last change
    vb::Integer LastVValue = 0;
    // The in-place editor: the main-body cell it belongs to, its line height (display twips) and lines.
    vb::Long EditRow = 0;
    vb::Long EditCol = 0;
    vb::Single EditLineHeight = 0;
    vb::Long EditLines = 1;
    vb::Single EditTop = 0; // the editor's top when it was opened
    bool EditArmed = false; // the editor's change handler works only while True
    bool EditorOpening = false; // while openBodyEditor runs
    // A ruler drag: the border of row DragRow (0 the top margin) or column DragCol (0 the left margin) taken
    // at DragStartX / DragStartY (ruler twips); RulerMoved once the pointer moved with it.
    bool RowDragging = false;
    bool ColDragging = false;
    bool RulerMoved = false;
    vb::Long DragRow = 0;
    vb::Long DragCol = 0;
    vb::Single DragStartX = 0;
    vb::Single DragStartY = 0;
    bool EditorValidated = false; // a commit ran since the editor last took the focus

    // ---- Mouse drawing and dragging (grid/edit) ----
    // The pieces of drawingMouseDown/Move/Up (objectdrawing.cpp, objectdragging.cpp): a left press arms the
    // first chosen tool, a left drag shows its rubber band, a left release more than 60 page twips away
    // creates the object; every press picks the object under it, a left drag moves the picked outline within
    // the page surface, a left release commits the move and a right release reports the picked object.
    // X, Y: display twips on Back1.
    void armTool();
    void showRubberBand(vb::Single X, vb::Single Y);
    void showTextBand(vb::Single X);
    // Creates the armed tool's object on a left release; false when nothing was armed or the pointer stayed
    // within 60 page twips.
    bool createDrawnObject(vb::Single X, vb::Single Y);
    void hideAllOutlines();
    void pickOnPress(vb::Single X, vb::Single Y);
    void dragPickedOutline(vb::Single X, vb::Single Y);
    // The move pointer while the point lies on any drawing object; nothing is shown or picked.
    void hoverObjects(vb::Single X, vb::Single Y);
    void reportPickedObject(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);

    // Ruler dragging (grid/edit/rulerdragging.cpp). X, Y: twips of the ruler (page display twips plus
    // RulerOriginX or RulerOriginY).
    void connectRulerDragging();
    void rH_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rH_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rH_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rV_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rV_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rV_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void rulerMouseDown(Qt::Orientation axis, qint16 Button, vb::Single X, vb::Single Y);
    void rulerMouseMove(Qt::Orientation axis, qint16 Button, vb::Single X, vb::Single Y);
    void rulerMouseUp(Qt::Orientation axis, vb::Single position);
    // The border of a ruler whose grab zone holds the position: 0 the margin, else the column (row);
    // none outside every zone.
    std::optional<vb::Long> grabbedBorder(Qt::Orientation axis, vb::Single position, bool searchBorders) const;
    vb::Single borderPosition(Qt::Orientation axis, vb::Long border) const;
    void showGuides(Qt::Orientation axis, vb::Single position);
    void showRulerTip(Qt::Orientation axis, vb::Single size, int decimals, vb::Single tipX, vb::Single tipY);
    // Sets the left (top) margin through its setter and moves the drawing objects by the change applied.
    void setMarginCarryingObjects(Qt::Orientation axis, vb::Single value);

    // The photo's drag and the control-level relays (grid/edit/photodragging.cpp, relays.cpp). Photo
    // coordinates are twips of the photo; the control's own are twips of the control.
    void connectPhotoDragging();
    void imgPhoto_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void imgPhoto_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void imgPhoto_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void connectRelays();
    void UserControl_Click();
    // A release on the control's own surface, in its own twips: BlankClick outside the page.
    void controlSurfaceMouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void UserControl_LostFocus();
    void controlDragOver(QDragMoveEvent *event, qint16 state);
    // Commits and hides an open cell editor (closing its pick lists) and an open text-object editor.
    void commitOpenEditors();

    // Drawing mode's state.
    vb::Single DrawStartX = 0; // display twips of the last press in drawing mode, any button
    vb::Single DrawStartY = 0;
    std::optional<ObjectKind> ArmedTool; // LineArmed ... TextArmed: at most one tool is armed
    bool TextObjectHit = false; // the last press picked a text object: the text tool draws nothing
    std::array<bool, 5> PickedFlags{}; // LinePicked ... TextPicked, by ObjectKind, until a right release
    vb::Single GrabOffsetX = 0; // the press point less the picked outline's origin
    vb::Single GrabOffsetY = 0;
    // The photo's drag.
    bool PhotoDragging = false;
    vb::Single PhotoGrabX = 0; // where the left button went down, twips of the photo
    vb::Single PhotoGrabY = 0;
    vb::Single PhotoLeft = 0; // the dragged photo's place, display twips on Back1
    vb::Single PhotoTop = 0;

    // ---- Constituent controls (children of the control) ----
    lattix::Back *Back1 = nullptr; // the page surface, as large as the zoomed page
    QListWidget *lstHege = nullptr; // pass/fail phrases
    QListWidget *lstRiQi = nullptr; // dates
    QListWidget *lstUnit = nullptr; // organisation names
    QLabel *imgPhoto = nullptr; // the photo, on Back1
    QFrame *shpPhoto = nullptr; // its outline while dragged
    snarel::HookWinMsg *HookWinMsg1 = nullptr; // reports every message of the control's window
    // Keyboard moves of drawing objects: two of each, 150 ms, disabled.
    std::array<ui::Timer *, 2> tmLineH{}, tmCircleH{}, tmTriH{}, tmRectH{}, tmTextH{};
    std::array<ui::Timer *, 2> tmLineV{}, tmCircleV{}, tmTriV{}, tmRectV{}, tmTextV{};
    // The page view (grid/view/viewcontrols.cpp); placed in twips by the code that shows them.
    QScrollBar *HBar = nullptr; // along the bottom, 250 twips thick
    QScrollBar *VBar = nullptr; // along the right edge
    QWidget *Label1 = nullptr; // the corner box between the two bars
    lattix::RulerStrip *rH = nullptr; // the rulers, 330 twips thick, above and left of the page
    lattix::RulerStrip *rV = nullptr;
    QLabel *imgRuler = nullptr; // the rulers' corner image
    lattix::LineShape *LH1 = nullptr; // guide lines across the control while a ruler is dragged
    lattix::LineShape *LV1 = nullptr;
    // On Back1, in display twips:
    CellTextEdit *Text1 = nullptr; // the in-place cell editor
    QLineEdit *Text2 = nullptr; // the editor of text objects
    lattix::BoxShape *FocusRect1 = nullptr; // over the current cell, range or selection
    lattix::BoxShape *ShapeRect = nullptr; // rubber-band outlines of the drawing tools
    lattix::BoxShape *ShapeCircle = nullptr;
    lattix::BoxShape *Shape1 = nullptr; // the selected text object
    lattix::LineShape *Line1 = nullptr;
    lattix::LineShape *L1 = nullptr; // a triangle's two sides and base
    lattix::LineShape *L2 = nullptr;
    lattix::LineShape *L3 = nullptr;
    lattix::LineShape *LV = nullptr; // guide lines across the page while a border is dragged
    lattix::LineShape *LH = nullptr;
    QLabel *lblEmpty = nullptr; // the empty page's hint
    QLabel *imgLock = nullptr; // shown while the table is locked
    QLabel *lblTip = nullptr; // the dragged border's size, beside the pointer

    std::function<bool()> m_bodyEditGate;
    // True unless the host's gate refuses the edit of the main body about to begin.
    bool bodyEditAllowed() const { return !m_bodyEditGate || m_bodyEditGate(); }
};

} // namespace lattix
