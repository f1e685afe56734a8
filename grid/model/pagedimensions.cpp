/*
 * Checks a new margin, row height or column width against the page and stores it only if it
 * passes. A refusal comes back as text and caption for the caller to show, and an empty result
 * means the value was stored. The four margin setters share setMargin, each bounded by the page
 * side less the opposite margin; the two size setters share setLineSize.
 */
#include "grid/model/pagedimensions.h"

#include "grid/model/gridpage.h"
#include "grid/model/objectref.h"
#include "grid/model/pagebounds.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Single marginFloorTwips = 567; // 10 mm

// A refusal when the value may not be stored: above the bound (single precision) or no number at all.
Refused beyondBound(vb::Single value, vb::Single bound, const QString &refusal)
{
    // NaN compares false with everything, so value > bound alone would let it through.
    if (std::isnan(value) || value > bound)
        return ValueRefusal{refusal, u"无效属性值"_s};
    return std::nullopt;
}

Refused setMargin(vb::Single &margin, vb::Single value, vb::Single bound, const QString &refusal, bool floored)
{
    if (Refused refused = beyondBound(value, bound, refusal))
        return refused;
    // With floored set, 300 becomes 567 while 600 stays 600. Without it the value is stored as
    // given.
    margin = floored && value < marginFloorTwips ? marginFloorTwips : value;
    return std::nullopt;
}

// A row height or column width: on a line the body has, not negative (0 stays allowed) and no larger than
// a page; stored in the line's field.
struct LineWords
{
    QString beyondCount, negative, tooLarge;
};

// The pointer to member selects the field to set, so one body serves both Row::Height and
// Col::Width.
template <typename Lines, typename Line>
Refused setLineSize(const std::shared_ptr<Lines> &lines, vb::Single Line::*size, vb::Long line, vb::Long count,
                    vb::Single value, double bound, const LineWords &words)
{
    if (line > count)
        return ValueRefusal{words.beyondCount, u"错误"_s};
    // Written as a negated comparison so that NaN is refused together with negative values; value
    // < 0 would let NaN pass.
    if (!(value >= 0))
        return ValueRefusal{words.negative, u"无效属性值"_s};
    if (double(value) > bound)
        return ValueRefusal{words.tooLarge, u"无效属性值"_s};
    // The count test stops only numbers above the count. A line of 0 or less, or one absent from
    // the list, is caught here, where object() raises error 91 before anything is stored.
    object(object(lines).Item(line)).*size = value;
    return std::nullopt;
}

} // namespace

Refused setOffsetL(GridPage &page, vb::Single value)
{
    // The limit depends on the opposite margin as it stands now: on a page 11907 wide with a right
    // margin of 567, the left margin may be up to 11340.
    return setMargin(page.m_offsetL, value, page.m_pageWidth - page.m_offsetR,
                     u"该数值不能大于页面宽度与右边距的差值！"_s, true);
}

Refused setOffsetT(GridPage &page, vb::Single value)
{
    return setMargin(page.m_offsetT, value, page.m_pageHeight - page.m_offsetB,
                     u"该数值不能大于页面高度与底边距的差值！"_s, true);
}

Refused setOffsetR(GridPage &page, vb::Single value)
{
    return setMargin(page.m_offsetR, value, page.m_pageWidth - page.m_offsetL,
                     u"该数值不能大于页面宽度与左边距的差值！"_s, false);
}

Refused setOffsetB(GridPage &page, vb::Single value)
{
    return setMargin(page.m_offsetB, value, page.m_pageHeight - page.m_offsetT,
                     u"该数值不能大于页面高度与顶边距的差值！"_s, false);
}

Refused setRowHeight(GridPage &page, vb::Long row, vb::Single value)
{
    return setLineSize(page.RowList, &Row::Height, row, page.m_rows, value, bounds::maxRowHeightTwips,
                       {u"无效属性值，行数超限！"_s, u"行高不能小于0！"_s, u"行高太大，要求不大于 34020 缇(600毫米)！"_s});
}

Refused setColWidth(GridPage &page, vb::Long col, vb::Single value)
{
    return setLineSize(page.ColList, &Col::Width, col, page.m_cols, value, bounds::maxColWidthTwips,
                       {u"无效属性值，列数超限！"_s, u"列宽不能小于0！"_s, u"列宽太大，要求不大于 34020 缇(600毫米)！"_s});
}

} // namespace lattix
