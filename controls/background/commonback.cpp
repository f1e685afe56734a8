/*
 * Implements a sheet panel with a numbered dispatch interface, a choice of scale units and
 * settings kept in a property bag. The scale mode sets how many user units one pixel stands for,
 * while the sheet's geometry is worked out in device pixels. Saving and loading must use the same
 * keys and defaults, and loading goes through the setters, so a stored scale mode is checked and
 * signalled like one set directly.
 */
#include "controls/background/commonback.h"

#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace tapestra {

namespace {

using automation::MemberKind;

constexpr double millimetresPerInch = 25.4;

// A null picture gives an empty array, which equals the default that writeOwnProperties passes;
// any other is encoded as PNG, which loses no pixel data.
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

// The reverse of pictureBytes, which also accepts a ready QPixmap. A missing value or empty bytes
// give a null picture, another type raises a type mismatch, and bytes that cannot be decoded raise
// error 481.
QPixmap pictureFromBytes(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // The exact type is tested as well, because Qt also counts types such as QImage as
    // convertible; those end in the type mismatch below.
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

// The name is a parameter so that the same members can be published under another interface name.
// Property numbers run down from 0x6803000f to 0x68030000 in listing order, with the methods Paint
// and Refresh numbered apart in the 0x6003xxxx range.
automation::Interface CommonBack::dispatchInterfaceNamed(const QString &name)
{
    return automation::Interface(name, {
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
}

const automation::Interface &CommonBack::dispatchInterface()
{
    static const automation::Interface iface = dispatchInterfaceNamed(u"_CommonBack"_s);
    return iface;
}

const automation::Interface &CommonBack::eventInterface()
{
    static const automation::Interface iface = eventInterfaceNamed(u"__CommonBack"_s);
    return iface;
}

// Both axes start at the screen's dots per inch over 25.4; at 96 dpi that is about 3.78 pixels per
// millimetre.
CommonBack::CommonBack(QWidget *parent)
    : SheetPanel(parent), m_millimetreX(float(gdi::screenDpi / millimetresPerInch)),
      m_millimetreY(float(gdi::screenDpi / millimetresPerInch))
{
}

CommonBack::~CommonBack() = default;

SheetGeometry CommonBack::sheet() const
{
    // In device pixels whatever the scale mode, so the sheet fits the panel in every mode.
    return sheetGeometry(width(), height(), m_millimetreX, m_millimetreY);
}

// Works out user units per pixel for the mode. With 15 twips to the pixel, mode 1 gives 15, mode 2
// gives 15 / 20 = 0.75, and mode 4 gives 0.125 across and 0.0625 down.
void CommonBack::setScaleMode(qint16 mode)
{
    const double twipsPerPixel = gdi::screenTwipsPerPixel;
    double x = 1;
    double y = 1;
    switch (mode) {
    case 0:
        break;
    case 1:
        x = y = twipsPerPixel;
        break;
    case 2:
        x = y = twipsPerPixel / 20;
        break;
    case 3:
        x = y = 1;
        break;
    case 4: // a character is 120 twips wide and 240 twips high
        x = twipsPerPixel / 120;
        y = twipsPerPixel / 240;
        break;
    case 5:
        x = y = 1.0 / gdi::screenDpi;
        break;
    case 6:
        x = y = millimetresPerInch / gdi::screenDpi;
        break;
    case 7:
        x = y = millimetresPerInch / 10 / gdi::screenDpi;
        break;
    default:
        // Thrown before anything is assigned, so a refused mode leaves the old mode and scale in
        // place and sends no signal.
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    }
    if (mode != 0) // a user scale keeps the current one
        setUnitsPerPixel(x, y);
    m_scaleMode = mode;
    Q_EMIT propertyChanged(u"ScaleMode"_s);
}

void CommonBack::writeOwnProperties(automation::PropertyBag &bag) const
{
    // The default 1 must match the one in readOwnProperties; if a bag leaves out values equal to
    // their default, a mismatch would load a different mode.
    bag.WriteProperty(u"ScaleMode"_s, m_scaleMode, qint16(1));
    bag.WriteProperty(u"MouseIcon"_s, pictureBytes(mouseIcon()), QByteArray());
    bag.WriteProperty(u"MousePointer"_s, MousePointer(), qint16(0));
}

void CommonBack::readOwnProperties(const automation::PropertyBag &bag)
{
    // Read first, so a stored mode outside 0 to 7 throws before the icon and pointer are touched.
    // Mode 0 brings back only the mode number, since no user scale is read here.
    setScaleMode(vb::toInteger(automation::toLong(bag.ReadProperty(u"ScaleMode"_s, 1))));
    setMouseIcon(pictureFromBytes(bag.ReadProperty(u"MouseIcon"_s)));
    setMousePointer(vb::toInteger(automation::toLong(bag.ReadProperty(u"MousePointer"_s, 0))));
}

} // namespace tapestra
