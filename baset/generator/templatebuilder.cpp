// The order of the steps matters to the grid: band counts reset band alignments, a merge refuses a block with
// a locked cell and takes the anchor's format, and FixedRows locks its rows; so sizes come first, then
// merges, then texts and formats, then locks.
#include "baset/generator/templatebuilder.h"

#include "baset/maps/basefiles.h"

#include "grid/view/qgrid2.h"
#include "platform/gdi/stdfont.h"
#include "platform/ui/scriptedservice.h"

#include <QDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace basetgen {

namespace {

constexpr float pageWidthTwips = 11907; // A4 portrait
constexpr float pageHeightTwips = 16839.9f;
constexpr float marginTwips = 1134;    // right and bottom offsets
constexpr float bandRowTwips = 340.2f; // sub-title and foot rows, highway line
constexpr float titleTwips = 453.6f;
constexpr float bodyPoints = 10;
constexpr float footPoints = 10.5f;
constexpr float bandPoints = 12; // sub-title cells and the highway line
constexpr float titlePoints = 16;
const QString songFace = u"宋体"_s;
const QString heiFace = u"黑体"_s;

// Every grid call of one template runs under a recording message-box service: a box means the grid refused
// or corrected a value, which the template must never need.
class RefusalWatch
{
public:
    void check(const QString &fileName) const
    {
        if (m_service.boxes().isEmpty()) return;
        const ui::MessageBox &box = m_service.boxes().first();
        throw BuildError(
            (fileName + u": the grid refused a value: "_s + box.title + u" "_s + box.text).toStdString());
    }

private:
    ui::ScriptedService m_service;
};

void setFont(lattix::CellBase &item, const QString &face, float points)
{
    item.setFontName(face);
    item.setFontSize(points);
    item.setFontBold(false);
}

void setFont(gdi::StdFont &font, const QString &face, double points)
{
    font.setName(face);
    font.setSize(points);
    font.setBold(false);
}

// The item a host sees at a main-body cell: the merged range holding it, or the cell itself.
lattix::CellBase &itemAt(lattix::QGrid2 &grid, int row, int col)
{
    const auto cell = grid.Cell(row, col);
    if (!cell) throw BuildError(u"(%1,%2) lies outside the body"_s.arg(row).arg(col).toStdString());
    if (cell->Merged) return *grid.MergedRanges->Item(cell->MergedRangeID);
    return *cell;
}

bool isAnchor(lattix::QGrid2 &grid, int row, int col)
{
    const auto cell = grid.Cell(row, col);
    if (!cell->Merged) return true;
    const auto range = grid.MergedRanges->Item(cell->MergedRangeID);
    return range->BeginRow == row && range->BeginCol == col;
}

// Every cell of the block, row by row.
void forEachCell(const Span &span, const std::function<void(int, int)> &visit)
{
    for (int row = span.row1; row <= span.row2; ++row) {
        for (int col = span.col1; col <= span.col2; ++col)
            visit(row, col);
    }
}

void setDimensions(lattix::QGrid2 &grid, const Form &form, int footRows)
{
    grid.setPageWidth(pageWidthTwips);
    grid.setPageHeight(pageHeightTwips);
    grid.setRows(form.rowHeights.size());
    grid.setCols(form.colWidths.size());
    grid.setSubRows(form.editor ? 0 : 1);
    grid.setSubCols(2);
    grid.setFootRows(footRows);
    grid.setFootCols(1);
    for (int i = 0; i < form.rowHeights.size(); ++i)
        grid.setRowHeight(i + 1, form.rowHeights[i]);
    for (int i = 0; i < form.colWidths.size(); ++i)
        grid.setColWidth(i + 1, form.colWidths[i]);
    grid.setOffsetL(form.offsetL);
    grid.setOffsetT(form.offsetT);
    grid.setOffsetR(marginTwips);
    grid.setOffsetB(marginTwips);
    grid.setSubRowHeight(bandRowTwips);
    grid.setFootRowHeight(bandRowTwips);
    grid.setZoomFactor(form.zoom);
}

void mergeBlocks(lattix::QGrid2 &grid, const Form &form)
{
    grid.GotFocus = true;
    for (const Span &span : form.merges) {
        qint32 fromRow = span.row1, fromCol = span.col1, toRow = span.row2, toCol = span.col2;
        grid.MergeCell(fromRow, fromCol, toRow, toCol);
    }
    grid.GotFocus = false;
}

// The value cells of the form's page that lie on it (an editor's page is cut short).
QList<pagemaps::ValueCell> valueCellsOf(const Form &form)
{
    QList<pagemaps::ValueCell> cells;
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(form.kind).cells) {
        if (cell.row <= form.rowHeights.size()) cells.append(cell);
    }
    return cells;
}

int valueAlignment(const Form &form, int row, int col)
{
    int alignment = LeftCentre;
    for (const ValueAlignment &area : form.valueAlignments) {
        if (area.area.contains(row, col)) alignment = area.alignment;
    }
    return alignment;
}

// Texts, alignments and fonts of the main body. Every item is a label or a value cell: a form that leaves an
// item out, puts a label on a value or a value inside a range fails here, not in a host.
void fillBody(lattix::QGrid2 &grid, const Form &form)
{
    for (const auto &cell : *grid.Cells) {
        cell->setText({});
        setFont(*cell, songFace, bodyPoints);
    }
    for (const auto &range : *grid.MergedRanges)
        setFont(*range, songFace, bodyPoints);

    QHash<lattix::CellBase *, QString> roles; // what each item has become, to find clashes
    const auto claim = [&](int row, int col, const QString &role) -> lattix::CellBase & {
        if (!isAnchor(grid, row, col))
            throw BuildError(u"%1: (%2,%3) is inside a merged range, not its first cell"_s.arg(form.fileName)
                                 .arg(row)
                                 .arg(col)
                                 .toStdString());
        lattix::CellBase &item = itemAt(grid, row, col);
        if (roles.contains(&item))
            throw BuildError(u"%1: (%2,%3) is both %4 and %5"_s.arg(form.fileName)
                                 .arg(row)
                                 .arg(col)
                                 .arg(roles.value(&item), role)
                                 .toStdString());
        roles.insert(&item, role);
        return item;
    };
    for (const Label &label : form.labels) {
        lattix::CellBase &item = claim(label.row, label.col, u"a label"_s);
        item.setText(label.text);
        item.setAlignMent(label.alignment);
    }
    for (const pagemaps::ValueCell &value : valueCellsOf(form)) {
        lattix::CellBase &item = claim(value.row, value.col, value.field);
        item.setText({});
        item.setAlignMent(valueAlignment(form, value.row, value.col));
    }
    for (const auto &cell : *grid.Cells) {
        lattix::CellBase &item = itemAt(grid, cell->Row, cell->Col);
        if (!roles.contains(&item))
            throw BuildError(u"%1: (%2,%3) is neither a label nor a value cell"_s.arg(form.fileName)
                                 .arg(cell->Row)
                                 .arg(cell->Col)
                                 .toStdString());
        // A covered cell carries its range's format, so a later split shows what the range showed.
        if (&item != cell.get()) cell->setAlignMent(item.AlignMent());
    }
    for (const Span &span : form.rightLinesOff)
        forEachCell(span, [&](int row, int col) { itemAt(grid, row, col).setRightLineLocked(true); });
}

// The sub-title band: the host's "续上页" place on the left, the contract section on the right.
void fillSubTitle(lattix::QGrid2 &grid)
{
    const QString texts[] = {QString(), u"第一合同段"_s};
    const int alignments[] = {LeftCentre, RightCentre};
    for (int col = 1; col <= 2; ++col) {
        const auto cell = grid.SubCell(1, col);
        cell->setText(texts[col - 1]);
        cell->setAlignMent(alignments[col - 1]);
        setFont(*cell, heiFace, bandPoints);
    }
}

void fillFoot(lattix::QGrid2 &grid, const Form &form)
{
    QList<std::pair<QString, int>> lines;
    for (const QString &note : form.footNotes)
        lines.append({note, LeftCentre});
    if (form.signatureBlock) {
        for (const QString &line : signatureLines())
            lines.append({line, RightCentre});
    }
    for (int row = 1; row <= lines.size(); ++row) {
        const auto cell = grid.FootCell(row, 1);
        cell->setText(lines[row - 1].first);
        cell->setAlignMent(lines[row - 1].second);
        setFont(*cell, songFace, footPoints);
    }
}

void lockLabels(lattix::QGrid2 &grid, const Form &form)
{
    grid.setFixedRows(form.fixedRows);
    grid.setFixedCols(0);
    for (const Label &label : form.labels) {
        const auto anchor = grid.Cell(label.row, label.col);
        anchor->Locked = true;
        if (anchor->Merged) {
            const auto range = grid.MergedRanges->Item(anchor->MergedRangeID);
            range->Locked = true;
            forEachCell({range->BeginRow, range->BeginCol, range->EndRow, range->EndCol},
                        [&](int row, int col) { grid.Cell(row, col)->Locked = true; });
        }
    }
    // Band edits are stored nowhere.
    for (const auto &cell : *grid.SubCells)
        cell->Locked = true;
    for (const auto &cell : *grid.FootCells)
        cell->Locked = true;
}

void setLinesAndFlags(lattix::QGrid2 &grid, const Form &form)
{
    grid.setHighWayTitle(form.editor ? QString() : u"________________________公路"_s);
    grid.setHighWayHeight(form.editor ? 0 : bandRowTwips);
    setFont(*grid.HighWayFont(), heiFace, bandPoints);
    grid.setTitle(form.title);
    grid.setTitleHeight(form.editor ? 0 : titleTwips);
    setFont(*grid.TitleFont(), heiFace, titlePoints);
    setFont(*grid.SubTitleFont(), heiFace, bandPoints);
    setFont(*grid.Font(), songFace, bodyPoints);
    setFont(*grid.FootFont(), songFace, footPoints);
    grid.CanEditHighwayName = false;
    grid.CanEditTableTitle = false;
    grid.PrintSubShade = false;
    grid.PrintFootShade = false;
    grid.PrintPage = false;
    grid.setGridColor(0);
    grid.setBorderLineWidth(2);
    grid.setInsideLineWidth(1);
    grid.setShowPhoto(false);
    grid.TableID = form.tableId;
}

} // namespace

QStringList signatureLines()
{
    return {u"投标人：________________（盖单位章）"_s, u"法定代表人或其委托代理人：____________（签字）"_s};
}

void build(lattix::QGrid2 &grid, const Form &form)
{
    const RefusalWatch watch;
    const int footRows = form.editor ? 0 : int(form.footNotes.size()) + (form.signatureBlock ? 2 : 0);
    // The region fonts must not reach the cells half-way: every item gets its font below.
    grid.PaintMe = false;
    setDimensions(grid, form, footRows);
    mergeBlocks(grid, form);
    grid.PaintMe = false;
    fillBody(grid, form);
    if (!form.editor) {
        fillSubTitle(grid);
        fillFoot(grid, form);
    }
    setLinesAndFlags(grid, form);
    lockLabels(grid, form);
    watch.check(form.fileName);
}

QStringList basetFiles()
{
    return pagemaps::requiredBaseFiles();
}

void writeBaset(const QString &folder)
{
    if (!QDir().mkpath(folder)) throw BuildError((u"cannot make the folder "_s + folder).toStdString());
    const auto save = [&](lattix::QGrid2 &grid, const QString &fileName) {
        const RefusalWatch watch;
        QString path = QDir(folder).filePath(fileName);
        const bool saved = grid.SaveData(path) > 0;
        watch.check(fileName);
        if (!saved) throw BuildError((u"cannot save "_s + path).toStdString());
    };
    for (const Form &form : pageForms() + editorForms()) {
        lattix::QGrid2 grid;
        grid.UserControl_InitProperties();
        build(grid, form);
        save(grid, form.fileName);
        // Nothing reads Staff.222, but start-up requires it: the person page saved a second time.
        if (form.fileName == u"Staff.111"_s) save(grid, u"Staff.222"_s);
    }
}

} // namespace basetgen
