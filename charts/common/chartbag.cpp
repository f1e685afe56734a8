// A new chart control's values and the design-time property bag: 46 keys in a fixed order, each written only
// when it differs from its key's default and read back straight into storage, past the setters.
#include "charts/common/chartcontrol.h"

#include "platform/automation/coercion.h"
#include "platform/automation/propertybag.h"
#include "platform/binfile/fontrecord.h"
#include "platform/binfile/pagelengths.h"
#include "platform/ui/service.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace charts {

struct BagKey
{
    QString name;
    QVariant value;        // what WriteProperties writes
    QVariant defaultValue; // what a missing key reads as
    std::function<void(const QVariant &)> store;
};

namespace {

template <typename T> T as(const QVariant &value)
{
    QVariant converted = value;
    automation::coerce(converted, QMetaType::fromType<T>());
    return converted.value<T>();
}

// Font sizes travel in the automation currency type, as the font object keeps them. A size no font can have
// reads as the key's default.
void addFontKeys(QList<BagKey> &keys, const QString &prefix, gdi::StdFont &font, const FontSetting &defaults)
{
    keys.append({prefix + u".Name"_s, font.Name(), defaults.name,
                 [&font](const QVariant &v) { font.setName(as<QString>(v)); }});
    keys.append({prefix + u".Size"_s, automation::fontSizeValue(font.Size()), automation::fontSizeValue(defaults.size),
                 [&font, defaults](const QVariant &v) {
                     const double points = automation::fontSizeOf(v);
                     font.setSize(binfile::isFontSize(points) ? points : defaults.size);
                 }});
    keys.append(
        {prefix + u".Bold"_s, font.Bold(), false, [&font](const QVariant &v) { font.setBold(as<bool>(v)); }});
    keys.append({prefix + u".Italic"_s, font.Italic(), false,
                 [&font](const QVariant &v) { font.setItalic(as<bool>(v)); }});
    keys.append({prefix + u".Strikethrough"_s, font.Strikethrough(), false,
                 [&font](const QVariant &v) { font.setStrikethrough(as<bool>(v)); }});
    keys.append({prefix + u".Underline"_s, font.Underline(), false,
                 [&font](const QVariant &v) { font.setUnderline(as<bool>(v)); }});
}

// A key stored straight into the property's storage. The default keeps its own type: a Double default never
// equals a Single value, so such a key is always written.
template <typename T, typename D> BagKey field(const QString &name, T &storage, const D &defaultValue)
{
    return {name, QVariant::fromValue(storage), QVariant::fromValue(defaultValue),
            [&storage](const QVariant &v) { storage = as<T>(v); }};
}

// The same for a length, kept inside what its setter takes: a value the setter refuses reads as the key's
// default.
template <typename D>
BagKey length(const QString &name, vb::Single &storage, const D &defaultValue, bool (*takes)(double))
{
    return {name, QVariant::fromValue(storage), QVariant::fromValue(defaultValue),
            [&storage, defaultValue, takes](const QVariant &v) {
                const vb::Single value = as<vb::Single>(v);
                storage = takes(value) ? value : vb::Single(defaultValue);
            }};
}

bool isPageSide(double mm)
{
    return mm > 0 && mm <= binfile::pagelengths::largestMM;
}

void applyFont(gdi::StdFont &font, const FontSetting &setting)
{
    font.setName(setting.name);
    font.setBold(false);
    font.setItalic(false);
    font.setSize(setting.size);
    font.setStrikethrough(false);
    font.setUnderline(false);
}

} // namespace

QList<BagKey> ChartControl::bagEntries() const
{
    // One table serves both directions; reading stores through it, so it refers to the storage itself.
    auto &self = const_cast<ChartControl &>(*this);
    const PageValues &d = m_kind.bagDefaults;
    QList<BagKey> keys;
    keys.append({u"ZoomFactor"_s, QVariant::fromValue(m_zoomFactor), QVariant::fromValue(d.zoomFactor),
                 [&self](const QVariant &v) {
                     // Every mouse position is divided by the zoom: a zoom that is not above 0 keeps the old
                     // one, and a larger one than the setter takes is taken as its largest.
                     const vb::Single zoom = as<vb::Single>(v);
                     if (zoom > 0) self.m_zoomFactor = std::min(zoom, largestZoom);
                 }});
    keys.append(length(u"PageWidth"_s, self.m_pageWidth, d.pageWidth, isPageSide));
    keys.append(length(u"PageHeight"_s, self.m_pageHeight, d.pageHeight, isPageSide));
    keys.append(field(u"BackColor"_s, self.m_backColor, d.backColor));
    keys.append(field(u"BackColorBk"_s, self.m_backColorBK, d.backColorBK));
    keys.append(field(u"BorderColor"_s, self.m_borderColor, d.borderColor));
    keys.append(field(u"ShadeColor"_s, self.m_shadeColor, d.shadeColor));
    keys.append(field(u"BeginYear"_s, self.m_beginYear, d.beginYear));
    keys.append(field(u"BeginMonth"_s, self.m_beginMonth, d.beginMonth));
    keys.append(field(u"EndYear"_s, self.m_endYear, d.endYear));
    keys.append(field(u"EndMonth"_s, self.m_endMonth, d.endMonth));
    using binfile::pagelengths::isLength;
    using binfile::pagelengths::isOffset;
    keys.append(length(u"OffsetL"_s, self.m_offsetL, d.offsetL, isOffset));
    keys.append(length(u"OffsetT"_s, self.m_offsetT, d.offsetT, isOffset));
    keys.append(length(m_kind.leftColumnName, self.m_leftColumnWidth, d.leftColumnWidth, isLength));
    keys.append(length(u"TitleHeight"_s, self.m_titleHeight, d.titleHeight, isLength));
    keys.append(length(u"SubHeight"_s, self.m_subHeight, d.subHeight, isLength));
    keys.append(length(u"HeadHeight"_s, self.m_headHeight, d.headHeight, isLength));
    keys.append(length(u"MainWidth"_s, self.m_mainWidth, d.mainWidth, isLength));
    keys.append(length(u"MainHeight"_s, self.m_mainHeight, d.mainHeight, isLength));
    addFontKeys(keys, u"TitleFont"_s, *m_titleFont, d.titleFont);
    addFontKeys(keys, u"SubFont"_s, *m_subFont, d.subFont);
    addFontKeys(keys, u"MainFont"_s, *m_mainFont, d.mainFont);
    keys.append(length(u"BorderLineWidth"_s, self.m_borderLineWidth, d.borderLineWidth, isLength));
    keys.append(length(u"InsideLineWidth"_s, self.m_insideLineWidth, d.insideLineWidth, isLength));
    keys.append(field(u"LineColor"_s, self.m_lineColor, d.lineColor));
    keys.append(field(u"TitleTextColor"_s, self.m_titleTextColor, d.titleTextColor));
    keys.append(field(u"SubTextColor"_s, self.m_subTextColor, d.subTextColor));
    keys.append(field(u"MainTextColor"_s, self.m_mainTextColor, d.mainTextColor));
    keys.append(field(u"Title"_s, self.m_title, d.title));
    keys.append(field(u"HeTongDuan"_s, self.m_heTongDuan, d.heTongDuan));
    keys.append(field(u"Orientation"_s, self.Orientation, d.orientation));
    return keys;
}

void ChartControl::UserControl_WriteProperties(automation::PropertyBag &bag) const
{
    try {
        for (const BagKey &key : bagEntries())
            bag.WriteProperty(key.name, key.value, key.defaultValue);
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_WriteProperties"_s, error);
    }
}

void ChartControl::UserControl_ReadProperties(const automation::PropertyBag &bag)
{
    {
        // The page is drawn once, when every key is in: each of the eighteen font keys would redraw it.
        const bool painting = std::exchange(PaintMe, false);
        const auto restore = qScopeGuard([this, painting] { PaintMe = painting; });
        try {
            for (const BagKey &key : bagEntries())
                key.store(bag.ReadProperty(key.name, key.defaultValue));
        } catch (const std::exception &error) {
            ui::showControlError(u"UserControl_ReadProperties"_s, error);
            return;
        }
    }
    UserControl_Paint();
}

void ChartControl::startPeriodAtCurrentMonth()
{
    const QDate today = QDate::currentDate();
    setBeginYear(vb::Integer(today.year()));
    setBeginMonth(vb::Integer(today.month()));
    setEndYear(vb::Integer(m_beginYear + 2));
    setEndMonth(m_beginMonth);
}

void ChartControl::UserControl_InitProperties()
{
    // The repaint switch comes back on however the set-up ends, so a failure never leaves a dead page.
    PaintMe = false;
    const auto paintOn = qScopeGuard([this] { PaintMe = true; });
    try {
        const PageValues &v = m_kind.newControl;
        setBackColorBK(v.backColorBK);
        setPageWidth(v.pageWidth);
        setPageHeight(v.pageHeight);
        setZoomFactor(v.zoomFactor);
        setBackColor(v.backColor);
        setBorderColor(v.borderColor);
        setShadeColor(v.shadeColor);
        applyFont(*m_titleFont, v.titleFont);
        applyFont(*m_subFont, v.subFont);
        applyFont(*m_mainFont, v.mainFont);
        startPeriodAtCurrentMonth();
        setGongQi(25);
        setOffsetL(v.offsetL);
        setOffsetT(v.offsetT);
        setLeftColumnWidth(v.leftColumnWidth);
        setTitleHeight(v.titleHeight);
        setSubHeight(v.subHeight);
        setHeadHeight(v.headHeight);
        setMainWidth(v.mainWidth);
        setMainHeight(v.mainHeight);
        setBorderLineWidth(vb::Single(v.borderLineWidth));
        setInsideLineWidth(vb::Single(v.insideLineWidth));
        setLineColor(v.lineColor);
        setTitleTextColor(v.titleTextColor);
        setSubTextColor(v.subTextColor);
        setMainTextColor(v.mainTextColor);
        setTitle(v.title);
        setHeTongDuan(v.heTongDuan);
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_InitProperties"_s, error);
    }
}

} // namespace charts
