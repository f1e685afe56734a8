// The grid's design-time property bag: 63 keys (zoom, page size, counts, margins, line widths, titles, band
// heights, five fonts of six keys, ten colours), each written only when it differs from its default and read
// back in the grid's own order: the stored fields, then the counts through their setters, then the rest.
#include "grid/model/pagebounds.h"
#include "grid/view/qgrid2.h"

#include "platform/automation/propertybag.h"
#include "platform/ui/service.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// The groups in which the bag is read.
enum class Stage { StoredPage, Counts, StoredLines, Fonts, Colours };

// One property of the bag. The value is a snapshot taken when the list is built, while the read
// function writes straight into the grid or its fonts through captured references, so a list must
// not outlive the grid it was built from.
struct BagKey
{
    QString name;
    Stage stage;
    QVariant value;
    QVariant defaultValue;
    std::function<void(const QVariant &)> read;
};

// The key prefix and the default name and size of one font; the font itself belongs to the grid
// and must not be null, since appendFont dereferences it.
struct FontKeys
{
    QString prefix;
    gdi::StdFont *font;
    QString name;
    double size;
};

// A value the grid's setters or its table file would not take (beyond the page's bounds, or not a number)
// reads as the key's default.
template <typename T> BagKey bounded(const QString &name, Stage stage, T &field, T defaultValue, double low,
                                     double high)
{
    // The field is captured by reference and the limits by value: the limits are parameters that
    // are gone by the time the function runs.
    return {name, stage, field, defaultValue, [&field, defaultValue, low, high](const QVariant &v) {
                T value;
                if constexpr (std::is_same_v<T, vb::Single>)
                    value = automation::toSingle(v);
                else
                    value = automation::toLong(v);
                // Both limits are inclusive. NaN fails both comparisons and so becomes the default
                // too; a stored SubRowHeight of -5 reads as 340.2.
                field = value >= low && value <= high ? value : defaultValue;
            }};
}

BagKey height(const QString &name, vb::Single &field, vb::Single defaultValue)
{
    return bounded(name, Stage::StoredLines, field, defaultValue, 0, bounds::maxRowHeightTwips);
}

// Margins may be negative, down to a full page side, unlike heights and pen widths, which start at
// 0.
BagKey margin(const QString &name, vb::Single &field, vb::Single defaultValue)
{
    return bounded(name, Stage::StoredLines, field, defaultValue, -bounds::maxPageSideTwips,
                   bounds::maxPageSideTwips);
}

// The lower limit is the smallest positive normal float, not the most negative one, so both 0 and
// negative sides read as the default.
BagKey pageSide(const QString &name, vb::Single &field, vb::Single defaultValue)
{
    // Above 0: a page side of 0 is refused by its setter.
    return bounded(name, Stage::StoredPage, field, defaultValue, std::numeric_limits<float>::min(),
                   bounds::maxPageSideTwips);
}

// Pen widths belong to the StoredPage stage, so they are read before the counts although bagKeys
// lists them after.
BagKey penWidth(const QString &name, vb::Long &field, vb::Long defaultValue)
{
    return bounded(name, Stage::StoredPage, field, defaultValue, 0, bounds::maxPenWidthPixels);
}

// Colours have no range check: whatever number the conversion yields is stored.
BagKey colour(const QString &name, vb::Long &field, vb::Long defaultValue)
{
    return {name, Stage::Colours, field, defaultValue,
            [&field](const QVariant &v) { field = automation::toLong(v); }};
}

// Adds the six keys of one font, such as "TitleFont.Name" and "TitleFont.Bold". Their reading goes
// through the font's setters and not through fields of the page.
void appendFont(QList<BagKey> &keys, const FontKeys &f)
{
    gdi::StdFont &font = *f.font;
    // The four style attributes differ only in name and setter, and their default is false. The
    // setter is captured by value because it is a parameter of this helper.
    const auto flag = [&](const QString &attribute, bool value, void (gdi::StdFont::*set)(bool)) {
        keys.append({f.prefix + attribute, Stage::Fonts, value, false,
                     [&font, set](const QVariant &v) { (font.*set)(automation::toBoolean(v)); }});
    };
    keys.append({f.prefix + u".Name"_s, Stage::Fonts, font.Name(), f.name,
                 [&font](const QVariant &v) { font.setName(automation::toText(v)); }});
    // Value and default pass through the same fontSizeValue conversion, so an unchanged size
    // compares equal to its default when written.
    keys.append({f.prefix + u".Size"_s, Stage::Fonts, automation::fontSizeValue(font.Size()),
                 automation::fontSizeValue(f.size), [&font, f](const QVariant &v) {
                     // The FontKeys are captured by copy: the array they come from is local to
                     // bagKeys and is gone when the key is read. A size of 0, a negative one or
                     // one above maxFontPoints falls back to f.size.
                     const double points = automation::fontSizeOf(v);
                     font.setSize(points > 0 && points <= bounds::maxFontPoints ? points : f.size);
                 }});
    flag(u".Bold"_s, font.Bold(), &gdi::StdFont::setBold);
    flag(u".Italic"_s, font.Italic(), &gdi::StdFont::setItalic);
    flag(u".Strikethrough"_s, font.Strikethrough(), &gdi::StdFont::setStrikethrough);
    flag(u".Underline"_s, font.Underline(), &gdi::StdFont::setUnderline);
}

} // namespace

// The keys in write order, each with its reading.
static QList<BagKey> bagKeys(QGrid2 &grid, GridPage &g, gdi::StdFont *fonts[5])
{
    // A count is read through its setter and not stored in the field, so the setter's own work and
    // checks take place. The captured member pointer is called on the grid.
    const auto count = [&grid](const QString &name, vb::Long value, vb::Long defaultValue,
                               void (QGrid2::*set)(vb::Long)) {
        return BagKey{name, Stage::Counts, value, defaultValue,
                      [&grid, set](const QVariant &v) { (grid.*set)(automation::toLong(v)); }};
    };
    // The order here is the order of writing; UserControl_ReadProperties rearranges it by stage. A
    // new key needs the right stage as well as a place in the list.
    QList<BagKey> keys{
        {u"ZoomFactor"_s, Stage::StoredPage, g.m_zoomFactor, vb::Single(1),
         [&g](const QVariant &v) {
             // The layout divides by the zoom: one that is not above 0 keeps the old one.
             const vb::Single zoom = automation::toSingle(v);
             // NaN is not above 0 either, so it also keeps the old zoom. The upper limit is left
             // to UserControl_ReadProperties, which applies it once the page sides are known.
             if (zoom > 0)
                 g.m_zoomFactor = zoom;
         }},
        pageSide(u"PageWidth"_s, g.m_pageWidth, 11907),
        pageSide(u"PageHeight"_s, g.m_pageHeight, 16839.9f),
        count(u"Rows"_s, g.m_rows, 2, &QGrid2::setRows),
        count(u"Cols"_s, g.m_cols, 2, &QGrid2::setCols),
        count(u"FixedRows"_s, g.m_fixedRows, 0, &QGrid2::setFixedRows),
        count(u"FixedCols"_s, g.m_fixedCols, 0, &QGrid2::setFixedCols),
        count(u"SubRows"_s, g.m_subRows, 1, &QGrid2::setSubRows),
        count(u"SubCols"_s, g.m_subCols, 2, &QGrid2::setSubCols),
        count(u"FootRows"_s, g.m_footRows, 1, &QGrid2::setFootRows),
        count(u"FootCols"_s, g.m_footCols, 2, &QGrid2::setFootCols),
        height(u"SubRowHeight"_s, g.m_subRowHeight, 340.2f),
        height(u"FootRowHeight"_s, g.m_footRowHeight, 453.6f),
        margin(u"OffsetL"_s, g.m_offsetL, 1134),
        margin(u"OffsetT"_s, g.m_offsetT, 2268),
        margin(u"OffsetR"_s, g.m_offsetR, 1134),
        margin(u"OffsetB"_s, g.m_offsetB, 1134),
        penWidth(u"InsideLineWidth"_s, g.m_insideLineWidth, 1),
        penWidth(u"BorderLineWidth"_s, g.m_borderLineWidth, 3),
        {u"Title"_s, Stage::StoredLines, g.m_title, QString(),
         [&g](const QVariant &v) { g.m_title = automation::toText(v); }},
        {u"HighWayTitle"_s, Stage::StoredLines, g.m_highWayTitle, QString(),
         [&g](const QVariant &v) { g.m_highWayTitle = automation::toText(v); }},
        height(u"TitleHeight"_s, g.m_titleHeight, 567),
        height(u"HighWayHeight"_s, g.m_highWayHeight, 340.2f),
    };
    // The indexes tie this table to the arrays built in both property members: title, sub-title,
    // highway, main and foot font. A change of order in one place must be made in all three.
    const FontKeys fontKeys[] = {
        {u"TitleFont"_s, fonts[0], u"黑体"_s, 20}, {u"SubTitleFont"_s, fonts[1], u"宋体"_s, 12},
        {u"HighWayFont"_s, fonts[2], u"黑体"_s, 16}, {u"Font"_s, fonts[3], u"宋体"_s, 12},
        {u"FootFont"_s, fonts[4], u"宋体"_s, 12},
    };
    for (const FontKeys &f : fontKeys)
        appendFont(keys, f);
    keys << colour(u"TitleColor"_s, g.m_titleColor, 0) << colour(u"SubTitleColor"_s, g.m_subTitleColor, 0)
         << colour(u"FootColor"_s, g.m_footColor, 0) << colour(u"GridColor"_s, g.m_gridColor, 0)
         << colour(u"BackColor"_s, g.m_backColor, vb::rgb(255, 255, 255))
         << colour(u"BackColorBk"_s, g.m_backColorBk, vb::rgb(102, 102, 102))
         << colour(u"SubShadeColor"_s, g.m_subShadeColor, vb::rgb(204, 204, 204))
         << colour(u"FootShadeColor"_s, g.m_footShadeColor, vb::rgb(204, 204, 204))
         << colour(u"BorderColor"_s, g.m_borderColor, 0) << colour(u"ShadeColor"_s, g.m_shadeColor, 0);
    return keys;
}

// Writes the current values in list order. A failure is shown and not passed on, and the keys
// written before it stay in the bag.
void QGrid2::UserControl_WriteProperties(automation::PropertyBag &PropBag)
{
    try {
        gdi::StdFont *fonts[5] = {mTitleFont, mSubTitleFont, mHighWayFont, mFont, mFootFont};
        // The grid is passed twice because it is also the page: once for the count setters, once
        // for the stored fields.
        for (const BagKey &key : bagKeys(*this, *this, fonts))
            PropBag.WriteProperty(key.name, key.value, key.defaultValue);
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_WriteProperties"_s, error);
    }
}

void QGrid2::UserControl_ReadProperties(const automation::PropertyBag &PropBag)
{
    try {
        gdi::StdFont *fonts[5] = {mTitleFont, mSubTitleFont, mHighWayFont, mFont, mFootFont};
        QList<BagKey> keys = bagKeys(*this, *this, fonts);
        // The sort must be stable, so that keys of one stage keep their listed order: Rows is
        // still read before Cols and FixedRows. InsideLineWidth, listed after the counts, moves
        // ahead of them with the page sides.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const BagKey &a, const BagKey &b) { return a.stage < b.stage; });
        // The default goes along with the name for a key the bag does not hold, since keys equal
        // to their default are not written.
        for (const BagKey &key : keys)
            key.read(PropBag.ReadProperty(key.name, key.defaultValue));
        // A zoom larger than the page allows is taken as the largest its setter takes.
        if (!bounds::zoomFits(m_zoomFactor, m_pageWidth, m_pageHeight))
            m_zoomFactor = vb::Single(bounds::largestZoom(m_pageWidth, m_pageHeight));
    } catch (const std::exception &error) {
        ui::showControlError(u"UserControl_ReadProperties"_s, error);
        // After a failure the properties read so far stay as they are, and painting is neither
        // switched on nor started here.
        return;
    }
    // Painting is switched on before the paint call, so the grid is drawn once with the complete
    // set of properties.
    PaintMe = true;
    UserControl_Paint();
}

} // namespace lattix
