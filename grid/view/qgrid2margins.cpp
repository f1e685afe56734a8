// Where the main body sits on the page and how large its rows and columns are: the four margins, the row
// heights and column widths, the band row heights and column widths, and the current main-body cell.
#include "grid/model/objectref.h"
#include "grid/model/pagebounds.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Single marginFloorTwips = 567; // 10 mm

// True when the value may be stored: not above the bound (single precision) and a number at all.
bool withinBound(vb::Single value, vb::Single bound, const QString &refusal)
{
    if (std::isnan(value) || value > bound) {
        ui::messageBox(refusal, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
        return false;
    }
    return true;
}

} // namespace

void QGrid2::setOffsetL(vb::Single value)
{
    try {
        const vb::Single bound = m_pageWidth - m_offsetR;
        if (!withinBound(value, bound, u"该数值不能大于页面宽度与右边距的差值！"_s))
            return;
        m_offsetL = value < marginFloorTwips ? marginFloorTwips : value;
        Q_EMIT propertyChanged(u"OffsetL"_s);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let OffsetL"_s, error);
    }
}

void QGrid2::setOffsetT(vb::Single value)
{
    try {
        const vb::Single bound = m_pageHeight - m_offsetB;
        if (!withinBound(value, bound, u"该数值不能大于页面高度与底边距的差值！"_s))
            return;
        m_offsetT = value < marginFloorTwips ? marginFloorTwips : value;
        Q_EMIT propertyChanged(u"OffsetT"_s);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let OffsetT"_s, error);
    }
}

void QGrid2::setOffsetR(vb::Single value)
{
    try {
        const vb::Single bound = m_pageWidth - m_offsetL;
        if (!withinBound(value, bound, u"该数值不能大于页面宽度与左边距的差值！"_s))
            return;
        m_offsetR = value;
        Q_EMIT propertyChanged(u"OffsetR"_s);
        LayoutDirty = true;
    } catch (const std::exception &error) {
        ui::showControlError(u"Let OffsetR"_s, error);
    }
}

void QGrid2::setOffsetB(vb::Single value)
{
    try {
        const vb::Single bound = m_pageHeight - m_offsetT;
        if (!withinBound(value, bound, u"该数值不能大于页面高度与顶边距的差值！"_s))
            return;
        m_offsetB = value;
        Q_EMIT propertyChanged(u"OffsetB"_s);
        LayoutDirty = true;
    } catch (const std::exception &error) {
        ui::showControlError(u"Let OffsetB"_s, error);
    }
}

vb::Single QGrid2::RowHeight(vb::Long Row) const { return object(object(RowList).Item(Row)).Height; }

vb::Single QGrid2::ColWidth(vb::Long Col) const { return object(object(ColList).Item(Col)).Width; }

void QGrid2::setRowHeight(vb::Long Row, vb::Single value)
{
    try {
        if (Row > m_rows) {
            ui::messageBox(u"无效属性值，行数超限！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"错误"_s);
            return;
        }
        if (!(value >= 0)) { // a negative height or no number; 0 stays allowed
            ui::messageBox(u"行高不能小于0！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
            return;
        }
        if (double(value) > bounds::maxRowHeightTwips) { // a row no higher than a page
            ui::messageBox(u"行高太大，要求不大于 34020 缇(600毫米)！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                           u"无效属性值"_s);
            return;
        }
        object(object(RowList).Item(Row)).Height = value;
        Q_EMIT propertyChanged(u"RowHeight"_s);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let RowHeight"_s, error);
    }
}

void QGrid2::setColWidth(vb::Long Col, vb::Single value)
{
    try {
        if (Col > m_cols) {
            ui::messageBox(u"无效属性值，列数超限！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"错误"_s);
            return;
        }
        if (!(value >= 0)) {
            ui::messageBox(u"列宽不能小于0！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
            return;
        }
        if (double(value) > bounds::maxColWidthTwips) { // a column no wider than a page
            ui::messageBox(u"列宽太大，要求不大于 34020 缇(600毫米)！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                           u"无效属性值"_s);
            return;
        }
        object(object(ColList).Item(Col)).Width = value;
        Q_EMIT propertyChanged(u"ColWidth"_s);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let ColWidth"_s, error);
    }
}

void QGrid2::setCurrentRow(vb::Long value)
{
    m_currentRow = value;
    Q_EMIT propertyChanged(u"CurrentRow"_s);
}

void QGrid2::setCurrentCol(vb::Long value)
{
    m_currentCol = value;
    Q_EMIT propertyChanged(u"CurrentCol"_s);
}

void QGrid2::setSubRowHeight(vb::Single value)
{
    m_subRowHeight = value;
    Q_EMIT propertyChanged(u"SubRowHeight"_s);
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::setFootRowHeight(vb::Single value)
{
    m_footRowHeight = value;
    Q_EMIT propertyChanged(u"FootRowHeight"_s);
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::setSubColWidth(vb::Single value)
{
    m_subColWidth = value;
    Q_EMIT propertyChanged(u"SubColWidth"_s);
    LayoutDirty = true;
}

void QGrid2::setFootColWidth(vb::Single value)
{
    m_footColWidth = value;
    Q_EMIT propertyChanged(u"FootColWidth"_s);
    LayoutDirty = true;
}

} // namespace lattix
