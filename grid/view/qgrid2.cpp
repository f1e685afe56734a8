/*
 * Builds the table grid control, fills it with defaults and takes it down again, and looks up its
 * cells and merged ranges by key. The constructor takes over a fresh page, creates and wires the
 * widgets, timers and hook, and then runs UserControl_Initialize, which makes the fonts and starts
 * the hook. For a new instance UserControl_InitProperties follows; it works through the property
 * setters with PaintMe off and needs those fonts to exist. The destructor stops the timers and the
 * hook before it releases the shared collections.
 */
#include "grid/view/qgrid2.h"

#include "grid/model/newpage.h"
#include "grid/model/objectref.h"
#include "grid/model/passwordtext.h"
#include "grid/model/picklists.h"
#include "controls/hook/hookwinmsg.h"
#include "grid/store/itemprotection.h"
#include "grid/view/back.h"
#include "platform/gdi/types.h"
#include "platform/ui/service.h"
#include "platform/ui/timer.h"
#include "platform/ui/windowhandle.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr int moveTimerMs = 150;

std::array<ui::Timer *, 2> makeMoveTimers(QObject *owner)
{
    std::array<ui::Timer *, 2> timers{};
    // Taken by reference to the array slot, so that the new timer is stored in it; a plain pointer
    // copy would leave the slots null.
    for (ui::Timer *&timer : timers) {
        timer = new ui::Timer(owner);
        timer->setEnabled(false);
        timer->setInterval(moveTimerMs);
    }
    return timers;
}

} // namespace

QGrid2::QGrid2(QWidget *parent, const QDate &today) : QWidget(parent)
{
    // Assigns only the GridPage part; the control's own fields keep their in-class values. It must
    // come before the photo label below, which reads m_photoPicture from the page.
    static_cast<GridPage &>(*this) = newControlPage();
    // Constituent controls; their places are set by the code that shows them.
    Back1 = new lattix::Back(this);
    lstHege = new QListWidget(Back1);
    lstRiQi = new QListWidget(Back1);
    lstUnit = new QListWidget(Back1);
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit})
        list->hide();
    imgPhoto = new QLabel(Back1);
    imgPhoto->setScaledContents(true);
    imgPhoto->hide();
    imgPhoto->setPixmap(QPixmap::fromImage(m_photoPicture));
    shpPhoto = new QFrame(Back1);
    shpPhoto->setStyleSheet(u"border: 1px dotted #800000; background: transparent;"_s);
    shpPhoto->hide();
    // The arrays hold null pointers until here, and UserControl_Terminate later disables every
    // timer without a null test, so a new kind of timer belongs in both lists.
    for (auto *timers : {&tmLineH, &tmCircleH, &tmTriH, &tmRectH, &tmTextH, &tmLineV, &tmCircleV, &tmTriV,
                         &tmRectV, &tmTextV})
        *timers = makeMoveTimers(this);
    HookWinMsg1 = new snarel::HookWinMsg(this);
    createViewControls();
    connectMoveTimers();
    connectTextObjectEditor();
    connectPageInput();
    connectRulerDragging();
    connectPhotoDragging();
    connectRelays();
    connectCellEditor();
    setFocusPolicy(Qt::StrongFocus); // the arrow keys and typing come to the control

    // Comes last because it fills the pick lists, places the photo and starts the hook, which all
    // need the widgets made above. An omitted date arrives as an invalid QDate and becomes the
    // current date.
    UserControl_Initialize(today.isValid() ? today : QDate::currentDate());
}

// The destructor body runs before QWidget deletes the children, so the timers and the hook can
// still be reached through their pointers.
QGrid2::~QGrid2() { UserControl_Terminate(); }

void QGrid2::UserControl_Initialize(const QDate &today)
{
    // An exception skips the remaining steps, StartHook among them, and ends in the error box; the
    // constructor itself still completes.
    try {
        setRefusalNotice(&showPasswordRefusal);
        relaySigners();
        // The inverse of twips per pixel: 15 twips to a pixel, for example, would give about
        // 0.0667.
        PixelsPerTwipX = vb::Single(1.0 / gdi::screenTwipsPerPixel);
        PixelsPerTwipY = vb::Single(1.0 / gdi::screenTwipsPerPixel);

        // EditCommitted and StructEditIdle are True when nothing is going on, but their in-class
        // value is False, which would read as an edit already running.
        EditCommitted = true;
        EditVAlign = 1;
        CanPaste = false;
        StructEditIdle = true;

        BufferCells = std::make_shared<lattix::Cells>();
        BufferRanges = std::make_shared<lattix::MergedRanges>();

        mTitleFont = makeFont();
        // Each font is mirrored before its handler is connected, so that the page already holds
        // the new font when the handler runs.
        mirrorFont(*mTitleFont, &GridPage::m_titleFont);
        connect(mTitleFont, &gdi::StdFont::FontChanged, this, &QGrid2::mTitleFont_FontChanged);
        mSubTitleFont = makeFont();
        mirrorFont(*mSubTitleFont, &GridPage::m_subTitleFont);
        connect(mSubTitleFont, &gdi::StdFont::FontChanged, this, &QGrid2::mSubTitleFont_FontChanged);
        mFont = makeFont();
        mirrorFont(*mFont, &GridPage::m_bodyFont);
        connect(mFont, &gdi::StdFont::FontChanged, this, &QGrid2::mFont_FontChanged);
        mFootFont = makeFont();
        mirrorFont(*mFootFont, &GridPage::m_footFont);
        connect(mFootFont, &gdi::StdFont::FontChanged, this, &QGrid2::mFootFont_FontChanged);
        mHighWayFont = makeFont();
        mirrorFont(*mHighWayFont, &GridPage::m_highWayFont);
        connect(mHighWayFont, &gdi::StdFont::FontChanged, this, &QGrid2::mHighWayFont_FontChanged);

        // Rows and columns count from 1. The body's From and To corners coincide, so the selection
        // starts as the single cell (1, 1).
        m_currentRow = 1;
        m_currentCol = 1;
        SubCurrentRow = 1;
        SubCurrentCol = 1;
        FootCurrentRow = 1;
        FootCurrentCol = 1;
        CurrentFromRow = 1;
        CurrentFromCol = 1;
        CurrentToRow = 1;
        CurrentToCol = 1;

        mDefCell = std::make_shared<lattix::Cell>();
        mDefSubCell = std::make_shared<lattix::Cell>();
        mDefFootCell = std::make_shared<lattix::Cell>();
        mDefRange = std::make_shared<lattix::MergedRange>();

        CanEditTableTitle = true;
        CanEditHighwayName = false;
        Passed = true;
        CurLineID = -1;
        CurCircleID = -1;
        CurTriID = -1;
        CurRectID = -1;
        CurTextID = -1;

        // lstUnit stays empty here; AddUnit fills it.
        lstHege->addItems(passFailPhrases());
        lstRiQi->addItems(dateChoices(today));
        placePhoto();

        StartHook();
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_Initialize"_s, error);
    }
}

void QGrid2::UserControl_InitProperties()
{
    PaintMe = false;
    try {
        setBackColorBk(vb::rgb(102, 102, 102));
        // At 567 twips to 10 mm, 11907 is 210 mm and 16839.9 is 297 mm: an upright A4 page.
        setPageWidth(11907);
        setPageHeight(16839.9f);
        setZoomFactor(1);

        setTitle(u"XXXXXXXXXXX表"_s);
        setHighWayTitle(u"XXXX―――XXXX高速公路"_s);
        // 453.6 twips are 8 mm and 340.2 twips are 6 mm.
        setTitleHeight(453.6f);
        setHighWayHeight(340.2f);

        setBackColor(vb::rgb(255, 255, 255));
        setGridColor(vb::rgb(204, 204, 204));
        setSubShadeColor(vb::rgb(204, 204, 204));
        setFootShadeColor(vb::rgb(204, 204, 204));
        setInsideLineWidth(1);
        setBorderLineWidth(2);
        setBorderColor(0);
        setShadeColor(0);

        // The body of 2 x 3 cells takes the keys 1 to 6, each band of 1 x 2 the keys 1 and 2.
        setRows(2);
        setCols(3);
        setSubRows(1);
        setSubCols(2);
        setFootRows(1);
        setFootCols(2);
        setFixedRows(0);
        setFixedCols(0);

        // Margins of 20 mm, and 40 mm at the top. Across, 11907 - 2 x 1134 = 9639 twips (170 mm)
        // remain for the table.
        setOffsetL(1134);
        setOffsetT(2268);
        setOffsetR(1134);
        setOffsetB(1134);

        setPasswordKey(defaults::passwordKey());

        setSubRowHeight(340.2f);
        setFootRowHeight(340.2f);

        const struct
        {
            gdi::StdFont *font;
            const char16_t *name;
            double size;
        } fonts[] = {
            {mFont, u"宋体", 12}, {mTitleFont, u"黑体", 20}, {mHighWayFont, u"黑体", 12},
            {mSubTitleFont, u"宋体", 12}, {mFootFont, u"宋体", 12},
        };
        // Writes to the font objects, not to the page's font values, which follow through the
        // mirrors set up in UserControl_Initialize.
        for (const auto &entry : fonts) {
            entry.font->setBold(false);
            entry.font->setItalic(false);
            entry.font->setName(QString::fromUtf16(entry.name));
            entry.font->setSize(entry.size);
            entry.font->setStrikethrough(false);
            entry.font->setUnderline(false);
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_InitProperties"_s, error);
    }
    // On every exit, a failure included, so that the control goes on repainting.
    PaintMe = true;
}

void QGrid2::UserControl_Terminate()
{
    // Nothing may run while the model is half released: timers and the hook stop first, and no pending
    // events are processed between the releases.
    for (const auto *timers : {&tmLineH, &tmCircleH, &tmTriH, &tmRectH, &tmTextH, &tmLineV, &tmCircleV, &tmTriV,
                               &tmRectV, &tmTextV}) {
        for (ui::Timer *timer : *timers)
            timer->setEnabled(false);
    }
    StopHook();

    // A reset drops only the control's own reference; an object that a host still holds lives on.
    CellPasswords.reset();
    Cells.reset();
    MergedRanges.reset();
    RowList.reset();
    ColList.reset();
    SubRowList.reset();
    FootRowList.reset();
    SubColList.reset();
    FootColList.reset();
    SubCells.reset();
    FootCells.reset();
    BufferCells.reset();
    BufferRanges.reset();
    BufferCell.reset();
    mDefCell.reset();
    mDefSubCell.reset();
    mDefFootCell.reset();
    mDefRange.reset();
    LLines.reset();
    CCircles.reset();
    TTriangles.reset();
    RRectangles.reset();
}

void QGrid2::StartHook()
{
    // Every message of the control's window goes to the hook handler; the filters keep accepting any value.
    HookWinMsg1->setBegin(true);
    HookWinMsg1->setHW(ui::windowHandle(this));
    // Connected after the hook is set up; StopHook goes the other way and disconnects before it
    // switches the hook off.
    connect(HookWinMsg1, &snarel::HookWinMsg::WinMsg, this, &QGrid2::HookWinMsg1_WinMsg);
}

void QGrid2::StopHook()
{
    if (!HookWinMsg1)
        return;
    HookWinMsg1->disconnect(this);
    HookWinMsg1->setBegin(false);
}

std::shared_ptr<lattix::Cell> QGrid2::Cell(vb::Long Row, vb::Long Col)
{
    // Without this test a column of 0 would hit a neighbour: in a body of 3 columns, (2, 0) gives
    // key (2 - 1) x 3 + 0 = 3, which is cell (1, 3).
    if (Row < 1 || Col < 1)
        return nullptr;
    // The result is remembered even when no cell was found, so a miss clears mDefCell.
    mDefCell = object(Cells).Item(cellKey(Row, Col, m_cols));
    return mDefCell;
}

std::shared_ptr<lattix::Cell> QGrid2::SubCell(vb::Long SubRow, vb::Long SubCol)
{
    if (SubRow < 1 || SubCol < 1)
        return nullptr;
    // The key takes the band's own column count: with 2 columns, SubCell(2, 1) has key 3, whatever
    // the body's count is.
    mDefSubCell = object(SubCells).Item(cellKey(SubRow, SubCol, m_subCols));
    return mDefSubCell;
}

std::shared_ptr<lattix::Cell> QGrid2::FootCell(vb::Long FootRow, vb::Long FootCol)
{
    if (FootRow < 1 || FootCol < 1)
        return nullptr;
    mDefFootCell = object(FootCells).Item(cellKey(FootRow, FootCol, m_footCols));
    return mDefFootCell;
}

std::shared_ptr<lattix::MergedRange> QGrid2::MergedRange(vb::Long BeginRow, vb::Long BeginCol)
{
    if (BeginRow < 1 || BeginCol < 1)
        return nullptr;
    // Held in a local first, so that a miss leaves mDefRange at the last range found, unlike the
    // cell lookups. Numbers below 1 return above without the message box.
    auto range = object(MergedRanges).Item(cellKey(BeginRow, BeginCol, m_cols));
    if (!range) {
        ui::messageBox(u"指定的合并区域不存在，请返回检查！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效合并区域"_s);
        return nullptr;
    }
    mDefRange = range;
    return range;
}

vb::Long QGrid2::hwnd() { return ui::windowHandle(this); }

void QGrid2::AddUnit(const QString &sName)
{
    auto &units = object(cUnits);
    // Leaving before both additions keeps the collection and the pick list in step, with no name
    // listed twice.
    if (units.Item(sName))
        return;
    units.Add(sName, {}, {});
    lstUnit->addItem(sName);
}

void QGrid2::setPasswordKey(const QString &value)
{
    // Tested before anything is stored: a refused key shows its message, and propertyChanged is
    // not raised.
    if (const auto refusal = passwordTextRefusal(value, keyRefusal()))
        return showPasswordRefusal(*refusal);
    m_passwordKey = value;
    Q_EMIT propertyChanged(u"PasswordKey"_s);
}

} // namespace lattix
