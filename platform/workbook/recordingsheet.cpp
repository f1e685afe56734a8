/*
 * Records each write to a sheet as one line of text appended to m_calls, so the list shows what
 * was written and in which order. A line starts with the kind of write, then the cell, range, row
 * or column, then the values. The helpers at the top fix the spelling of cells, ranges, colours
 * and edges, so equal arguments give equal text.
 */
#include "platform/workbook/recordingsheet.h"

using namespace Qt::StringLiterals;

namespace workbook {
namespace {

QString cellName(int row, int column) { return u"R%1C%2"_s.arg(row).arg(column); }

QString rangeName(const CellRange &range)
{
    // Both corners are written even for a single cell: R3C2:R3C2.
    return cellName(range.firstRow, range.firstColumn) + u':' + cellName(range.lastRow, range.lastColumn);
}

QString colorName(gdi::Color color)
{
    // Red sits in the low byte, so 0x0000FF gives rgb(255,0,0). Bits above the third byte are
    // ignored.
    return u"rgb(%1,%2,%3)"_s.arg(color & 0xFF).arg((color >> 8) & 0xFF).arg((color >> 16) & 0xFF);
}

QString edgeName(BorderEdge edge)
{
    switch (edge) {
    case BorderEdge::DiagonalDown: return u"diagonal-down"_s;
    case BorderEdge::DiagonalUp: return u"diagonal-up"_s;
    case BorderEdge::Left: return u"left"_s;
    case BorderEdge::Top: return u"top"_s;
    case BorderEdge::Bottom: return u"bottom"_s;
    case BorderEdge::Right: return u"right"_s;
    case BorderEdge::InsideVertical: return u"inside-vertical"_s;
    case BorderEdge::InsideHorizontal: return u"inside-horizontal"_s;
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

} // namespace

void RecordingSheet::writeText(int row, int column, const QString &text)
{
    // Passing both arguments in one call matters: they are filled in together, so a cell text that
    // itself contains %1 is recorded unchanged. Chained calls would replace it.
    m_calls.append(u"text %1 \"%2\""_s.arg(cellName(row, column), text));
}

void RecordingSheet::writeMerge(const CellRange &range) { m_calls.append(u"merge "_s + rangeName(range)); }

void RecordingSheet::writeFont(const CellRange &range, const gdi::Font &font, gdi::Color color)
{
    QString line = u"font %1 %2 %3"_s.arg(rangeName(range), font.name, QString::number(font.size));
    const std::pair<bool, QString> styles[] = {
        {font.bold, u"bold"_s},
        {font.italic, u"italic"_s},
        {font.underline, u"underline"_s},
        {font.strikethrough, u"strikethrough"_s},
    };
    // Only styles that are on appear, in this fixed order, with the colour last: a size 10 font
    // ends in "10 bold underline rgb(0,0,0)".
    for (const auto &[on, name] : styles) {
        if (on)
            line += u' ' + name;
    }
    m_calls.append(line + u' ' + colorName(color));
}

void RecordingSheet::writeHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment)
{
    static const QString names[] = {u"left"_s, u"center"_s, u"right"_s};
    // The enumerator's number is the index, so it must lie between 0 and 2 and the names must
    // follow the enum's order.
    m_calls.append(u"halign %1 %2"_s.arg(rangeName(range), names[int(alignment)]));
}

void RecordingSheet::writeVerticalAlignment(const CellRange &range, VerticalAlignment alignment)
{
    static const QString names[] = {u"top"_s, u"center"_s, u"bottom"_s};
    m_calls.append(u"valign %1 %2"_s.arg(rangeName(range), names[int(alignment)]));
}

void RecordingSheet::writeFill(const CellRange &range, gdi::Color color)
{
    m_calls.append(u"fill %1 %2"_s.arg(rangeName(range), colorName(color)));
}

void RecordingSheet::writeBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color)
{
    // Any weight other than hairline is recorded as thin.
    const QString weightName = weight == BorderWeight::Hairline ? u"hairline"_s : u"thin"_s;
    m_calls.append(u"border %1 %2 %3 %4"_s.arg(rangeName(range), edgeName(edge), weightName, colorName(color)));
}

void RecordingSheet::writeNoBorder(const CellRange &range, BorderEdge edge)
{
    m_calls.append(u"border %1 %2 none"_s.arg(rangeName(range), edgeName(edge)));
}

void RecordingSheet::writeRowHeight(int row, double points)
{
    // QString::number keeps up to six significant digits and no trailing zeros: 15.0 becomes 15
    // and 12.75 stays 12.75.
    m_calls.append(u"row-height %1 %2"_s.arg(row).arg(QString::number(points)));
}

void RecordingSheet::writeColumnWidth(int column, double width)
{
    m_calls.append(u"column-width %1 %2"_s.arg(column).arg(QString::number(width)));
}

} // namespace workbook
