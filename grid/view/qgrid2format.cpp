// The look of the page: the five fonts and how a font change reaches the cells, the text and line colours,
// the pen widths, the sheet and desk colours, the band shading, the title and highway lines.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include "platform/gdi/types.h"
#include "platform/ui/service.h"

#include <QListWidget>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Long defaultShade = vb::rgb(204, 204, 204);

} // namespace

// ---- Fonts ----

gdi::StdFont *QGrid2::makeFont() { return new gdi::StdFont(this); }

namespace {

gdi::Font fontValue(const gdi::StdFont &font)
{
    return {font.Name(), font.Size(), font.Bold(), font.Italic(), font.Underline(), font.Strikethrough()};
}

} // namespace

void QGrid2::replacePage(GridPage page)
{
    std::swap(static_cast<GridPage &>(*this), page);
    CutMode = false; // a cut source lay on the page that went
    takePageFonts();
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::editPage(const std::function<void(GridPage &)> &edit)
{
    edit(*this);
    takePageFonts();
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::takePageFonts()
{
    for (const auto &[object, value] : {std::pair{mFont, &GridPage::m_bodyFont}, {mTitleFont, &GridPage::m_titleFont},
                                        {mSubTitleFont, &GridPage::m_subTitleFont},
                                        {mHighWayFont, &GridPage::m_highWayFont}, {mFootFont, &GridPage::m_footFont}}) {
        const gdi::Font font = this->*value;
        {
            const QSignalBlocker quiet(object); // the cells of the page keep their own fonts
            object->setName(font.name);
            object->setSize(font.size);
            object->setBold(font.bold);
            object->setItalic(font.italic);
            object->setUnderline(font.underline);
            object->setStrikethrough(font.strikethrough);
        }
        this->*value = fontValue(*object);
    }
}

void QGrid2::mirrorFont(gdi::StdFont &font, gdi::Font GridPage::*value)
{
    this->*value = fontValue(font);
    connect(&font, &gdi::StdFont::FontChanged, this, [this, &font, value] { this->*value = fontValue(font); });
}

void QGrid2::copyFont(gdi::StdFont &target, const gdi::StdFont &source)
{
    // Each attribute put runs the owner's font change rule at once.
    target.setBold(source.Bold());
    target.setItalic(source.Italic());
    target.setName(source.Name());
    target.setSize(source.Size());
    target.setStrikethrough(source.Strikethrough());
    target.setUnderline(source.Underline());
}

static gdi::StdFont &fontObject(gdi::StdFont *font)
{
    if (!font)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    return *font;
}

void QGrid2::setFont(gdi::StdFont *value)
{
    copyFont(*mFont, fontObject(value));
    Q_EMIT propertyChanged(u"Font"_s);
}

void QGrid2::setTitleFont(gdi::StdFont *value)
{
    copyFont(*mTitleFont, fontObject(value));
    Q_EMIT propertyChanged(u"TitleFont"_s);
}

void QGrid2::setSubTitleFont(gdi::StdFont *value)
{
    copyFont(*mSubTitleFont, fontObject(value));
    Q_EMIT propertyChanged(u"SubTitleFont"_s);
}

void QGrid2::setHighWayFont(gdi::StdFont *value)
{
    copyFont(*mHighWayFont, fontObject(value));
    Q_EMIT propertyChanged(u"HighWayFont"_s);
}

void QGrid2::setFootFont(gdi::StdFont *value)
{
    copyFont(*mFootFont, fontObject(value));
    Q_EMIT propertyChanged(u"FootFont"_s);
}

void QGrid2::applyFont(lattix::CellBase &item, const gdi::StdFont &font)
{
    CellFormat format = item.format();
    format.FontName = font.Name();
    format.FontSize = vb::Single(font.Size());
    format.FontBold = font.Bold();
    format.FontItalic = font.Italic();
    format.FontUnderline = font.Underline();
    format.FontStrikethru = font.Strikethrough();
    item.setFormat(format);
}

// A region font reaches the region's items only while PaintMe is True; a font change made while it is
// False stays with the font object. A failure on the way is reported under the handler's name and skips the
// repaint.
void QGrid2::spreadFont(const QString &handler, const gdi::StdFont &font,
                        const std::shared_ptr<lattix::Cells> &cells,
                        const std::shared_ptr<lattix::MergedRanges> *ranges)
{
    if (!PaintMe)
        return;
    try {
        for (const auto &cell : object(cells))
            applyFont(*cell, font);
        if (ranges) {
            for (const auto &range : object(*ranges))
                applyFont(*range, font);
        }
    } catch (const std::exception &error) {
        ui::showControlError(handler, error);
        return;
    }
    UserControl_Paint();
}

// The body font reaches every cell and every merged range of the body.
void QGrid2::mFont_FontChanged(const QString &)
{
    spreadFont(u"mFont_FontChanged"_s, *mFont, Cells, &MergedRanges);
}

// The band fonts reach the band's cells; the band's merged ranges keep their own fonts.
void QGrid2::mSubTitleFont_FontChanged(const QString &)
{
    spreadFont(u"mSubTitleFont_FontChanged"_s, *mSubTitleFont, SubCells);
}

void QGrid2::mFootFont_FontChanged(const QString &)
{
    spreadFont(u"mFootFont_FontChanged"_s, *mFootFont, FootCells);
}

void QGrid2::mTitleFont_FontChanged(const QString &) { repaintIfPainting(); }

void QGrid2::mHighWayFont_FontChanged(const QString &) { repaintIfPainting(); }

// ---- Lines, colours and texts ----

void QGrid2::setBorderLineWidth(vb::Long value)
{
    m_borderLineWidth = value;
    Q_EMIT propertyChanged(u"BorderLineWidth"_s);
    repaintIfPainting();
}

void QGrid2::setInsideLineWidth(vb::Long value)
{
    m_insideLineWidth = value;
    Q_EMIT propertyChanged(u"InsideLineWidth"_s);
    repaintIfPainting();
}

void QGrid2::setGridColor(vb::Long value)
{
    m_gridColor = value;
    Q_EMIT propertyChanged(u"GridColor"_s);
    repaintIfPainting();
}

// Black cannot be a shading colour: 0 becomes the default grey.
void QGrid2::setSubShadeColor(vb::Long value)
{
    m_subShadeColor = value == 0 ? defaultShade : value;
    Q_EMIT propertyChanged(u"SubShadeColor"_s);
    repaintIfPainting();
}

void QGrid2::setFootShadeColor(vb::Long value)
{
    m_footShadeColor = value == 0 ? defaultShade : value;
    Q_EMIT propertyChanged(u"FootShadeColor"_s);
    repaintIfPainting();
}

void QGrid2::setBackColor(vb::Long value)
{
    m_backColor = value;
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, gdi::toQColor(value));
        list->setPalette(palette);
    }
    Q_EMIT propertyChanged(u"BackColor"_s);
    repaintIfPainting();
}

void QGrid2::setBackColorBk(vb::Long value)
{
    m_backColorBk = value;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gdi::toQColor(value));
    setPalette(palette);
    setAutoFillBackground(true);
    Q_EMIT propertyChanged(u"BackColorBk"_s);
    repaintIfPainting();
}

// The sheet's shadow and border colours are handed to the page surface at the next paint.
void QGrid2::setShadeColor(vb::Long value)
{
    m_shadeColor = value;
    Q_EMIT propertyChanged(u"ShadeColor"_s);
}

void QGrid2::setBorderColor(vb::Long value)
{
    m_borderColor = value;
    Q_EMIT propertyChanged(u"BorderColor"_s);
}

void QGrid2::setTitleColor(vb::Long value)
{
    m_titleColor = value;
    Q_EMIT propertyChanged(u"TitleColor"_s);
    repaintIfPainting();
}

void QGrid2::setHighWayColor(vb::Long value)
{
    m_highWayColor = value;
    Q_EMIT propertyChanged(u"HighWayColor"_s);
    repaintIfPainting();
}

void QGrid2::setSubTitleColor(vb::Long value)
{
    m_subTitleColor = value;
    Q_EMIT propertyChanged(u"SubTitleColor"_s);
    repaintIfPainting();
}

void QGrid2::setFootColor(vb::Long value)
{
    m_footColor = value;
    Q_EMIT propertyChanged(u"FootColor"_s);
    repaintIfPainting();
}

void QGrid2::setTitle(const QString &value)
{
    m_title = value;
    Q_EMIT propertyChanged(u"Title"_s);
    repaintIfPainting();
}

void QGrid2::setHighWayTitle(const QString &value)
{
    m_highWayTitle = value;
    Q_EMIT propertyChanged(u"HighWayTitle"_s);
    repaintIfPainting();
}

// The painter reads the line heights at every paint; the region layout does not depend on them.
void QGrid2::setTitleHeight(vb::Single value)
{
    m_titleHeight = value;
    Q_EMIT propertyChanged(u"TitleHeight"_s);
    repaintIfPainting();
}

void QGrid2::setHighWayHeight(vb::Single value)
{
    m_highWayHeight = value;
    Q_EMIT propertyChanged(u"HighWayHeight"_s);
    repaintIfPainting();
}

// ---- Ordering corners ----

void QGrid2::MinOf(vb::Long a, vb::Long b, vb::Long &result) { result = a <= b ? a : b; }

void QGrid2::MaxOf(vb::Long a, vb::Long b, vb::Long &result) { result = a >= b ? a : b; }

} // namespace lattix
