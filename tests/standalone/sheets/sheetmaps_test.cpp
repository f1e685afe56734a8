// The three sheets' maps as tables of cases: which cells show a record field, which committed cells store one,
// and that every other cell keeps the template's text and stores nothing.
#include "sheetfixture.h"

#include "standalone/cyclora/periodsheet.h"
#include "standalone/indexa/indexsheet.h"
#include "standalone/weightra/weightsheet.h"

#include "grid/model/cell.h"
#include "grid/view/qgrid2.h"
#include "tests/support/bytes.h"

#include <QMap>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace sheetfixture;

namespace {

using Cell = std::pair<int, int>; // row, column of the main region

// The value cells, as the forms have them.
QList<Cell> periodCells()
{
    QList<Cell> cells;
    // Row r belongs to period item r - 1, so row 2 is item 1 and row 11 is item 10, the ten
    // presets of a new table; eight columns make 80 cells.
    for (int row = 2; row <= 11; ++row) {
        for (int col = 1; col <= 8; ++col)
            cells.append({row, col});
    }
    return cells;
}

// Two records share these rows: column 3 stores into ZhaoBiaoXiShu and column 6 into TouBiaoXiShu,
// so eight rows give 16 cells.
QList<Cell> weightCells()
{
    QList<Cell> cells;
    for (int row = 3; row <= 10; ++row)
        cells << Cell{row, 3} << Cell{row, 6};
    return cells;
}

// A single record spread over two shapes: two cells side by side in row 2, then column 5 down to
// row 9, ten cells for its ten texts.
QList<Cell> indexCells()
{
    QList<Cell> cells{{2, 2}, {2, 3}};
    for (int row = 2; row <= 9; ++row)
        cells.append({row, 5});
    return cells;
}

struct Sheet
{
    const standaloneshell::ProgramDescriptor &(*descriptor)();
    QList<Cell> (*cells)();
};

const Sheet sheets[] = {
    {cyclora::descriptor, periodCells},
    {weightra::descriptor, weightCells},
    {indexa::descriptor, indexCells},
};

// The text names its own cell, for example "R11C8", so a value that lands in the wrong field shows
// up elsewhere under a recognisable name.
QString mark(const Cell &cell)
{
    return u"R%1C%2"_s.arg(cell.first).arg(cell.second);
}

// Serialises just the record sections into memory, without frame or header, so two snapshots
// differ exactly when the written sections differ.
QByteArray recordBytes(const standaloneshell::SheetKind &sheet)
{
    return testbytes::written([&](binfile::Stream &s) { sheet.writeSections(s); });
}

// What the grid shows in each main-region cell: a merged range shows its text in its top-left cell, and the
// cells it covers show nothing of their own.
QMap<Cell, QString> shownTexts(const lattix::QGrid2 &grid)
{
    QMap<Cell, QString> texts;
    for (int row = 1; row <= grid.Rows(); ++row) {
        for (int col = 1; col <= grid.Cols(); ++col) {
            // Cells are numbered from 1, row by row: in a grid of 9 columns, row 2 column 3 is
            // item (2 - 1) * 9 + 3 = 12.
            const auto cell = grid.Cells->Item((row - 1) * grid.Cols() + col);
            const auto range = cell->MergedRangeID > 0 ? grid.MergedRanges->Item(cell->MergedRangeID) : nullptr;
            if (!range)
                texts[{row, col}] = cell->Text();
            else
                texts[{row, col}] = range->BeginRow == row && range->BeginCol == col ? range->Text() : u"(covered)"_s;
        }
    }
    return texts;
}

TEST(SheetMaps, EachValueCellStoresItsOwnFieldAndShowsItBackWhileTheTemplateKeepsTheRest)
{
    for (const Sheet &s : sheets) {
        const standaloneshell::ProgramDescriptor &program = s.descriptor();
        SCOPED_TRACE(program.name.toStdString());
        const std::unique_ptr<standaloneshell::SheetKind> sheet = program.newSheet();
        // The snapshot moves on after every store, so each cell must change the bytes left by the
        // cell before it. Two cells sharing one field would still pass here, as their marks
        // differ; the comparison with the shown grid below catches that, because both would then
        // show the later mark.
        QByteArray before = recordBytes(*sheet);
        for (const Cell &cell : s.cells()) {
            sheet->storeCell(cell.first, cell.second, mark(cell));
            const QByteArray after = recordBytes(*sheet);
            EXPECT_NE(after, before) << mark(cell).toStdString() << " stored nothing";
            before = after;
        }

        lattix::QGrid2 grid;
        grid.UserControl_InitProperties();
        QString path = QStringLiteral(QUENDA_BASET_DIR "/") + program.templateFile;
        grid.LoadData(path);
        // Taken before showSheet writes into the same grid; afterwards the template's own texts in
        // the value cells are gone.
        const QMap<Cell, QString> template_ = shownTexts(grid);
        sheet->showSheet(grid);
        const QMap<Cell, QString> shown = shownTexts(grid);
        const QList<Cell> valueCells = s.cells();
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // A value cell must show its own mark and any other cell the template's text. In
            // Weightra, R3C3 expects "R3C3" while R3C2 expects the label loaded from the template.
            const QString expected = valueCells.contains(it.key()) ? mark(it.key()) : template_[it.key()];
            EXPECT_EQ(it.value(), expected) << mark(it.key()).toStdString();
        }
    }
}

TEST(SheetMaps, CellsOutsideTheMapStoreNothing)
{
    // The cells hug the edges of each map: the rows just above and below, the neighbouring
    // columns, and for Cyclora also zero and negative positions. In Indexa, columns 2 and 3 count
    // in row 2 alone, so row 3 is outside there.
    const std::pair<const standaloneshell::ProgramDescriptor &(*)(), QList<Cell>> cases[] = {
        {cyclora::descriptor, {{1, 1}, {1, 4}, {12, 1}, {12, 8}, {2, 9}, {11, 9}, {5, 0}, {0, 3}, {-1, -1}}},
        {weightra::descriptor, {{2, 3}, {2, 6}, {11, 3}, {11, 6}, {3, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 7}, {1, 1}}},
        {indexa::descriptor, {{2, 4}, {2, 1}, {3, 2}, {3, 3}, {9, 2}, {9, 3}, {1, 5}, {10, 5}, {3, 6}}},
    };
    for (const auto &[descriptor, cells] : cases) {
        const std::unique_ptr<standaloneshell::SheetKind> sheet = descriptor().newSheet();
        // One snapshot serves the whole list, since no store in it may leave a trace.
        const QByteArray fresh = recordBytes(*sheet);
        for (const Cell &cell : cells) {
            sheet->storeCell(cell.first, cell.second, u"x"_s);
            EXPECT_EQ(recordBytes(*sheet).toHex(), fresh.toHex())
                << descriptor().name.toStdString() << " " << mark(cell).toStdString();
        }
    }
}

TEST(SheetMaps, CommittedTextsGoIntoTheirFieldsAsTyped)
{
    cyclora::PeriodSheet period;
    period.storeCell(2, 2, u"特殊路基"_s);
    period.storeCell(11, 8, u"abc"_s);
    // Row 6 is item 5, whose preset unit is "km"; storing a null string has to clear it rather
    // than leave the preset standing.
    period.storeCell(6, 3, QString());
    EXPECT_EQ(period.ZhouQiPage.ZhouQis.Item(1)->XiangMu, u"特殊路基"_s);
    EXPECT_EQ(period.ZhouQiPage.ZhouQis.Item(10)->Total, u"abc"_s);
    EXPECT_EQ(period.ZhouQiPage.ZhouQis.Item(5)->DanWei, QString()); // "km" emptied

    weightra::WeightSheet weights;
    weights.storeCell(3, 3, u"0.2"_s);
    EXPECT_EQ(weights.ZhaoBiaoXiShu.GuDing, u"0.2"_s);
    EXPECT_EQ(weights.TouBiaoXiShu.GuDing, QString());
    // The text is kept as typed even when it is no number, and the other record keeps its 0.2 in
    // the same row.
    weights.storeCell(3, 6, u"不是数"_s);
    EXPECT_EQ(weights.TouBiaoXiShu.GuDing, u"不是数"_s);
    EXPECT_EQ(weights.ZhaoBiaoXiShu.GuDing, u"0.2"_s);
    // The total is a plain field with the preset "100"; overwriting it in one record leaves the
    // preset in the other.
    weights.storeCell(10, 6, u"99"_s);
    EXPECT_EQ(weights.TouBiaoXiShu.HeJi, u"99"_s);
    EXPECT_EQ(weights.ZhaoBiaoXiShu.HeJi, u"100"_s);

    indexa::IndexSheet index;
    index.storeCell(9, 5, u"1.2"_s);
    index.storeCell(2, 2, u"省站"_s);
    index.storeCell(2, 3, u"2026-06"_s);
    index.storeCell(2, 5, u"0.3"_s);
    index.storeCell(8, 5, u"0.1"_s);
    EXPECT_EQ(index.JiQi.HeJi, u"1.2"_s);
    EXPECT_EQ(index.JiQi.LaiYuan, u"省站"_s);
    EXPECT_EQ(index.JiQi.RiQi, u"2026-06"_s);
    EXPECT_EQ(index.JiQi.GuDing, u"0.3"_s);
    EXPECT_EQ(index.JiQi.RanLiao, u"0.1"_s);
}

} // namespace
