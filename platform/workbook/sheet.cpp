/*
 * Guards the way into a worksheet: a public call of Sheet checks its rows, columns, colours and
 * measures, then hands them unchanged to the matching protected write function, which a subclass
 * supplies. The checks run before the write and end in one throwing helper, so a call refused here
 * never reaches the subclass. Nothing is remembered between calls, and these checks ask for no
 * particular order of calls.
 */
#include "platform/workbook/sheet.h"

#include "platform/vb/error.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace workbook {
namespace {

[[noreturn]] void refuse(const QString &description)
{
    throw vb::RuntimeError(refusedErrorNumber, description, u"workbook"_s);
}

void checkRow(int row)
{
    if (row < 1 || row > maxRows)
        refuse(u"行号 %1 超出工作表的范围（1 到 %2）"_s.arg(row).arg(maxRows));
}

void checkColumn(int column)
{
    if (column < 1 || column > maxColumns)
        refuse(u"列号 %1 超出工作表的范围（1 到 %2）"_s.arg(column).arg(maxColumns));
}

void checkRange(const CellRange &range)
{
    checkRow(range.firstRow);
    checkRow(range.lastRow);
    checkColumn(range.firstColumn);
    checkColumn(range.lastColumn);
}

void checkColor(gdi::Color color)
{
    if (color < 0 || color > 0xFFFFFF)
        refuse(u"颜色值 %1 不是 RGB 颜色"_s.arg(color));
}

void checkWithin(double value, double low, double high, const QString &what)
{
    // NaN compares false with both limits and would slip past them, so finiteness is tested as
    // well. The limits themselves are accepted: a row height of 0 or 409 passes, 409.5 is refused.
    if (!std::isfinite(value) || value < low || value > high)
        refuse(u"%1 %2 超出范围（%3 到 %4）"_s.arg(what).arg(value).arg(low).arg(high));
}

} // namespace

bool CellRange::contains(int row, int column) const
{
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
}

bool CellRange::intersects(const CellRange &other) const
{
    // The row spans and the column spans must both overlap, and one shared cell is enough:
    // R1C1:R2C2 meets R2C2:R3C3 but not R1C3:R2C4. The test relies on first not exceeding last in
    // both blocks.
    return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn
        && other.firstColumn <= lastColumn;
}

CellRange block(int row1, int column1, int row2, int column2)
{
    // Rows and columns are ordered separately, so block(5, 3, 2, 7) gives R2C3:R5C7. Bounds are
    // not looked at here but when a Sheet call receives the range.
    if (row1 > row2)
        std::swap(row1, row2);
    if (column1 > column2)
        std::swap(column1, column2);
    return {row1, column1, row2, column2};
}

void Sheet::setText(int row, int column, const QString &text)
{
    checkRow(row);
    checkColumn(column);
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > maxTextLength)
        refuse(u"单元格文本有 %1 个字符，超过工作表的上限 %2"_s.arg(text.size()).arg(maxTextLength));
    writeText(row, column, text);
}

void Sheet::merge(const CellRange &range)
{
    checkRange(range);
    writeMerge(range);
}

void Sheet::setFont(const CellRange &range, const gdi::Font &font, gdi::Color color)
{
    checkRange(range);
    checkColor(color);
    checkWithin(font.size, minFontSize, maxFontSize, u"字号"_s);
    if (font.name.trimmed().isEmpty())
        refuse(u"字体名称为空"_s);
    writeFont(range, font, color);
}

void Sheet::setHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment)
{
    checkRange(range);
    writeHorizontalAlignment(range, alignment);
}

void Sheet::setVerticalAlignment(const CellRange &range, VerticalAlignment alignment)
{
    checkRange(range);
    writeVerticalAlignment(range, alignment);
}

void Sheet::setFill(const CellRange &range, gdi::Color color)
{
    checkRange(range);
    checkColor(color);
    writeFill(range, color);
}

void Sheet::setBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color)
{
    checkRange(range);
    checkColor(color);
    writeBorder(range, edge, weight, color);
}

void Sheet::clearBorder(const CellRange &range, BorderEdge edge)
{
    checkRange(range);
    writeNoBorder(range, edge);
}

void Sheet::setRowHeight(int row, double points)
{
    checkRow(row);
    checkWithin(points, 0, maxRowHeightPoints, u"行高"_s);
    writeRowHeight(row, points);
}

void Sheet::setColumnWidth(int column, double width)
{
    checkColumn(column);
    checkWithin(width, 0, maxColumnWidth, u"列宽"_s);
    writeColumnWidth(column, width);
}

} // namespace workbook
