#pragma once

#include "platform/workbook/sheet.h"

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace workbook {

struct BorderLine
{
    BorderWeight weight = BorderWeight::Thin;
    gdi::Color color = 0;
    bool operator==(const BorderLine &) const = default;
};

// The sides a cell keeps a line for; a diagonal is kept per direction.
enum class CellSide { Left, Top, Bottom, Right, DiagonalDown, DiagonalUp };
constexpr int cellSideCount = 6;

// What one cell shows besides its text; an unset part is the workbook's default.
struct CellFormat
{
    std::optional<gdi::Font> font;
    gdi::Color fontColor = 0;
    std::optional<HorizontalAlignment> horizontal;
    std::optional<VerticalAlignment> vertical;
    std::optional<gdi::Color> fill;
    std::array<std::optional<BorderLine>, cellSideCount> borders;

    bool isDefault() const { return *this == CellFormat{}; }
    bool operator==(const CellFormat &) const = default;
};

struct SheetCell
{
    QString text;
    CellFormat format;
};

// A sheet kept whole in memory, cell by cell, as the spreadsheet program keeps it: a block's format goes to each
// of its cells, a border edge to the cells along it. Writers of files read it back through the accessors.
class SheetState : public Sheet
{
public:
    // The most cells one call may format: the sheet is kept cell by cell, so a block over the whole sheet is
    // refused (run-time error 1004) rather than exhausting memory.
    static constexpr qint64 maxFormattedCells = 4'000'000;

    using CellKey = std::pair<int, int>; // row, column

    const std::map<CellKey, SheetCell> &cells() const { return m_cells; }
    // The cell as it stands; an untouched cell is empty with the default format.
    SheetCell cellAt(int row, int column) const;
    const std::vector<CellRange> &merges() const { return m_merges; }
    const std::map<int, double> &rowHeights() const { return m_rowHeights; }
    const std::map<int, double> &columnWidths() const { return m_columnWidths; }

protected:
    void writeText(int row, int column, const QString &text) override;
    void writeMerge(const CellRange &range) override;
    void writeFont(const CellRange &range, const gdi::Font &font, gdi::Color color) override;
    void writeHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment) override;
    void writeVerticalAlignment(const CellRange &range, VerticalAlignment alignment) override;
    void writeFill(const CellRange &range, gdi::Color color) override;
    void writeBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color) override;
    void writeNoBorder(const CellRange &range, BorderEdge edge) override;
    void writeRowHeight(int row, double points) override;
    void writeColumnWidth(int column, double width) override;

private:
    template<typename Change>
    void forEachCell(const CellRange &range, Change change);
    void setEdge(const CellRange &range, BorderEdge edge, const std::optional<BorderLine> &line);

    std::map<CellKey, SheetCell> m_cells;
    std::vector<CellRange> m_merges;
    std::map<int, double> m_rowHeights;
    std::map<int, double> m_columnWidths;
};

} // namespace workbook
