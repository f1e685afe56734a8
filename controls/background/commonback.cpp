#include "controls/background/commonback.h"

#include "controls/background/sheetgeometry.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/ui/input.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tapestra {

namespace {

using automation::MemberKind;

constexpr double millimetresPerInch = 25.4;
constexpr int minimumTwips = 160;

// The background colour of the host: its own BackColor when it publishes one, else its window colour.
gdi::Color hostBackColor(const QWidget &panel)
{
    const QWidget *host = panel.parentWidget() ? panel.parentWidget() : &panel;
    const QMetaObject *meta = host->metaObject();
    const int method = meta->indexOfMethod("BackColor()");
    if (method >= 0) {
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

QByteArray pictureBytes(const QPixmap &picture)
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QPixmap pictureFromBytes(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.canConvert<QPixmap>() && value.typeId() == QMetaType::QPixmap)
        return value.value<QPixmap>();
    if (value.typeId() != QMetaType::QByteArray)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    const QByteArray bytes = value.toByteArray();
    QPixmap picture;
    if (!bytes.isEmpty() && !picture.loadFromData(bytes))
        throw vb::RuntimeError(481, u"无效图片"_s, u"CommonBack"_s);
    return picture;
}

} // namespace

const automation::Interface &CommonBack::dispatchInterface()
{
    static const automation::Interface iface(u"_CommonBack"_s,
                                             {
                                                 {u"hdc"_s, 0x6803000f, MemberKind::Property},
                                                 {u"DrawMode"_s, 0x6803000e, MemberKind::Property},
                                                 {u"BackColorBK"_s, 0x6803000d, MemberKind::Property},
                                                 {u"BackColor"_s, 0x6803000c, MemberKind::Property},
                                                 {u"ShadeColor"_s, 0x6803000b, MemberKind::Property},
                                                 {u"BorderColor"_s, 0x6803000a, MemberKind::Property},
                                                 {u"Paint"_s, 0x60030014, MemberKind::Method},
                                                 {u"Font"_s, 0x68030009, MemberKind::Property},
                                                 {u"FontName"_s, 0x68030008, MemberKind::Property},
                                                 {u"FontSize"_s, 0x68030007, MemberKind::Property},
                                                 {u"FontBold"_s, 0x68030006, MemberKind::Property},
                                                 {u"FontItalic"_s, 0x68030005, MemberKind::Property},
                                                 {u"FontUnderline"_s, 0x68030004, MemberKind::Property},
                                                 {u"FontStrikethru"_s, 0x68030003, MemberKind::Property},
                                                 {u"MouseIcon"_s, 0x68030002, MemberKind::Property},
                                                 {u"Refresh"_s, 0x6003001d, MemberKind::Method},
                                                 {u"MousePointer"_s, 0x68030001, MemberKind::Property},
                                                 {u"ScaleMode"_s, 0x68030000, MemberKind::Property},
                                             });
    return iface;
}

const automation::Interface &CommonBack::eventInterface()
{
    static const automation::Interface iface(u"__CommonBack"_s,
                                             {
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
    return iface;
}

CommonBack::CommonBack(QWidget *parent)
    : QWidget(parent), m_surface(size()),
      m_millimetreX(float(gdi::screenDpi / millimetresPerInch)),
      m_millimetreY(float(gdi::screenDpi / millimetresPerInch))
{
    const int minimumPixels = int(std::ceil(double(minimumTwips) / gdi::screenTwipsPerPixel));
    setMinimumSize(minimumPixels, minimumPixels);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = new gdi::StdFont(this);
    connect(m_font, &gdi::StdFont::FontChanged, this, &CommonBack::selectFont);
    selectFont();
}

CommonBack::~CommonBack() = default;

gdi::DrawingContext &CommonBack::hdc()
{
    m_surface.resize(size());
    return m_surface.context();
}

qint16 CommonBack::DrawMode() const { return qint16(m_surface.drawMode()); }

void CommonBack::setDrawMode(qint16 mode)
{
    m_surface.setDrawMode(mode);
    Q_EMIT propertyChanged(u"DrawMode"_s);
}

void CommonBack::setBackColorBK(gdi::Color color)
{
    m_backColorBK = color;
    Q_EMIT propertyChanged(u"BackColorBK"_s);
}

void CommonBack::setBackColor(gdi::Color color)
{
    m_backColor = color;
    Q_EMIT propertyChanged(u"BackColor"_s);
}

void CommonBack::setShadeColor(gdi::Color color)
{
    m_shadeColor = color;
    Q_EMIT propertyChanged(u"ShadeColor"_s);
}

void CommonBack::setBorderColor(gdi::Color color)
{
    m_borderColor = color;
    Q_EMIT propertyChanged(u"BorderColor"_s);
}

void CommonBack::setWindowBackground(gdi::Color color)
{
    m_surface.resize(size());
    m_surface.setBackground(color);
    m_surface.clear();
    update();
}

void CommonBack::drawSheet(gdi::DrawingContext &dc) const
{
    // In device pixels whatever the scale mode, so the sheet fits the panel in every mode.
    tapestra::drawSheet(dc, sheetGeometry(width(), height(), m_millimetreX, m_millimetreY),
                        {m_borderColor, m_backColorBK, m_shadeColor});
}

void CommonBack::Paint()
{
    try {
        const ui::BusyPointer busy;
        setWindowBackground(m_backColor);
        drawSheet(hdc());
        update();
    } catch (const std::exception &error) {
        ui::showControlError(u"Back Paint"_s, error);
    }
}

void CommonBack::selectFont()
{
    gdi::Font font;
    font.name = m_font->Name();
    font.size = m_font->Size();
    font.bold = m_font->Bold();
    font.italic = m_font->Italic();
    font.underline = m_font->Underline();
    font.strikethrough = m_font->Strikethrough();
    m_surface.context().setFont(font);
}

void CommonBack::setFont(gdi::StdFont *font)
{
    if (!font)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    if (!(font->Size() > 0))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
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

void CommonBack::setFontName(const QString &name)
{
    m_font->setName(name);
    Q_EMIT propertyChanged(u"FontName"_s);
}

void CommonBack::setFontSize(float points)
{
    if (!(points > 0))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    m_font->setSize(points);
    Q_EMIT propertyChanged(u"FontSize"_s);
}

void CommonBack::setFontBold(bool on)
{
    m_font->setBold(on);
    Q_EMIT propertyChanged(u"FontBold"_s);
}

void CommonBack::setFontItalic(bool on)
{
    m_font->setItalic(on);
    Q_EMIT propertyChanged(u"FontItalic"_s);
}

void CommonBack::setFontUnderline(bool on)
{
    m_font->setUnderline(on);
    Q_EMIT propertyChanged(u"FontUnderline"_s);
}

void CommonBack::setFontStrikethru(bool on)
{
    m_font->setStrikethrough(on);
    Q_EMIT propertyChanged(u"FontStrikethru"_s);
}

void CommonBack::setMouseIcon(const QPixmap &picture)
{
    m_mouseIcon = picture;
    ui::applyMousePointer(*this, m_mousePointer, m_mouseIcon);
    Q_EMIT propertyChanged(u"MouseIcon"_s);
}

void CommonBack::Refresh() { update(); }

void CommonBack::setMousePointer(qint16 pointer)
{
    ui::applyMousePointer(*this, pointer, m_mouseIcon);
    m_mousePointer = pointer;
    Q_EMIT propertyChanged(u"MousePointer"_s);
}

void CommonBack::setScaleMode(qint16 mode)
{
    const double twipsPerPixel = gdi::screenTwipsPerPixel;
    switch (mode) {
    case 0: // a user scale keeps the current one
        break;
    case 1:
        m_unitsPerPixelX = m_unitsPerPixelY = twipsPerPixel;
        break;
    case 2:
        m_unitsPerPixelX = m_unitsPerPixelY = twipsPerPixel / 20;
        break;
    case 3:
        m_unitsPerPixelX = m_unitsPerPixelY = 1;
        break;
    case 4: // a character is 120 twips wide and 240 twips high
        m_unitsPerPixelX = twipsPerPixel / 120;
        m_unitsPerPixelY = twipsPerPixel / 240;
        break;
    case 5:
        m_unitsPerPixelX = m_unitsPerPixelY = 1.0 / gdi::screenDpi;
        break;
    case 6:
        m_unitsPerPixelX = m_unitsPerPixelY = millimetresPerInch / gdi::screenDpi;
        break;
    case 7:
        m_unitsPerPixelX = m_unitsPerPixelY = millimetresPerInch / 10 / gdi::screenDpi;
        break;
    default:
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    }
    m_scaleMode = mode;
    Q_EMIT propertyChanged(u"ScaleMode"_s);
}

QPointF CommonBack::toScale(QPointF pixels) const
{
    return {std::floor(pixels.x()) * m_unitsPerPixelX, std::floor(pixels.y()) * m_unitsPerPixelY};
}

void CommonBack::UserControl_InitProperties()
{
    const gdi::Color host = hostBackColor(*this);
    setWindowBackground(host);
    m_backColorBK = host;
}

void CommonBack::UserControl_WriteProperties(automation::PropertyBag &bag) const
{
    try {
        bag.WriteProperty(u"BackColorBK"_s, m_backColorBK, 0xFFFFFF);
        bag.WriteProperty(u"BackColor"_s, m_backColor, 0xFFFFFF);
        bag.WriteProperty(u"ShadeColor"_s, m_shadeColor, 0);
        bag.WriteProperty(u"BorderColor"_s, m_borderColor, 0);
        bag.WriteProperty(u"ScaleMode"_s, m_scaleMode, qint16(1));
        bag.WriteProperty(u"MouseIcon"_s, pictureBytes(m_mouseIcon), QByteArray());
        bag.WriteProperty(u"MousePointer"_s, m_mousePointer, qint16(0));
    } catch (const std::exception &error) {
        ui::showControlError(u"Back : UserControl_WriteProperties"_s, error);
    }
}

void CommonBack::UserControl_ReadProperties(const automation::PropertyBag &bag)
{
    try {
        setBackColor(automation::toLong(bag.ReadProperty(u"BackColor"_s, 0xFFFFFF)));
        setBackColorBK(automation::toLong(bag.ReadProperty(u"BackColorBK"_s, 0xFFFFFF)));
        setShadeColor(automation::toLong(bag.ReadProperty(u"ShadeColor"_s, 0)));
        setBorderColor(automation::toLong(bag.ReadProperty(u"BorderColor"_s, 0)));
        setScaleMode(vb::toInteger(automation::toLong(bag.ReadProperty(u"ScaleMode"_s, 1))));
        setMouseIcon(pictureFromBytes(bag.ReadProperty(u"MouseIcon"_s)));
        setMousePointer(vb::toInteger(automation::toLong(bag.ReadProperty(u"MousePointer"_s, 0))));
        setWindowBackground(hostBackColor(*this));
    } catch (const std::exception &error) {
        ui::showControlError(u"Back : UserControl_WriteProperties"_s, error);
    }
}

void CommonBack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), gdi::toQColor(m_surface.background()));
    painter.drawImage(0, 0, m_surface.image());
}

void CommonBack::resizeEvent(QResizeEvent *)
{
    m_surface.resize(size());
    Q_EMIT Resize();
}

void CommonBack::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false;
    const QPointF at = toScale(event->position());
    Q_EMIT MouseDown(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                     float(at.y()));
}

void CommonBack::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = toScale(event->position());
    Q_EMIT MouseMove(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()), float(at.x()),
                     float(at.y()));
}

void CommonBack::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = toScale(event->position());
    Q_EMIT MouseUp(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()), float(at.x()),
                   float(at.y()));
    // The release of a double click's second press raises no Click: DblClick stood for it.
    if (!m_afterDoubleClick)
        Q_EMIT Click();
    m_afterDoubleClick = false;
}

void CommonBack::mouseDoubleClickEvent(QMouseEvent *)
{
    m_afterDoubleClick = true;
    Q_EMIT DblClick();
}

void CommonBack::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT KeyDown(ui::keyCode(event->key(), event->modifiers()), ui::shiftState(event->modifiers()));
}

} // namespace tapestra
