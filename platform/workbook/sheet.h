#pragma once

#include "platform/gdi/types.h"

#include <QString>

// A worksheet as the export lays a page into it: texts into cells, blocks merged and formatted, row heights and
// column widths. Rows and columns count from 1. A call that names a cell outside the sheet or a value the sheet
// cannot hold raises run-time error 1004 and changes nothing, as the spreadsheet program refuses it.
namespace workbook {

constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;
constexpr int maxTextLength = 32767;
constexpr double maxRowHeightPoints = 409;
constexpr double maxColumnWidth = 255;
constexpr double minFontSize = 1;
constexpr double maxFontSize = 409;
// The spreadsheet program's number for a call it refuses ("application-defined or object-defined error").
constexpr int refusedErrorNumber = 1004;

// A rectangle of cells, corners included.
struct CellRange
{
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    bool contains(int row, int column) const;
    bool intersects(const CellRange &other) const;
    bool isSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool operator==(const CellRange &) const = default;
};

// The block spanned by two corner cells given in either order.
CellRange block(int row1, int column1, int row2, int column2);
inline CellRange cell(int row, int column) { return block(row, column, row, column); }

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };
// The lines of a block that a border call sets: the two diagonals of every cell, the four outer edges and the
// lines between the block's cells.
enum class BorderEdge { DiagonalDown, DiagonalUp, Left, Top, Bottom, Right, InsideVertical, InsideHorizontal };
enum class BorderWeight { Hairline, Thin };

class Sheet
{
public:
    virtual ~Sheet() = default;

    // Writes a text into the cell's value; texts stay texts.
    void setText(int row, int column, const QString &text);
    // Merges the block into one cell showing its top-left cell; a merge over earlier merges replaces them.
    void merge(const CellRange &range);
    // Font name, size in points, bold, italic, single underline, strikethrough and colour of every cell.
    void setFont(const CellRange &range, const gdi::Font &font, gdi::Color color);
    void setHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment);
    void setVerticalAlignment(const CellRange &range, VerticalAlignment alignment);
    // A solid fill.
    void setFill(const CellRange &range, gdi::Color color);
    // A continuous line of the given weight and colour, or no line.
    void setBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color);
    void clearBorder(const CellRange &range, BorderEdge edge);
    void setRowHeight(int row, double points);
    // In the spreadsheet's column-width unit: characters of the standard font's digit width.
    void setColumnWidth(int column, double width);

protected:
    virtual void writeText(int row, int column, const QString &text) = 0;
    virtual void writeMerge(const CellRange &range) = 0;
    virtual void writeFont(const CellRange &range, const gdi::Font &font, gdi::Color color) = 0;
    virtual void writeHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment) = 0;
    virtual void writeVerticalAlignment(const CellRange &range, VerticalAlignment alignment) = 0;
    virtual void writeFill(const CellRange &range, gdi::Color color) = 0;
    virtual void writeBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color) = 0;
    virtual void writeNoBorder(const CellRange &range, BorderEdge edge) = 0;
    virtual void writeRowHeight(int row, double points) = 0;
    virtual void writeColumnWidth(int column, double width) = 0;
};

} // namespace workbook
