// The page and frame properties with what assigning them does, the three fonts, and the container's
// property bag: new placement, restore and save.
#include "orgchart/control/orvantextbox.h"

#include "platform/binfile/pagelengths.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

// The messages in setPageHeight and setPageWidth spell this limit out as 600, so they have to be
// changed together with it.
constexpr vb::Single largestPageSide = binfile::pagelengths::largestMM;

// Zoom above this is reduced, not refused, both in setZoomFactor and in
// UserControl_ReadProperties.
constexpr vb::Single largestZoom = 3;

// A value a property does not take: the box says why, and the property keeps its value.
void refuse(const QString &message)
{
    ui::messageBox(message, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
}

// A length or margin no page holds (a NaN among them) is refused, as the data stream refuses it: the layout
// setters carry every object along, and what is set must load again once saved.
bool accepted(const QString &refusal)
{
    // An empty text from the rule functions means the value passed; any other text is shown to the
    // user as it stands.
    if (refusal.isEmpty())
        return true;
    refuse(refusal);
    return false;
}

// Shared by the setters of heights, widths and line widths. Offsets go through offsetRefusal and
// page sides through acceptPageSide instead.
bool acceptedLength(vb::Single value)
{
    return accepted(binfile::pagelengths::lengthRefusal(value));
}

// Text that reads as a number is converted too, so "2.5" gives 2.5, while "abc" throws. The throw
// is caught in UserControl_ReadProperties and ends the restore at that key. Range is not checked
// here; the callers do that.
vb::Single bagSingle(const QVariant &value)
{
    bool ok = false;
    const float number = value.toFloat(&ok);
    if (!ok)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return number;
}

// Only values with no text form throw; a number stored under a text key comes back as its digits.
QString bagText(const QVariant &value)
{
    if (!value.canConvert<QString>())
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return value.toString();
}

// The bag's keys for a font, in their stored order, with the values of a page as placed.
void writeFont(automation::PropertyBag &bag, const QString &prefix, const gdi::StdFont &font,
               const binfile::FontRecord &defaults)
{
    // The key suffixes and defaults here have to match those in readFont, which supplies the same
    // default when a key is absent.
    bag.WriteProperty(prefix + u".Name"_s, font.Name(), defaults.name);
    bag.WriteProperty(prefix + u".Size"_s, font.Size(), double(defaults.size));
    bag.WriteProperty(prefix + u".Bold"_s, font.Bold(), false);
    bag.WriteProperty(prefix + u".Italic"_s, font.Italic(), false);
    bag.WriteProperty(prefix + u".Strikethrough"_s, font.Strikethrough(), false);
    bag.WriteProperty(prefix + u".Underline"_s, font.Underline(), false);
}

// Each attribute goes into the live font as soon as it is read, so a type mismatch halfway leaves
// the earlier attributes changed and the later ones as they were.
void readFont(const automation::PropertyBag &bag, const QString &prefix, gdi::StdFont &font,
              const binfile::FontRecord &defaults)
{
    font.setName(bagText(bag.ReadProperty(prefix + u".Name"_s, defaults.name)));
    // A size no font can have, or one realised at 0 that no stream takes back, reads as the key's default.
    const vb::Single size = bagSingle(bag.ReadProperty(prefix + u".Size"_s, double(defaults.size)));
    font.setSize(binfile::isFontSize(size) ? size : defaults.size);
    font.setBold(automation::toBoolean(bag.ReadProperty(prefix + u".Bold"_s, false)));
    font.setItalic(automation::toBoolean(bag.ReadProperty(prefix + u".Italic"_s, false)));
    font.setStrikethrough(automation::toBoolean(bag.ReadProperty(prefix + u".Strikethrough"_s, false)));
    font.setUnderline(automation::toBoolean(bag.ReadProperty(prefix + u".Underline"_s, false)));
}

// The bag's own defaults: those of OffsetT and BorderLineWidth differ from a newly placed page's.
PageSettings bagDefaults()
{
    // Reading and writing the bag both start from this one set. Changing a value here changes what
    // an already saved bag without that key is restored to.
    PageSettings defaults;
    defaults.OffsetT = 20;
    defaults.BorderLineWidth = 0.3f;
    return defaults;
}

} // namespace

// Callers store the new value first, so a directly connected slot that reads the property back
// gets the new value.
void OrvanTextBox::report(const QString &name)
{
    Q_EMIT propertyChanged(name);
}

// T is deduced from both the field and the value, so the two must have exactly the same type.
// There is no test for an unchanged value: assigning the same one again still reports and
// repaints.
template <typename T> void OrvanTextBox::assignAndRefresh(T &field, const T &value, const QString &name)
{
    field = value;
    report(name);
    if (PaintMe)
        ForceRefresh();
}

// Keeps the objects in place relative to the frame when the part above or left of them changes
// size. Object coordinates are kept at zoom 1, so the zoom factor does not enter the sum.
// MixedObjs must point to a collection.
void OrvanTextBox::assignAndShift(vb::Single &field, vb::Single value, const QString &name, bool horizontal)
{
    // Taken before the field is overwritten, since it needs the old value. At 4 pixels per mm, for
    // example, a change from 10 to 15 mm gives 20 pixels, and a change back gives -20.
    const vb::Single delta = (value - field) * (horizontal ? m_pixelsPerMMX : m_pixelsPerMMY);
    field = value;
    // Emitted before the loop, so a directly connected slot sees the new length while the objects
    // still have their old coordinates.
    report(name);
    for (const MixedObjs::Pointer &object : *MixedObjs) {
        // A box moves by its one position, a connector by both ends, which keeps its length and
        // slope.
        if (const auto box = asTextCap(object)) {
            (horizontal ? box->X : box->Y) += delta;
        } else if (const auto line = asLineObj(object)) {
            (horizontal ? line->X1 : line->Y1) += delta;
            (horizontal ? line->X2 : line->Y2) += delta;
        }
    }
    if (PaintMe)
        ForceRefresh();
}

// The four paper colour setters only store and report. Unlike setLineColor they start no repaint,
// whatever PaintMe says, so the new colour appears with the next drawing.
void OrvanTextBox::setBackColor(qint32 value)
{
    m_page.BackColor = value;
    report(u"BackColor"_s);
}

void OrvanTextBox::setBackColorBK(qint32 value)
{
    m_page.BackColorBK = value;
    report(u"BackColorBK"_s);
}

void OrvanTextBox::setShadeColor(qint32 value)
{
    m_page.ShadeColor = value;
    report(u"ShadeColor"_s);
}

void OrvanTextBox::setBorderColor(qint32 value)
{
    m_page.BorderColor = value;
    report(u"BorderColor"_s);
}

void OrvanTextBox::setZoomFactor(float value)
{
    // No page without a size: a zoom of 0 or less, or not a number, is refused as the grid refuses it.
    if (!(value > 0))
        return refuse(u"请输入正数！"_s);
    // Commits an open text box edit while the zoom it was opened at still holds. This comes after
    // the check, so a refused zoom leaves the edit running.
    ForceTextValidate();
    // A value of 5 becomes 3, and 0.5 is kept.
    m_zoomFactor = std::min(value, largestZoom);
    report(u"ZoomFactor"_s);
    // A new zoom changes the size of the paper and the range of the bars, so the whole layout pass
    // runs rather than ForceRefresh alone.
    if (PaintMe)
        UserControl_Paint();
}

// Returns True only for a side above 0 and up to and including the limit. With the limit at 600, a
// side of 700 shows tooLarge and 0 shows notPositive. The caller passes both texts because they
// name the side.
bool OrvanTextBox::acceptPageSide(vb::Single value, const QString &tooLarge, const QString &notPositive)
{
    // Not a number counts as not positive: such a side would leave the page without a size.
    const QString refusal = value > largestPageSide ? tooLarge : !(value > 0) ? notPositive : QString();
    if (refusal.isEmpty())
        return true;
    refuse(refusal);
    return false;
}

void OrvanTextBox::setPageHeight(float value)
{
    if (!acceptPageSide(value, u"页面高度太大，要求不大于 600 毫米！"_s, u"页面高度值应为正数！"_s))
        return;
    m_page.PageHeight = value;
    // Landscape needs a width strictly greater than the height: 297 by 210 gives 2, and a square
    // page gives 1. Orientation changes without a propertyChanged of its own.
    Orientation = m_page.PageWidth > value ? 2 : 1;
    report(u"PageHeight"_s);
    if (PaintMe)
        UserControl_Paint();
}

void OrvanTextBox::setPageWidth(float value)
{
    if (!acceptPageSide(value, u"页面宽度太大，要求不大于 600 毫米！"_s, u"页面宽度值应为正数！"_s))
        return;
    m_page.PageWidth = value;
    // The same rule as in setPageHeight, seen from the other side; the two must stay in step, as
    // either may be assigned last.
    Orientation = value > m_page.PageHeight ? 2 : 1;
    report(u"PageWidth"_s);
    if (PaintMe)
        UserControl_Paint();
}

// A refused value returns before assignAndShift, so neither the offset nor any object moves.
void OrvanTextBox::setOffsetL(float value)
{
    if (accepted(binfile::pagelengths::offsetRefusal(value)))
        assignAndShift(m_page.OffsetL, value, u"OffsetL"_s, true);
}
void OrvanTextBox::setOffsetT(float value)
{
    if (accepted(binfile::pagelengths::offsetRefusal(value)))
        assignAndShift(m_page.OffsetT, value, u"OffsetT"_s, false);
}
// The title and section rows lie above the main area, so a change in either height moves the
// objects vertically by the same amount.
void OrvanTextBox::setTitleHeight(float value)
{
    if (acceptedLength(value))
        assignAndShift(m_page.TitleHeight, value, u"TitleHeight"_s, false);
}
void OrvanTextBox::setSubHeight(float value)
{
    if (acceptedLength(value))
        assignAndShift(m_page.SubHeight, value, u"SubHeight"_s, false);
}
void OrvanTextBox::setTitle(const QString &value) { assignAndRefresh(m_page.Title, value, u"Title"_s); }
void OrvanTextBox::setHeTongDuan(const QString &value) { assignAndRefresh(m_page.HeTongDuan, value, u"HeTongDuan"_s); }
void OrvanTextBox::setTip(const QString &value) { assignAndRefresh(m_page.Tip, value, u"Tip"_s); }
// The main area grows or shrinks from its top left corner, so its size is assigned without
// shifting the objects.
void OrvanTextBox::setMainWidth(float value)
{
    if (acceptedLength(value))
        assignAndRefresh(m_page.MainWidth, value, u"MainWidth"_s);
}
void OrvanTextBox::setMainHeight(float value)
{
    if (acceptedLength(value))
        assignAndRefresh(m_page.MainHeight, value, u"MainHeight"_s);
}
void OrvanTextBox::setTipHeight(float value)
{
    if (acceptedLength(value))
        assignAndRefresh(m_page.TipHeight, value, u"TipHeight"_s);
}
void OrvanTextBox::setBorderLineWidth(float value)
{
    if (acceptedLength(value))
        assignAndRefresh(m_page.BorderLineWidth, value, u"BorderLineWidth"_s);
}
void OrvanTextBox::setInsideLineWidth(float value)
{
    if (acceptedLength(value))
        assignAndRefresh(m_page.InsideLineWidth, value, u"InsideLineWidth"_s);
}
void OrvanTextBox::setLineColor(qint32 value) { assignAndRefresh(m_page.LineColor, value, u"LineColor"_s); }
void OrvanTextBox::setTitleTextColor(qint32 value)
{
    assignAndRefresh(m_page.TitleTextColor, value, u"TitleTextColor"_s);
}
void OrvanTextBox::setSubTextColor(qint32 value) { assignAndRefresh(m_page.SubTextColor, value, u"SubTextColor"_s); }
void OrvanTextBox::setTipTextColor(qint32 value) { assignAndRefresh(m_page.TipTextColor, value, u"TipTextColor"_s); }

// Changes the existing font object in place, so pointers to it stay valid. It neither reports nor
// repaints and does not check the size; that is left to the caller.
void OrvanTextBox::applyFont(gdi::StdFont &font, const binfile::FontRecord &value)
{
    font.setBold(value.bold);
    font.setItalic(value.italic);
    font.setName(value.name);
    font.setSize(value.size);
    font.setStrikethrough(value.strikethrough);
    font.setUnderline(value.underline);
}

// Goes through the setters, so each accepted value is checked and reported just like an assignment
// by a host.
void OrvanTextBox::UserControl_InitProperties()
{
    // Without this each setter below would lay out or redraw a half initialised page.
    PaintMe = false;
    // Runs on every way out, an exception included. It sets PaintMe to True rather than to its
    // earlier value, and nothing is drawn at that point.
    const auto paintAgain = qScopeGuard([this] { PaintMe = true; });
    try {
        // These are the values of a newly placed page, not those of bagDefaults, which differ in
        // two lengths.
        const PageSettings placed;
        setBackColorBK(placed.BackColorBK);
        setPageWidth(placed.PageWidth);
        setPageHeight(placed.PageHeight);
        setZoomFactor(1);
        setBackColor(placed.BackColor);
        setBorderColor(placed.BorderColor);
        setShadeColor(placed.ShadeColor);
        setOffsetL(placed.OffsetL);
        setOffsetT(placed.OffsetT);
        setTitleHeight(placed.TitleHeight);
        setSubHeight(placed.SubHeight);
        setMainWidth(placed.MainWidth);
        setMainHeight(placed.MainHeight);
        setTipHeight(placed.TipHeight);
        // Only name and size come from the page settings; the four style flags are switched off
        // whatever the record holds.
        const std::pair<gdi::StdFont *, binfile::FontRecord> fonts[] = {
            {TitleFont, placed.TitleFont}, {SubFont, placed.SubFont}, {TipFont, placed.TipFont}};
        for (const auto &[font, value] : fonts) {
            font->setName(value.name);
            font->setBold(false);
            font->setItalic(false);
            font->setSize(value.size);
            font->setStrikethrough(false);
            font->setUnderline(false);
        }
        setBorderLineWidth(placed.BorderLineWidth);
        setInsideLineWidth(placed.InsideLineWidth);
        setLineColor(placed.LineColor);
        setTitleTextColor(placed.TitleTextColor);
        setSubTextColor(placed.SubTextColor);
        setTipTextColor(placed.TipTextColor);
        setTitle(placed.Title);
        setTip(placed.Tip);
        setHeTongDuan(placed.HeTongDuan);
    } catch (const std::exception &error) {
        // The error is shown and not passed on. Values assigned before it stay, and the rest are
        // skipped.
        ui::showControlError(u"UserControl_InitProperties"_s, error);
    }
}

// Writes the fields directly instead of calling the setters. Restoring therefore emits no
// propertyChanged, shows no refusal boxes and shifts no objects, which matters because the stored
// offsets are not a movement of the frame.
void OrvanTextBox::UserControl_ReadProperties(const automation::PropertyBag &PropBag)
{
    const PageSettings d = bagDefaults();
    const auto single = [&](const QString &key, vb::Single defaultValue) {
        return bagSingle(PropBag.ReadProperty(key, defaultValue));
    };
    const auto colour = [&](const QString &key, gdi::Color defaultValue) {
        return automation::toLong(PropBag.ReadProperty(key, defaultValue));
    };
    // A length kept inside what its setter takes: a value the setter refuses reads as the key's default.
    const auto length = [&](const QString &key, vb::Single defaultValue, bool (*takes)(double)) {
        // Unlike a value of the wrong type, which throws, one that is merely out of range is
        // replaced and the restore goes on.
        const vb::Single value = single(key, defaultValue);
        return takes(value) ? value : defaultValue;
    };
    // The same range as acceptPageSide, without its message box. A NaN fails both comparisons and
    // so reads as the default. The lambda must stay without captures to convert to the function
    // pointer that length takes.
    const auto pageSide = [](double mm) { return mm > 0 && mm <= largestPageSide; };
    using binfile::pagelengths::isLength;
    using binfile::pagelengths::isOffset;
    try {
        // A stored 5 is restored as 3; 0, -1 or a NaN is restored as 1.
        const vb::Single zoom = single(u"ZoomFactor"_s, 1);
        // A page without size is never restored, nor one larger than the setter shows.
        m_zoomFactor = zoom > 0 ? std::min(zoom, largestZoom) : 1;
        m_page.PageWidth = length(u"PageWidth"_s, d.PageWidth, pageSide);
        m_page.PageHeight = length(u"PageHeight"_s, d.PageHeight, pageSide);
        m_page.BackColor = colour(u"BackColor"_s, d.BackColor);
        // The key ends in a small k, unlike the property name that setBackColorBK reports.
        // UserControl_WriteProperties uses the same spelling, and the two must agree.
        m_page.BackColorBK = colour(u"BackColorBk"_s, d.BackColorBK);
        m_page.BorderColor = colour(u"BorderColor"_s, d.BorderColor);
        m_page.ShadeColor = colour(u"ShadeColor"_s, d.ShadeColor);
        m_page.OffsetL = length(u"OffsetL"_s, d.OffsetL, isOffset);
        m_page.OffsetT = length(u"OffsetT"_s, d.OffsetT, isOffset);
        m_page.TitleHeight = length(u"TitleHeight"_s, d.TitleHeight, isLength);
        m_page.SubHeight = length(u"SubHeight"_s, d.SubHeight, isLength);
        m_page.MainWidth = length(u"MainWidth"_s, d.MainWidth, isLength);
        m_page.MainHeight = length(u"MainHeight"_s, d.MainHeight, isLength);
        m_page.TipHeight = length(u"TipHeight"_s, d.TipHeight, isLength);
        // The fonts are read into the control's own font objects; those inside m_page are not
        // used.
        readFont(PropBag, u"TitleFont"_s, *TitleFont, d.TitleFont);
        readFont(PropBag, u"SubFont"_s, *SubFont, d.SubFont);
        readFont(PropBag, u"TipFont"_s, *TipFont, d.TipFont);
        m_page.BorderLineWidth = length(u"BorderLineWidth"_s, d.BorderLineWidth, isLength);
        m_page.InsideLineWidth = length(u"InsideLineWidth"_s, d.InsideLineWidth, isLength);
        m_page.LineColor = colour(u"LineColor"_s, d.LineColor);
        m_page.TitleTextColor = colour(u"TitleTextColor"_s, d.TitleTextColor);
        m_page.SubTextColor = colour(u"SubTextColor"_s, d.SubTextColor);
        m_page.TipTextColor = colour(u"TipTextColor"_s, d.TipTextColor);
        m_page.Title = bagText(PropBag.ReadProperty(u"Title"_s, d.Title));
        m_page.HeTongDuan = bagText(PropBag.ReadProperty(u"HeTongDuan"_s, d.HeTongDuan));
        m_page.Tip = bagText(PropBag.ReadProperty(u"Tip"_s, d.Tip));
        // Taken from the bag as stored, not worked out from the two sides, because the setters
        // that derive it are bypassed here.
        Orientation = vb::toInteger(automation::toLong(PropBag.ReadProperty(u"Orientation"_s, vb::Integer(1))));
        // One layout pass once everything is in place. An exception above skips it.
        UserControl_Paint();
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_ReadProperties"_s, error);
    }
}

// Every key and default here has its counterpart in UserControl_ReadProperties; a property added
// to one has to be added to the other with the same key and default.
void OrvanTextBox::UserControl_WriteProperties(automation::PropertyBag &PropBag) const
{
    const PageSettings d = bagDefaults();
    try {
        PropBag.WriteProperty(u"ZoomFactor"_s, m_zoomFactor, vb::Single(1));
        PropBag.WriteProperty(u"PageWidth"_s, m_page.PageWidth, d.PageWidth);
        PropBag.WriteProperty(u"PageHeight"_s, m_page.PageHeight, d.PageHeight);
        PropBag.WriteProperty(u"BackColor"_s, m_page.BackColor, d.BackColor);
        PropBag.WriteProperty(u"BackColorBk"_s, m_page.BackColorBK, d.BackColorBK);
        PropBag.WriteProperty(u"BorderColor"_s, m_page.BorderColor, d.BorderColor);
        PropBag.WriteProperty(u"ShadeColor"_s, m_page.ShadeColor, d.ShadeColor);
        PropBag.WriteProperty(u"OffsetL"_s, m_page.OffsetL, d.OffsetL);
        PropBag.WriteProperty(u"OffsetT"_s, m_page.OffsetT, d.OffsetT);
        PropBag.WriteProperty(u"TitleHeight"_s, m_page.TitleHeight, d.TitleHeight);
        PropBag.WriteProperty(u"SubHeight"_s, m_page.SubHeight, d.SubHeight);
        PropBag.WriteProperty(u"MainWidth"_s, m_page.MainWidth, d.MainWidth);
        PropBag.WriteProperty(u"MainHeight"_s, m_page.MainHeight, d.MainHeight);
        PropBag.WriteProperty(u"TipHeight"_s, m_page.TipHeight, d.TipHeight);
        // Saves the fonts as they are now, including changes a host made directly on the font
        // objects.
        writeFont(PropBag, u"TitleFont"_s, *TitleFont, d.TitleFont);
        writeFont(PropBag, u"SubFont"_s, *SubFont, d.SubFont);
        writeFont(PropBag, u"TipFont"_s, *TipFont, d.TipFont);
        PropBag.WriteProperty(u"BorderLineWidth"_s, m_page.BorderLineWidth, d.BorderLineWidth);
        PropBag.WriteProperty(u"InsideLineWidth"_s, m_page.InsideLineWidth, d.InsideLineWidth);
        PropBag.WriteProperty(u"LineColor"_s, m_page.LineColor, d.LineColor);
        PropBag.WriteProperty(u"TitleTextColor"_s, m_page.TitleTextColor, d.TitleTextColor);
        PropBag.WriteProperty(u"SubTextColor"_s, m_page.SubTextColor, d.SubTextColor);
        PropBag.WriteProperty(u"TipTextColor"_s, m_page.TipTextColor, d.TipTextColor);
        PropBag.WriteProperty(u"Title"_s, m_page.Title, d.Title);
        PropBag.WriteProperty(u"HeTongDuan"_s, m_page.HeTongDuan, d.HeTongDuan);
        PropBag.WriteProperty(u"Tip"_s, m_page.Tip, d.Tip);
        PropBag.WriteProperty(u"Orientation"_s, Orientation, vb::Integer(1));
    } catch (const std::exception &error) {
        // Keys written before the error remain in the bag, and the caller gets no sign of the
        // failure other than the message.
        ui::showControlError(u"UserControl_WriteProperties"_s, error);
    }
}

} // namespace scrivo
