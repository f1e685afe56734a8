/*
 * Lays out, rolls and paints a frame put together from picture parts and a caption. Qt's resize
 * events end in UserControl_Resize, which records the size in twips, places the parts and raises
 * Resize. A click on an arrow first takes in a resize still pending, then switches the arrows,
 * changes the height through setHeightTwips and raises UpClick or DownClick. Fire, m_isDown and
 * m_baseHeight tie these steps together: they decide whether a resize sets a new unrolled height,
 * so the order in which the click handlers change them matters.
 */
#include "controls/frame/orvanxpframe.h"

#include "controls/frame/bagvalue.h"
#include "platform/ui/eventedge.h"
#include "controls/frame/frameparts.h"
#include "controls/frame/framepictures.h"
#include "controls/frame/olecolor.h"
#include "platform/gdi/paintercontext.h"
#include "platform/ui/input.h"
#include "platform/vb/error.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace framix {

namespace {

// Equals the client area's top (540) plus the bottom margin (165), so AttachConrol also subtracts
// it from the height. At 15 twips to a pixel it is 47 pixels.
constexpr float rolledUpHeightTwips = 705;

// Rounds to the nearest pixel, so a size that is no multiple of 15 twips does not come back
// exactly.
int toPixels(float twips)
{
    return qRound(twips / gdi::screenTwipsPerPixel);
}

// One part's Move in twips; an absent width or height stays as it is. A negative width or height fails, and
// the part keeps its place.
void movePart(QWidget &part, float left, float top, std::optional<float> width = {},
              std::optional<float> height = {})
{
    if ((width && *width < 0) || (height && *height < 0)) return;
    part.setGeometry(toPixels(left), toPixels(top), width ? toPixels(*width) : part.width(),
                     height ? toPixels(*height) : part.height());
}

// Null is tested first because qobject_cast also returns null for it, and the two cases must raise
// different errors.
QWidget &widgetOrFail(QObject *object)
{
    if (!object) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
    return *widget;
}

} // namespace

OrvanXPFrame::OrvanXPFrame(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt delivers moves only while a button is held, and MouseMove would miss
    // the plain ones.
    setMouseTracking(true);
    // Created bottom to top: the band pictures, then the caption, then the arrows over them.
    imgArrowBack = new FrameImage(u"imgArrowBack"_s, framePicture(FramePicture::ArrowBack), false, this);
    imgLeftConer = new FrameImage(u"imgLeftConer"_s, framePicture(FramePicture::LeftCorner), false, this);
    imgTopBack = new FrameImage(u"imgTopBack"_s, framePicture(FramePicture::TopBack), true, this);
    imgRightConer = new FrameImage(u"imgRightConer"_s, framePicture(FramePicture::RightCorner), false, this);
    imgLeftBack = new FrameImage(u"imgLeftBack"_s, framePicture(FramePicture::LeftBack), true, this);
    imgRightBack = new FrameImage(u"imgRightBack"_s, framePicture(FramePicture::RightBack), true, this);
    imgBottomBack = new FrameImage(u"imgBottomBack"_s, framePicture(FramePicture::BottomBack), true, this);
    lblTitle = new FrameLabel(u"lblTitle"_s, gdi::Font{u"宋体"_s, 9.0, true}, SystemColor::WindowText, this);
    imgUpArrow = new FrameImage(u"imgUpArrow"_s, framePicture(FramePicture::UpArrow), false, this);
    imgDownArrow = new FrameImage(u"imgDownArrow"_s, framePicture(FramePicture::DownArrow), false, this);

    lblTitle->setText(u"选择一个任务"_s);
    // Matches m_isDown, which starts as false: the up arrow is the one on show.
    imgDownArrow->hide();
    for (FramePart *arrow : {static_cast<FramePart *>(imgUpArrow), static_cast<FramePart *>(imgDownArrow)})
        arrow->setCursor(Qt::PointingHandCursor);

    // Finds just the parts that exist by now, so a part created below this loop would raise no
    // MouseMove.
    for (FramePart *part : findChildren<FramePart *>(Qt::FindDirectChildrenOnly))
        connect(part, &FramePart::mouseMoved, this, [this](qint16 button, qint16 shift, float x, float y) {
            ui::atEventEdge(u"OrvanXPFrame MouseMove"_s, [&] { Q_EMIT MouseMove(button, shift, x, y); });
        });
    connect(imgUpArrow, &FramePart::clicked, this,
            [this] { ui::atEventEdge(u"OrvanXPFrame imgUpArrow_Click"_s, [this] { imgUpArrow_Click(); }); });
    connect(imgDownArrow, &FramePart::clicked, this,
            [this] { ui::atEventEdge(u"OrvanXPFrame imgDownArrow_Click"_s, [this] { imgDownArrow_Click(); }); });
}

const automation::Interface &OrvanXPFrame::dispatchInterface()
{
    using automation::MemberKind;
    // clang-format off
    static const automation::Interface iface(u"_OrvanXPFrame"_s, {
        {u"Fire"_s, 0x40030003, MemberKind::Property},
        {u"AttachConrol"_s, 0x60030016, MemberKind::Method},
        {u"Hide"_s, 0x60030017, MemberKind::Method},
        {u"Title"_s, 0x68030003, MemberKind::Property},
        {u"BackColor"_s, 0x68030002, MemberKind::Property},
        {u"IsDown"_s, 0x68030001, MemberKind::Property},
        {u"BaseHeight"_s, 0x68030000, MemberKind::Property},
    });
    // clang-format on
    return iface;
}

const automation::Interface &OrvanXPFrame::eventInterface()
{
    using automation::MemberKind;
    // clang-format off
    static const automation::Interface iface(u"__OrvanXPFrame"_s, {
        {u"DownClick"_s, 1, MemberKind::Event},
        {u"UpClick"_s, 2, MemberKind::Event},
        {u"Resize"_s, 3, MemberKind::Event},
        {u"MouseMove"_s, 4, MemberKind::Event},
    });
    // clang-format on
    return iface;
}

// ---- members

void OrvanXPFrame::AttachConrol(QObject *Ctl)
{
    QWidget &control = widgetOrFail(Ctl);
    // A frame of 3000 x 3000 twips gives the control 2670 x 2295, which leaves 165 free on the
    // left, right and bottom. The clamp to 0 matters because movePart ignores a negative size
    // altogether, and the control would then keep its old place.
    movePart(control, 165, 540, qMax(0.0f, m_width - 330), qMax(0.0f, m_height - rolledUpHeightTwips));
}

void OrvanXPFrame::Hide(QObject *Ctl, bool Flag)
{
    widgetOrFail(Ctl).setVisible(Flag);
}

QString OrvanXPFrame::Title() const
{
    return lblTitle->text();
}

void OrvanXPFrame::setTitle(const QString &title)
{
    lblTitle->setText(title);
    // UserControl_ReadProperties sets the title through here too, so loading also raises
    // propertyChanged.
    Q_EMIT propertyChanged(u"Title"_s);
}

void OrvanXPFrame::setBackColor(gdi::Color color)
{
    // Stored unresolved; paintEvent looks a system colour up at each paint.
    m_backColor = color;
    update();
    Q_EMIT propertyChanged(u"BackColor"_s);
}

void OrvanXPFrame::setIsDown(bool value)
{
    m_isDown = value;
    showArrow(value);
    Q_EMIT propertyChanged(u"IsDown"_s);
}

void OrvanXPFrame::showArrow(bool down)
{
    imgUpArrow->setVisible(!down);
    imgDownArrow->setVisible(down);
}

// ---- design-time settings

void OrvanXPFrame::UserControl_InitProperties()
{
    setIsDown(false);
}

void OrvanXPFrame::UserControl_ReadProperties(const automation::PropertyBag &propBag)
{
    // Both values are converted before either is stored, so a failing second one cannot leave the
    // frame half changed.
    const QString title = bagValue<QString>(propBag.ReadProperty(u"Title"_s, QString()));
    const bool isDown = bagValue<bool>(propBag.ReadProperty(u"IsDown"_s, false));
    setTitle(title);
    // Only the value: the arrows and the height stay as designed.
    m_isDown = isDown;
}

void OrvanXPFrame::UserControl_WriteProperties(automation::PropertyBag &propBag) const
{
    propBag.WriteProperty(u"Title"_s, Title(), QString());
    propBag.WriteProperty(u"IsDown"_s, m_isDown, false);
}

// ---- resizing and rolling

void OrvanXPFrame::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(u"OrvanXPFrame UserControl_Resize"_s, [this] { UserControl_Resize(); });
}

void OrvanXPFrame::UserControl_Resize()
{
    // Lets setHeightTwips see whether its resize() call has already led here.
    ++m_resizeRuns;
    const float W = float(width() * gdi::screenTwipsPerPixel);
    const float H = float(height() * gdi::screenTwipsPerPixel);
    // Kept for the comparison below, since m_height is overwritten first.
    const float previousHeight = m_height;
    m_width = W;
    m_height = H;
    // While rolled up, a resize that leaves the height alone (the host widening the frame) keeps the
    // unrolled height; only a new height replaces it.
    if (Fire && !(m_isDown && H == previousHeight)) m_baseHeight = H;

    // The corners are 14 pixels, or 210 twips, wide, so the top edge fills the W - 420 between
    // them. In a frame narrower than that the width is negative and movePart leaves the part where
    // it was. The arrow band's 129 pixels are 1935 twips, which brings it flush with the right
    // edge.
    movePart(*imgTopBack, 210, 0, W - 420);
    movePart(*imgRightConer, W - 210, 0);
    movePart(*imgLeftBack, 0, 210, 165, H - 210);
    movePart(*imgRightBack, W - 165, 210, 165, H - 210);
    movePart(*imgBottomBack, 165, H - 165, W - 330);
    movePart(*imgArrowBack, W - 1935, 165);
    movePart(*imgDownArrow, W - 495, 225);
    movePart(*imgUpArrow, W - 495, 225);
    movePart(*lblTitle, 240, 270, W - 480);

    // Raised last, so a handler that calls AttachConrol gets the client area of the new size.
    if (Fire) Q_EMIT Resize();
}

void OrvanXPFrame::catchUpResize()
{
    // Qt holds a hidden widget's resize until it is shown; a roll must first take in the host's last sizing.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        // Cleared before the run, so that showing the frame later does not deliver the same resize
        // again.
        setAttribute(Qt::WA_PendingResizeEvent, false);
        ui::atEventEdge(u"OrvanXPFrame UserControl_Resize"_s, [this] { UserControl_Resize(); });
    }
}

void OrvanXPFrame::setHeightTwips(float height)
{
    // A visible widget gets its resize event inside resize(), which raises the counter. An
    // unchanged counter means that no layout has run for this height.
    const int before = m_resizeRuns;
    resize(width(), toPixels(height));
    if (m_resizeRuns == before) {
        // Held back while hidden, or none at all when the size stays: the roll needs its resize now, once,
        // guarded as a delivered resize is, so that a failing Resize handler does not stop the roll.
        setAttribute(Qt::WA_PendingResizeEvent, false);
        ui::atEventEdge(u"OrvanXPFrame UserControl_Resize"_s, [this] { UserControl_Resize(); });
    }
}

void OrvanXPFrame::imgUpArrow_Click()
{
    // Must come while Fire is still as the host left it: with Fire True, the pending height
    // becomes the BaseHeight to which the frame later unrolls.
    catchUpResize();
    // Keeps the roll from storing 705 as BaseHeight and from raising Resize. A frame 3000 twips
    // high thus rolls to 705 with BaseHeight still 3000.
    Fire = false;
    // Runs on leaving the function, after UpClick, and also when a handler throws. A resize made
    // inside an UpClick handler therefore still counts as part of the roll.
    const auto fireAgain = qScopeGuard([this] { Fire = true; });
    m_isDown = true;
    showArrow(true);
    setHeightTwips(rolledUpHeightTwips);
    Q_EMIT UpClick();
}

void OrvanXPFrame::imgDownArrow_Click()
{
    // Must come before m_isDown is cleared. If the host has only widened the rolled-up frame, the
    // pending resize still has height 705, and with m_isDown false that would replace BaseHeight.
    catchUpResize();
    // Lets the unrolling resize raise Resize, which therefore comes before DownClick.
    Fire = true;
    m_isDown = false;
    showArrow(false);
    setHeightTwips(m_baseHeight);
    Q_EMIT DownClick();
}

// ---- painting and the pointer

void OrvanXPFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    gdi::PainterContext dc(painter);
    // Covers the whole widget; the parts are child widgets and paint themselves over it.
    dc.FillRect({0, 0, width(), height()}, gdi::Brush{gdi::BrushStyle::Solid, resolveColor(m_backColor)});
}

void OrvanXPFrame::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    ui::atEventEdge(u"OrvanXPFrame MouseMove"_s, [&] {
        // Covers the bare surface only; the parts report through the connections made in the
        // constructor. A move at pixel 10 is reported as 150 twips.
        Q_EMIT MouseMove(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()),
                         float(event->position().x() * gdi::screenTwipsPerPixel),
                         float(event->position().y() * gdi::screenTwipsPerPixel));
    });
}

} // namespace framix
