/*
 * Keeps a page as an image that outlives repaints: the host and Paint() draw into the image, and
 * paintEvent() copies it to the window. Property setters store a value and emit propertyChanged; a
 * new sheet colour reaches the image at the next Paint(). Font settings go through one StdFont,
 * whose change signal runs selectFont(). Mouse handlers convert positions with toScale() and raise
 * signals, sharing one flag that keeps the last release of a double click from raising Click. The
 * subclass supplies sheet(), which places the paper.
 */
#include "controls/background/sheetpanel.h"

#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tapestra {

namespace {

constexpr int minimumTwips = 160;

// The background colour of the host: its own BackColor when it publishes one, else its window colour.
gdi::Color hostBackColor(const QWidget &panel)
{
    // A panel without a parent answers for itself, so the lookups below always have an object to
    // ask.
    const QWidget *host = panel.parentWidget() ? panel.parentWidget() : &panel;
    const QMetaObject *meta = host->metaObject();
    // An invokable getter is tried before a property of the same name; a call that fails falls
    // through to the next source.
    if (const int method = meta->indexOfMethod("BackColor()"); method >= 0) {
        int color = 0;
        if (meta->method(method).invoke(const_cast<QWidget *>(host), Qt::DirectConnection, Q_RETURN_ARG(int, color)))
            return color;
    }
    if (const int property = meta->indexOfProperty("BackColor"); property >= 0) {
        bool ok = false;
        const int color = meta->property(property).read(host).toInt(&ok);
        if (ok)
            return color;
    }
    return gdi::fromQColor(host->palette().color(QPalette::Window));
}

} // namespace

// The identifiers are the same for each subclass; only the interface name differs. Hosts bind to
// these numbers, so they must stay as they are.
automation::Interface SheetPanel::eventInterfaceNamed(const QString &name)
{
    using automation::MemberKind;
    return automation::Interface(name, {
                                           {u"Click"_s, 1, MemberKind::Event},
                                           {u"DblClick"_s, 2, MemberKind::Event},
                                           {u"KeyDown"_s, 3, MemberKind::Event},
                                           {u"MouseDown"_s, 4, MemberKind::Event},
                                           {u"MouseMove"_s, 5, MemberKind::Event},
                                           {u"MouseUp"_s, 6, MemberKind::Event},
                                           {u"OLEDragDrop"_s, 7, MemberKind::Event},
                                           {u"OLEDragOver"_s, 8, MemberKind::Event},
                                           {u"OLEStartDrag"_s, 9, MemberKind::Event},
                                           {u"Resize"_s, 10, MemberKind::Event},
                                       });
}

// The image starts at one pixel and takes the panel's size when the panel is sized, drawn on or painted: a
// paper made before its control places it would otherwise be filled at a window's default size first.
SheetPanel::SheetPanel(QWidget *parent) : QWidget(parent)
{
    // Rounded up so that the minimum is not undercut: at 15 twips per pixel, 160 / 15 = 10.67
    // gives 11 pixels.
    const int minimumPixels = int(std::ceil(double(minimumTwips) / gdi::screenTwipsPerPixel));
    setMinimumSize(minimumPixels, minimumPixels);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Key events go to the widget with the focus, so a click has to be able to give it to the
    // panel.
    setFocusPolicy(Qt::ClickFocus);
    // Qt then skips erasing the background, which obliges paintEvent() to cover the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = new gdi::StdFont(this);
    connect(m_font, &gdi::StdFont::FontChanged, this, &SheetPanel::selectFont);
    // The connection reports later changes only, so the initial font is selected by hand.
    selectFont();
}

SheetPanel::~SheetPanel() = default;

gdi::DrawingContext &SheetPanel::drawingContext()
{
    // Qt can hold back the resize event of a hidden widget, so the image is brought to the current
    // size before anyone draws on it.
    m_surface.resize(size());
    return m_surface.context();
}

qint16 SheetPanel::DrawMode() const { return qint16(m_surface.drawMode()); }

void SheetPanel::setDrawMode(qint16 mode)
{
    m_surface.setDrawMode(mode);
    Q_EMIT propertyChanged(u"DrawMode"_s);
}

void SheetPanel::setDeskColor(gdi::Color color)
{
    m_deskColor = color;
    Q_EMIT propertyChanged(u"BackColorBK"_s);
}

void SheetPanel::setBackColor(gdi::Color color)
{
    m_backColor = color;
    Q_EMIT propertyChanged(u"BackColor"_s);
}

void SheetPanel::setShadeColor(gdi::Color color)
{
    m_shadeColor = color;
    Q_EMIT propertyChanged(u"ShadeColor"_s);
}

void SheetPanel::setBorderColor(gdi::Color color)
{
    m_borderColor = color;
    Q_EMIT propertyChanged(u"BorderColor"_s);
}

void SheetPanel::setWindowBackground(gdi::Color color)
{
    // The image is resized before it is cleared, so the new colour covers the panel's present
    // area. Clearing discards the host's drawing too.
    m_surface.resize(size());
    m_surface.setBackground(color);
    m_surface.clear();
    update();
}

void SheetPanel::drawSheet(gdi::DrawingContext &dc) const
{
    // The qualifier is needed because the member function hides the free one of the same name. The
    // colours go in the order border, desk, shade.
    tapestra::drawSheet(dc, sheet(), {m_borderColor, m_deskColor, m_shadeColor});
}

void SheetPanel::Paint()
{
    try {
        const ui::BusyPointer busy;
        // This must come before the sheet: it wipes the image and supplies the paper colour, which
        // the unfilled outline does not draw.
        setWindowBackground(m_backColor);
        drawSheet(drawingContext());
        update();
    } catch (const std::exception &error) {
        ui::showControlError(u"Back Paint"_s, error);
    }
}

void SheetPanel::selectFont()
{
    // The whole font is rebuilt from the six attributes on each change. The surface's context is
    // used directly rather than through drawingContext(), so choosing a font does not resize the
    // image.
    gdi::Font font;
    font.name = m_font->Name();
    font.size = m_font->Size();
    font.bold = m_font->Bold();
    font.italic = m_font->Italic();
    font.underline = m_font->Underline();
    font.strikethrough = m_font->Strikethrough();
    m_surface.context().setFont(font);
}

void SheetPanel::setFont(gdi::StdFont *font)
{
    if (!font)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    // Written as a negated comparison so that a NaN size is refused as well. Both checks come
    // before the copying, so a refused font leaves the panel's own unchanged.
    if (!(font->Size() > 0))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    // Passing the panel's own font object back needs no copy, but the host is still notified. The
    // given pointer is not kept.
    if (font != m_font) {
        m_font->setBold(font->Bold());
        m_font->setItalic(font->Italic());
        m_font->setName(font->Name());
        m_font->setSize(font->Size());
        m_font->setStrikethrough(font->Strikethrough());
        m_font->setUnderline(font->Underline());
    }
    Q_EMIT propertyChanged(u"Font"_s);
}

void SheetPanel::setFontName(const QString &name)
{
    m_font->setName(name);
    Q_EMIT propertyChanged(u"FontName"_s);
}

void SheetPanel::setFontSize(float points)
{
    // The negated test refuses zero, negative sizes and NaN.
    if (!(points > 0))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    m_font->setSize(points);
    Q_EMIT propertyChanged(u"FontSize"_s);
}

void SheetPanel::setFontBold(bool on)
{
    m_font->setBold(on);
    Q_EMIT propertyChanged(u"FontBold"_s);
}

void SheetPanel::setFontItalic(bool on)
{
    m_font->setItalic(on);
    Q_EMIT propertyChanged(u"FontItalic"_s);
}

void SheetPanel::setFontUnderline(bool on)
{
    m_font->setUnderline(on);
    Q_EMIT propertyChanged(u"FontUnderline"_s);
}

void SheetPanel::setFontStrikethru(bool on)
{
    m_font->setStrikethrough(on);
    Q_EMIT propertyChanged(u"FontStrikethru"_s);
}

void SheetPanel::setMouseIcon(const QPixmap &picture)
{
    m_mouseIcon = picture;
    // The pointer number is applied again because a new picture may be the one on show.
    ui::applyMousePointer(*this, m_mousePointer, m_mouseIcon);
    Q_EMIT propertyChanged(u"MouseIcon"_s);
}

// The repaint is queued, so several calls before control returns to the event loop can end in one
// paint.
void SheetPanel::Refresh() { update(); }

void SheetPanel::setMousePointer(qint16 pointer)
{
    // Applied before it is stored, so an exception here leaves the previous number in place.
    ui::applyMousePointer(*this, pointer, m_mouseIcon);
    m_mousePointer = pointer;
    Q_EMIT propertyChanged(u"MousePointer"_s);
}

void SheetPanel::setUnitsPerPixel(double x, double y)
{
    m_unitsPerPixelX = x;
    m_unitsPerPixelY = y;
}

QPointF SheetPanel::toScale(QPointF pixels) const
{
    // Flooring comes before scaling, so results are whole multiples of the unit: at 15 units per
    // pixel, 12.7 becomes 12 and then 180. Floor also takes -0.5 to -1, not to 0.
    return {std::floor(pixels.x()) * m_unitsPerPixelX, std::floor(pixels.y()) * m_unitsPerPixelY};
}

void SheetPanel::UserControl_InitProperties()
{
    const gdi::Color host = hostBackColor(*this);
    // This colours the image only; BackColor keeps its own value, which the next Paint() brings
    // in.
    setWindowBackground(host);
    m_deskColor = host;
}

void SheetPanel::UserControl_WriteProperties(automation::PropertyBag &bag) const
{
    try {
        // The third argument is the property's default and has to agree with the one
        // UserControl_ReadProperties uses for the same key.
        bag.WriteProperty(u"BackColorBK"_s, m_deskColor, 0xFFFFFF);
        bag.WriteProperty(u"BackColor"_s, m_backColor, 0xFFFFFF);
        bag.WriteProperty(u"ShadeColor"_s, m_shadeColor, 0);
        bag.WriteProperty(u"BorderColor"_s, m_borderColor, 0);
        writeOwnProperties(bag);
    } catch (const std::exception &error) {
        ui::showControlError(u"Back : UserControl_WriteProperties"_s, error);
    }
}

void SheetPanel::UserControl_ReadProperties(const automation::PropertyBag &bag)
{
    try {
        // Going through the setters notifies the host of each value. A failure skips the remaining
        // steps, including the window background at the end.
        setBackColor(automation::toLong(bag.ReadProperty(u"BackColor"_s, 0xFFFFFF)));
        setDeskColor(automation::toLong(bag.ReadProperty(u"BackColorBK"_s, 0xFFFFFF)));
        setShadeColor(automation::toLong(bag.ReadProperty(u"ShadeColor"_s, 0)));
        setBorderColor(automation::toLong(bag.ReadProperty(u"BorderColor"_s, 0)));
        readOwnProperties(bag);
        setWindowBackground(hostBackColor(*this));
    } catch (const std::exception &error) {
        ui::showControlError(u"Back : UserControl_WriteProperties"_s, error);
    }
}

void SheetPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill meets the opaque-paint promise made in the constructor, even where the image does
    // not cover the window.
    painter.fillRect(rect(), gdi::toQColor(m_surface.background()));
    painter.drawImage(0, 0, m_surface.image());
}

void SheetPanel::resizeEvent(QResizeEvent *)
{
    // The image is resized before the signal, so a handler already finds it at the new size. The
    // sheet is not laid down again here; that takes a call to Paint().
    m_surface.resize(size());
    ui::atEventEdge(u"Back Resize"_s, [&] { Q_EMIT Resize(); });
}

void SheetPanel::mousePressEvent(QMouseEvent *event)
{
    // An ordinary press starts a new click, so a leftover double-click mark must not swallow it.
    m_afterDoubleClick = false;
    const QPointF at = toScale(event->position());
    ui::atEventEdge(u"Back MouseDown"_s, [&] {
        Q_EMIT MouseDown(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                         float(at.y()));
    });
}

void SheetPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = toScale(event->position());
    ui::atEventEdge(u"Back MouseMove"_s, [&] {
        // A move carries the set of buttons held down, whereas press and release carry the one
        // that changed.
        Q_EMIT MouseMove(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()), float(at.x()),
                         float(at.y()));
    });
}

void SheetPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = toScale(event->position());
    // The release of a double click's second press raises no Click: DblClick stood for it.
    const bool click = !m_afterDoubleClick;
    // The flag is read and cleared before any signal goes out, so a handler that causes further
    // mouse events cannot alter this decision.
    m_afterDoubleClick = false;
    ui::atEventEdge(u"Back MouseUp"_s, [&] {
        Q_EMIT MouseUp(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                       float(at.y()));
    });
    if (click)
        ui::atEventEdge(u"Back Click"_s, [&] { Q_EMIT Click(); });
}

void SheetPanel::mouseDoubleClickEvent(QMouseEvent *)
{
    // Qt sends this event in place of the second press, so a double click yields MouseDown,
    // MouseUp, Click, DblClick, MouseUp.
    m_afterDoubleClick = true;
    ui::atEventEdge(u"Back DblClick"_s, [&] { Q_EMIT DblClick(); });
}

void SheetPanel::keyPressEvent(QKeyEvent *event)
{
    // The event stays accepted, so the key does not travel on to the parent widget.
    ui::atEventEdge(u"Back KeyDown"_s, [&] {
        Q_EMIT KeyDown(ui::keyCode(event->key(), event->modifiers()), ui::shiftState(event->modifiers()));
    });
}

} // namespace tapestra
