// Creation, the layout pass with its scroll bars and wheel, and drawing the page on the paper and on
// print targets.
#include "orgchart/control/orvantextbox.h"

#include "controls/background/commonback.h"
#include "orgchart/control/drawtarget.h"
#include "controls/hook/hookwinmsg.h"
#include "controls/hook/windowmessage.h"
#include "orgchart/edit/selectionhandle.h"
#include "orgchart/model/geometry.h"
#include "orgchart/view/pagedrawing.h"
#include "orgchart/view/pagelayout.h"
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/print/printtarget.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/ui/windowhandle.h"
#include "platform/vb/error.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

constexpr double millimetresPerInch = 25.4;
// Smallest width and height of the control. The constructor turns it into pixels: at 15 twips to
// the pixel, 1888 / 15 = 125.9, which gives 126.
constexpr int smallestSideTwips = 1888;
// How far one wheel notch scrolls. At 1440 twips to the inch this is a fifth of an inch.
constexpr double wheelNotchTwips = 288;
constexpr qint16 customPointer = 99;

// The box of the page-drawing routines: "部件发生异常！" alone, under the routine's name.
void showDrawingError(const QString &routine)
{
    ui::messageBox(u"部件发生异常！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"Error Source : "_s + routine);
}

// Keeps a drawing failure from reaching the caller and shows the box instead. Traps nest:
// DrawBackBK and DrawObjs have their own inside DrawMe's, so when one of them fails its box
// appears under its own name and DrawMe goes on to the next step.
template <typename Body> void trapDrawing(const QString &routine, Body &&body)
{
    try {
        body();
    } catch (const std::exception &) {
        showDrawingError(routine);
    }
}

// A step of the layout pass that fails is skipped; the pass goes on.
template <typename Body> void layoutStep(Body &&body) noexcept
{
    // Only exceptions derived from std::exception are swallowed. The function is noexcept, so
    // anything else thrown by the body ends the program.
    try {
        body();
    } catch (const std::exception &) {
    }
}

int px(double value)
{
    return rnd(value);
}

} // namespace

gdi::DrawingContext &contextOf(QObject *object)
{
    // Null is tested first to keep the two errors apart, since qobject_cast also gives null for an
    // object of the wrong type.
    if (!object)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    if (auto *paper = qobject_cast<tapestra::CommonBack *>(object))
        return paper->hdc();
    if (auto *box = qobject_cast<print::PictureBox *>(object))
        return box->hdc();
    if (auto *printer = qobject_cast<print::Printer *>(object))
        return printer->hdc();
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
}

// Builds the parts in order of dependence: scale factors, fonts and object stores first, then the
// paper, the bars and the corner, and then the editing parts, which are children of the paper.
// Child objects are owned through their Qt parent and need no delete.
OrvanTextBox::OrvanTextBox(QWidget *parent) : QWidget(parent)
{
    PaintMe = true;
    // At 96 dots per inch this is 96 / 25.4 = 3.78 pixels to the millimetre. Layout, drawing and
    // the fit methods all scale by it.
    m_pixelsPerMMX = vb::Single(gdi::screenDpi / millimetresPerInch);
    m_pixelsPerMMY = vb::Single(gdi::screenDpi / millimetresPerInch);
    // These two belong to ScreenTwips and not to this object, so each new control sets the same
    // shared values again.
    ScreenTwips::PixelsPerTwipX = vb::Single(1.0 / gdi::screenTwipsPerPixel);
    ScreenTwips::PixelsPerTwipY = vb::Single(1.0 / gdi::screenTwipsPerPixel);

    TitleFont = new gdi::StdFont(this);
    SubFont = new gdi::StdFont(this);
    TipFont = new gdi::StdFont(this);
    // A host can change a font object directly, without going through a property of the control,
    // so the control listens to the fonts themselves to raise Change.
    for (gdi::StdFont *font : {TitleFont, SubFont, TipFont})
        connect(font, &gdi::StdFont::FontChanged, this, [this] { Q_EMIT Change(); });

    // The scrivo:: is needed because the member of the same name hides the type inside the class.
    MixedObjs = std::make_shared<scrivo::MixedObjs>();
    BePastedTextCap = std::make_shared<TextCap>();
    BePastedLineObj = std::make_shared<LineObj>();
    m_scratchTextCap = std::make_shared<TextCap>();
    m_scratchLineObj = std::make_shared<LineObj>();

    // Makes Qt fill the area around the paper with the palette's window colour, which
    // UserControl_Paint sets from BackColorBK.
    setAutoFillBackground(true);
    const int smallest = rnd(smallestSideTwips / double(gdi::screenTwipsPerPixel));
    setMinimumSize(smallest, smallest);
    Back1 = new tapestra::CommonBack(this);
    Back1->setObjectName(u"Back1"_s);
    Back1->setScaleMode(3);
    Back1->setMousePointer(customPointer);
    HBar = new QScrollBar(Qt::Horizontal, this);
    VBar = new QScrollBar(Qt::Vertical, this);
    Label1 = new QLabel(this);
    Label1->setAutoFillBackground(true);
    // Bars and corner stay hidden until a layout pass finds that the page does not fit. The casts
    // give the list a single element type, which the braces need.
    for (QWidget *idle : {static_cast<QWidget *>(HBar), static_cast<QWidget *>(VBar), static_cast<QWidget *>(Label1)})
        idle->hide();
    connect(HBar, &QScrollBar::valueChanged, this, [this] { ui::atEventEdge(u"HBar_Change"_s, [this] { HBar_Change(); }); });
    connect(VBar, &QScrollBar::valueChanged, this, [this] { ui::atEventEdge(u"VBar_Change"_s, [this] { VBar_Change(); }); });

    connect(Back1, &tapestra::CommonBack::MouseDown, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        ui::atEventEdge(u"Back1_MouseDown"_s, [&] { Back1_MouseDown(Button, Shift, X, Y); });
    });
    connect(Back1, &tapestra::CommonBack::MouseMove, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        ui::atEventEdge(u"Back1_MouseMove"_s, [&] { Back1_MouseMove(Button, Shift, X, Y); });
    });
    connect(Back1, &tapestra::CommonBack::MouseUp, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        ui::atEventEdge(u"Back1_MouseUp"_s, [&] { Back1_MouseUp(Button, Shift, X, Y); });
    });
    // Back1 must exist by now, as it becomes the parent of the handles, the preview line and both
    // editors.
    createEditingParts();

    HookWinMsg1 = new snarel::HookWinMsg(this);
    HookWinMsg1->setUMsg(snarel::WindowMessage::MouseWheel);
    HookWinMsg1->setBegin(true);
    HookWinMsg1->setHW(ui::windowHandle(this));
    connect(HookWinMsg1, &snarel::HookWinMsg::WinMsg, this,
            [this](qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam) {
                // An exception must not travel out of a slot into Qt's signal code, so it ends
                // here in an error box.
                try {
                    HookWinMsg1_WinMsg(hWnd, uMsg, wParam, lParam);
                } catch (const std::exception &error) {
                    ui::showControlError(u"HookWinMsg1_WinMsg"_s, error);
                }
            });
}

void OrvanTextBox::createEditingParts()
{
    using Handler = void (OrvanTextBox::*)(int, qint16, qint16, float, float);
    // The inner lambdas outlive this call, so they capture by copy: the name and the three member
    // pointers are stored in each connection. The leading index in each handler tells which handle
    // of the group was used, so one handler serves the whole group.
    const auto wire = [this](SelectionHandle *handle, const QString &name, Handler down, Handler move, Handler up) {
        connect(handle, &SelectionHandle::MouseDown, this, [=, this](int i, qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseDown"_s, [&] { (this->*down)(i, b, s, x, y); });
        });
        connect(handle, &SelectionHandle::MouseMove, this, [=, this](int i, qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseMove"_s, [&] { (this->*move)(i, b, s, x, y); });
        });
        connect(handle, &SelectionHandle::MouseUp, this, [=, this](int i, qint16 b, qint16 s, float x, float y) {
            ui::atEventEdge(name + u"_MouseUp"_s, [&] { (this->*up)(i, b, s, x, y); });
        });
    };
    for (int i = 0; i < 8; ++i) {
        Image1[i] = new SelectionHandle(i, Back1);
        wire(Image1[i], u"Image1"_s, &OrvanTextBox::Image1_MouseDown, &OrvanTextBox::Image1_MouseMove,
             &OrvanTextBox::Image1_MouseUp);
    }
    for (int i = 0; i < 2; ++i) {
        Image2[i] = new SelectionHandle(i, Back1);
        wire(Image2[i], u"Image2"_s, &OrvanTextBox::Image2_MouseDown, &OrvanTextBox::Image2_MouseMove,
             &OrvanTextBox::Image2_MouseUp);
    }
    Line1 = new PaperLine(Back1);
    Text1 = makeInPlaceEditor(Back1);
    Text1->setObjectName(u"Text1"_s);
    Text2 = makeInPlaceEditor(Back1);
    Text2->setObjectName(u"Text2"_s);
    // defaultTextOption() returns a copy, so the changed option has to be set back on the document
    // to take effect.
    QTextOption left = Text2->document()->defaultTextOption();
    left.setAlignment(Qt::AlignLeft);
    Text2->document()->setDefaultTextOption(left);
    for (QTextEdit *editor : {Text1, Text2})
        editor->installEventFilter(this);
    connect(Text1, &QTextEdit::textChanged, this, [this] { ui::atEventEdge(u"Text1_Change"_s, [this] { Text1_Change(); }); });
    connect(Text2, &QTextEdit::textChanged, this, [this] { ui::atEventEdge(u"Text2_Change"_s, [this] { Text2_Change(); }); });
    showCursor(101);
}

OrvanTextBox::~OrvanTextBox()
{
    // The editors go with the paper after this object is gone: nothing of theirs may reach it then.
    for (QTextEdit *editor : {Text1, Text2}) {
        // The base class destructor deletes the child widgets after this class's own members are
        // gone. Dropping the filter and the connections here stops a late event or textChanged
        // from calling into a half-destroyed control.
        editor->removeEventFilter(this);
        editor->disconnect(this);
    }
}

QWidget &OrvanTextBox::innerLinePreview() const
{
    return *Line1;
}

QWidget &OrvanTextBox::cornerSquare() const
{
    return *Label1;
}

// The live font objects are the ones that count, so their present values replace the font records
// in the copy of m_page. Drawing, printing and saving all go through here. The record is filled by
// position, with strikethrough ahead of underline, so the order of the initialisers matters.
PageSettings OrvanTextBox::pageSettings() const
{
    PageSettings page = m_page;
    const auto fontOf = [](const gdi::StdFont &font) -> binfile::FontRecord {
        return {font.Name(), vb::Single(font.Size()), font.Bold(), font.Italic(), font.Strikethrough(),
                font.Underline()};
    };
    page.TitleFont = fontOf(*TitleFont);
    page.SubFont = fontOf(*SubFont);
    page.TipFont = fontOf(*TipFont);
    return page;
}

// The first pair is the resolution of the target and the last pair that of the screen. They are
// equal here; PrintData puts the printing target's resolution in the first pair.
DrawFactors OrvanTextBox::screenFactors() const
{
    return {m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor, m_pixelsPerMMX, m_pixelsPerMMY};
}

// ---- Layout ----

void OrvanTextBox::UserControl_Paint()
{
    // Size of the paper in pixels. A page 210 mm wide at zoom 1 and 3.78 pixels to the millimetre
    // comes to about 794.
    const vb::Single W = m_page.PageWidth * m_zoomFactor * m_pixelsPerMMX;
    const vb::Single H = m_page.PageHeight * m_zoomFactor * m_pixelsPerMMY;
    PageLayout layout;
    layoutStep([&] {
        QPalette surround = palette();
        surround.setColor(QPalette::Window, gdi::toQColor(m_page.BackColorBK));
        setPalette(surround);
        // Reset before the bars are placed, so a direction that needs no bar is left with a scale
        // of 1.
        ScrollScaleX = 1;
        ScrollScaleY = 1;
        // The 4 mm are the room kept free around the paper, 2 mm on either side. The starting
        // offset of PaperLeft and the fit methods rest on the same figure.
        layout = layoutPage({W, H, double(width()), double(height()), 4.0 * m_pixelsPerMMX, 4.0 * m_pixelsPerMMY});
    });

    const auto placeBar = [](QScrollBar &bar, const QRectF &rect, double excess, vb::Single &scale) {
        bar.setGeometry(px(rect.left()), px(rect.top()), px(rect.width()), px(rect.height()));
        bar.show();
        const ScrollRange range = scrollRange(excess);
        // The scale must be stored before setMaximum. Lowering the maximum can pull the bar's
        // value down and fire valueChanged at once, and HBar_Change or VBar_Change then positions
        // the paper with this scale.
        scale = range.scale;
        bar.setMaximum(range.maximum);
        // A page step is a tenth of the range and a single step a twentieth: a maximum of 500
        // gives 50 and 25.
        bar.setPageStep(rnd(bar.maximum() / 10.0));
        bar.setSingleStep(rnd(bar.maximum() / 20.0));
    };
    layoutStep([&] {
        Label1->setVisible(layout.hBar && layout.vBar);
        if (layout.hBar)
            placeBar(*HBar, layout.hBarRect, layout.hExcess, ScrollScaleX);
        else
            HBar->hide();
        if (layout.vBar)
            placeBar(*VBar, layout.vBarRect, layout.vExcess, ScrollScaleY);
        else
            VBar->hide();
        // With a bar shown, the paper starts 2 mm in and moves left as the value grows: at 3.78
        // pixels to the millimetre, value 100 and scale 1 give 7.6 - 100 = -92.4. Without a bar
        // the paper is centred. HBar_Change and VBar_Change repeat this formula, so all of them
        // have to change together or the paper jumps at the next layout pass.
        PaperLeft = layout.hBar ? 2 * m_pixelsPerMMX - HBar->value() * ScrollScaleX : vb::Single(layout.centredLeft);
        PaperTop = layout.vBar ? 2 * m_pixelsPerMMY - VBar->value() * ScrollScaleY : vb::Single(layout.centredTop);
    });
    layoutStep([&] { Back1->setGeometry(px(PaperLeft), px(PaperTop), px(W), px(H)); });
    if (layout.hBar && layout.vBar) {
        layoutStep([&] {
            // The square sits where the two bars end, and is raised so that the paper does not
            // show through between them.
            Label1->setGeometry(HBar->width(), VBar->height(), px(scrollBarThickness), px(scrollBarThickness));
            Label1->raise();
        });
    }
    // During a resize the paper is only placed and sized, not drawn again.
    if (!IsResizing)
        layoutStep([&] { DrawMe(); });
    // Comes after the paper has its new geometry and runs even if drawing failed, since each step
    // is trapped separately.
    layoutStep([&] { placeSelectionHandles(); });
}

void OrvanTextBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ui::atEventEdge(u"UserControl_Resize"_s, [this] { UserControl_Resize(); });
}

void OrvanTextBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::atEventEdge(u"UserControl_Paint"_s, [this] { UserControl_Paint(); });
}

void OrvanTextBox::UserControl_Resize()
{
    // The flag is sure to be cleared after an ordinary failure, because the layout steps swallow
    // standard exceptions and UserControl_Paint returns normally.
    IsResizing = true;
    UserControl_Paint();
    IsResizing = false;
}

void OrvanTextBox::HBar_Change()
{
    // Scrolling only moves the paper widget; nothing is laid out or drawn again. An unchanged
    // value moves nothing.
    if (HBar->value() != LastHValue) {
        PaperLeft = 2 * m_pixelsPerMMX - HBar->value() * ScrollScaleX;
        Back1->move(px(PaperLeft), px(PaperTop));
    }
    LastHValue = vb::Integer(HBar->value());
}

void OrvanTextBox::VBar_Change()
{
    if (VBar->value() != LastVValue) {
        PaperTop = 2 * m_pixelsPerMMY - VBar->value() * ScrollScaleY;
        Back1->move(px(PaperLeft), px(PaperTop));
    }
    LastVValue = vb::Integer(VBar->value());
}

// Rolls the vertical bar if it is shown, otherwise the horizontal one, and does nothing when the
// page fits both ways. A positive Flag raises the bar's value, which moves the paper up or left.
void OrvanTextBox::MouseWheel(qint16 &Flag)
{
    const auto roll = [&](QScrollBar &bar, vb::Single pixelsPerTwip, vb::Single scale) {
        // With 15 twips to the pixel a notch is 288 / 15 = 19.2 pixels, so at scale 1 and Flag 1 a
        // bar at 100 goes to 119. The clamp below stops it at the ends of the range.
        const int value = rnd(wheelNotchTwips * pixelsPerTwip * scale * Flag + bar.value());
        bar.setValue(std::clamp(value, bar.minimum(), bar.maximum()));
    };
    if (!VBar->isHidden())
        roll(*VBar, ScreenTwips::PixelsPerTwipY, ScrollScaleY);
    else if (!HBar->isHidden())
        roll(*HBar, ScreenTwips::PixelsPerTwipX, ScrollScaleX);
}

void OrvanTextBox::HookWinMsg1_WinMsg(qint32, qint32 uMsg, qint32 wParam, qint32)
{
    if (uMsg != snarel::WindowMessage::MouseWheel)
        return;
    // The wheel delta is in the high word of wParam, so the sign of the whole 32-bit value is the
    // sign of the delta. The flag needs a variable because MouseWheel takes it by reference.
    qint16 flag = wParam < 0 ? 1 : -1; // towards the user scrolls down
    MouseWheel(flag);
}

void OrvanTextBox::MoveFitHeight()
{
    // Takes the 4 mm surround off the height of the control and divides by the page's height at
    // zoom 1. For 600 pixels, a 297 mm page and 3.78 pixels to the millimetre, that is 584.9 /
    // 1122.5, a zoom of about 0.52.
    setZoomFactor((height() - 4 * m_pixelsPerMMY) / (m_pixelsPerMMY * m_page.PageHeight));
}

void OrvanTextBox::MoveFitWidth()
{
    setZoomFactor((width() - 4 * m_pixelsPerMMX) / (m_pixelsPerMMX * m_page.PageWidth));
}

void OrvanTextBox::MoveFitPage()
{
    const vb::Single down = (height() - 4 * m_pixelsPerMMY) / (m_pixelsPerMMY * m_page.PageHeight);
    const vb::Single across = (width() - 4 * m_pixelsPerMMX) / (m_pixelsPerMMX * m_page.PageWidth);
    // The smaller zoom wins so that both directions fit: with 0.52 down and 0.97 across, the page
    // is shown at 0.52.
    setZoomFactor(across < down ? across : down);
}

// ---- Drawing ----

void OrvanTextBox::ForceRefresh()
{
    DrawMe();
}

// Draws from back to front: the paper, then the frame with its texts, then the objects, so a
// different order would cover what was drawn before. DrawFrame has no trap of its own, so a
// failure there also skips the objects and the refresh.
void OrvanTextBox::DrawMe()
{
    // Puts text still being edited into the chart first, so that it is drawn. It stands outside
    // the trap, so a failure here goes to the caller and not into the drawing box.
    commitOpenEdits();
    trapDrawing(u"DrawMe"_s, [this] {
        DrawBackBK();
        DrawFrame(Back1->hdc(), pageSettings(), screenFactors());
        DrawObjs();
        Back1->Refresh();
    });
}

void OrvanTextBox::DrawBackBK()
{
    trapDrawing(u"DrawBackBK"_s, [this] {
        Back1->setDrawMode(13);
        // The colours are handed over on every draw, so a changed page setting shows at the next
        // DrawMe without being passed to the paper separately.
        Back1->setBackColor(m_page.BackColor);
        Back1->setBackColorBK(m_page.BackColorBK);
        Back1->setShadeColor(m_page.ShadeColor);
        Back1->setBorderColor(m_page.BorderColor);
        Back1->Paint();
    });
}

void OrvanTextBox::DrawObjs()
{
    trapDrawing(u"DrawObjs"_s, [this] { drawObjects(Back1->hdc(), *MixedObjs, screenFactors()); });
}

void OrvanTextBox::DrawTextCap(QObject *Obj, std::shared_ptr<TextCap> mTextCap, float iFactorX, float iFactorY,
                               float iZoomFactor)
{
    // Both arguments are resolved outside any drawing trap, so the run-time errors for a missing
    // or unsuitable target reach the host.
    DrawTextCap(contextOf(Obj), presentObject(mTextCap), iFactorX, iFactorY, iZoomFactor);
}

void OrvanTextBox::DrawTextCap(gdi::DrawingContext &dc, TextCap &mTextCap, float iFactorX, float iFactorY,
                               float iZoomFactor)
{
    // The scrivo:: picks the free function; without it the name would be looked up in the class
    // and find these members instead.
    scrivo::DrawTextCap(dc, mTextCap, {iFactorX, iFactorY, iZoomFactor, m_pixelsPerMMX, m_pixelsPerMMY});
}

void OrvanTextBox::DrawLineObj(QObject *hdc, std::shared_ptr<LineObj> mLineObj, float iFactorX, float iFactorY,
                               float iZoomFactor)
{
    DrawLineObj(contextOf(hdc), presentObject(mLineObj), iFactorX, iFactorY, iZoomFactor);
}

void OrvanTextBox::DrawLineObj(gdi::DrawingContext &hdc, const LineObj &mLineObj, float iFactorX, float iFactorY,
                               float iZoomFactor)
{
    scrivo::DrawLineObj(hdc, mLineObj, {iFactorX, iFactorY, iZoomFactor, m_pixelsPerMMX, m_pixelsPerMMY});
}

// Draws the frame and the objects on the host's target with the same routines as the screen, but
// leaves out the paper background that DrawMe paints.
void OrvanTextBox::PrintData(QObject *Obj, float iZoomFactor)
{
    // Has to come before the drawing, so that text still open in an editor can be taken into the
    // printed page.
    ForceTextValidate();
    trapDrawing(u"PrintData"_s, [&] {
        // An object that gives no print target ends the call quietly, with no box and no error.
        const std::optional<print::Target> target = print::printTarget(Obj);
        if (!target)
            return;
        // Sizes follow the target's own resolution: at 600 dots per inch a millimetre is 23.6
        // dots, against 3.78 on a 96 dpi screen. The screen pair stays in the last two places
        // because object positions are kept in page pixels. The zoom is the caller's and not the
        // one on the screen.
        const DrawFactors factors{vb::Single(target->pixelsPerMmX()), vb::Single(target->pixelsPerMmY()), iZoomFactor,
                                  m_pixelsPerMMX, m_pixelsPerMMY};
        DrawFrame(*target->dc, pageSettings(), factors);
        drawObjects(*target->dc, *MixedObjs, factors);
    });
}

} // namespace scrivo
