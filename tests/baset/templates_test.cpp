// The files in the build's Baset folder, read back as the programs read them: each loads with LoadData, keeps
// its values where the page maps say and nothing else unlocked, carries the settings the hosts rely on, fits
// every text into its cell in the substituted fonts, and comes out byte for byte the same when made again.
#include "baset/generator/templatebuilder.h"
#include "baset/maps/pagemaps.h"
#include "grid/view/pagelayout.h"
#include "grid/view/pagepainter.h"
#include "grid/view/qgrid2.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/paintercontext.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/gdi/shapedtext.h"
#include "platform/gdi/textlayout.h"
#include "platform/print/printer.h"
#include "platform/ui/scriptedservice.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using pagemaps::PageKind;

namespace {

struct Template
{
    const char16_t *file;
    PageKind kind;
    bool editor;
    int tableId;
    float zoom;
};

// TableID: 0 on the paged kinds, whose page display sets it; 1 on the one-page kinds, so that every edit
// there marks the bid changed. The record editors start at zoom 1.
const Template templates[] = {
    {u"Staff.111", PageKind::Person, false, 0, 0.9f},
    {u"Mach.111", PageKind::Machinery, false, 0, 0.9f},
    {u"YiQi.111", PageKind::Instrument, false, 0, 0.9f},
    {u"YongKuan.111", PageKind::FundUse, false, 0, 0.9f},
    {u"YongDi.111", PageKind::LandUse, false, 0, 0.9f},
    {u"FenBao.111", PageKind::Subcontractor, false, 0, 0.9f},
    {u"FenBaoT.111", PageKind::SpecialSubcontractor, false, 0, 0.9f},
    {u"TiaoJia.111", PageKind::WeightCoefficients, false, 1, 0.9f},
    {u"JiQi.111", PageKind::PriceIndex, false, 1, 0.9f},
    {u"ZhouQi.111", PageKind::ProductivityPeriod, false, 1, 0.75f},
    {u"Staff.333", PageKind::Person, true, 0, 1},
    {u"Mach.333", PageKind::Machinery, true, 0, 1},
    {u"YiQi.333", PageKind::Instrument, true, 0, 1},
};

QString basetFile(const QString &name)
{
    return QStringLiteral(QUENDA_BASET_DIR) + u'/' + name;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BasetTemplates : public testing::Test
{
protected:
    // A grid with its container's defaults, then the template loaded as a host loads it.
    std::unique_ptr<lattix::QGrid2> load(const QString &name)
    {
        auto grid = std::make_unique<lattix::QGrid2>();
        grid->UserControl_InitProperties();
        boxes.clearBoxes();
        QString path = basetFile(name);
        EXPECT_GT(grid->LoadData(path), 0) << qPrintable(name);
        EXPECT_TRUE(boxes.boxes().isEmpty())
            << qPrintable(name) << ": " << qPrintable(boxes.boxes().first().text);
        return grid;
    }

    ui::ScriptedService boxes;
};

// The item a host sees at a body cell: the range holding it or the cell.
const lattix::CellBase &itemAt(lattix::QGrid2 &grid, int row, int col)
{
    const auto cell = grid.Cell(row, col);
    if (cell->Merged) return *grid.MergedRanges->Item(cell->MergedRangeID);
    return *cell;
}

const pagemaps::PageMap &mapOf(const Template &t)
{
    return t.editor ? pagemaps::editorMap(t.kind) : pagemaps::pageMap(t.kind);
}

// The page as the screen shows it at the zoom.
QImage rendered(const lattix::GridPage &page, vb::Single factor)
{
    const lattix::PageLayout layout = lattix::layOut(page, factor);
    const vb::Single pixelsPerTwip = 1.0f / gdi::screenTwipsPerPixel;
    QImage image(int(page.m_pageWidth * factor * pixelsPerTwip), int(page.m_pageHeight * factor * pixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gdi::PainterContext context(painter, gdi::screenDpi);
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = pixelsPerTwip;
    options.factor = factor;
    options.surfaceWidthTwips = double(page.m_pageWidth) * factor;
    options.surfaceHeightTwips = double(page.m_pageHeight) * factor;
    lattix::PagePainter(page, layout, context, options).paint();
    return image;
}

// The texts that do not fit: every text the page painter draws at the zoom on the screen, its glyphs' ink where
// the painter puts it (in the Windows cells of its font) against the box it is given (for a cell, its width less 1 mm and
// half the line on each side).
QStringList misfits(const lattix::GridPage &page, vb::Single factor = 1)
{
    const lattix::PageLayout layout = lattix::layOut(page, factor);
    gdi::RecordingContext dc(gdi::screenDpi);
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = 1.0f / gdi::screenTwipsPerPixel;
    options.factor = factor;
    options.surfaceWidthTwips = double(page.m_pageWidth) * factor;
    options.surfaceHeightTwips = double(page.m_pageHeight) * factor;
    lattix::PagePainter(page, layout, dc, options).paint();
    QStringList found;
    for (const gdi::DrawCall &call : dc.callsOf(gdi::DrawCall::Op::DrawText)) {
        if (call.flags & gdi::TextFlag::CalcRect) continue;
        // A Windows cell's advance may pass the box by a pixel or two while the glyph centred in it stays inside;
        // what the painter clips away, and so what does not fit, is ink past the box (with the painter's half
        // pixel for hinting).
        const QFont font = gdi::toQFont(call.font, dc.dpi());
        const gdi::Rect box = gdi::textlayout::measure(font, call.text, call.rect, call.flags);
        const QRectF ink = gdi::shapedLine(font, call.text).ink.translated(box.left, box.top);
        if (ink.left() < call.rect.left - 0.5 || ink.right() > call.rect.right + 0.5)
            found << u"\"%1\" (%6 pt) has ink from %2 to %3 px in %4 to %5 px"_s.arg(call.text)
                         .arg(ink.left()).arg(ink.right()).arg(call.rect.left).arg(call.rect.right).arg(call.font.size);
    }
    return found;
}

// The body texts whose lines are taller together than their cell or range.
QStringList overfull(lattix::QGrid2 &grid)
{
    QStringList found;
    const auto check = [&](const lattix::CellBase &item, int row1, int row2) {
        if (item.Text().isEmpty()) return;
        double heightTwips = 0;
        for (int row = row1; row <= row2; ++row)
            heightTwips += grid.RowHeight(row);
        const double needTwips = gdi::realisedPointSize(item.FontSize()) * 20 * item.nTexts()->Count();
        if (needTwips > heightTwips)
            found << u"\"%1\" needs %2 twips in %3"_s.arg(item.Text()).arg(needTwips).arg(heightTwips);
    };
    for (const auto &cell : *grid.Cells) {
        if (!cell->Merged) check(*cell, cell->Row, cell->Row);
    }
    for (const auto &range : *grid.MergedRanges)
        check(*range, range->BeginRow, range->EndRow);
    return found;
}

TEST_F(BasetTemplates, EveryFileStartUpRequiresIsThere)
{
    for (const QString &name : basetgen::basetFiles())
        EXPECT_TRUE(QFile::exists(basetFile(name))) << qPrintable(name);
    EXPECT_EQ(basetgen::basetFiles().size(), 14);
    // Staff.222 is an ordinary table file: the person page saved a second time.
    auto grid = load(u"Staff.222"_s);
    EXPECT_EQ(bytesOf(basetFile(u"Staff.222"_s)), bytesOf(basetFile(u"Staff.111"_s)));
}

TEST_F(BasetTemplates, ValuesSitWhereTheMapsSayUnlockedEmptyAndFirstOfTheirRanges)
{
    for (const Template &t : templates) {
        SCOPED_TRACE(QString::fromUtf16(t.file).toStdString());
        auto grid = load(QString::fromUtf16(t.file));
        const pagemaps::PageMap &map = mapOf(t);
        EXPECT_GE(grid->Rows(), map.minRows);
        EXPECT_GE(grid->Cols(), map.minCols);
        for (const pagemaps::ValueCell &value : map.cells) {
            const auto cell = grid->Cell(value.row, value.col);
            ASSERT_TRUE(cell) << qPrintable(value.field);
            EXPECT_FALSE(cell->Locked) << qPrintable(value.field);
            const lattix::CellBase &item = itemAt(*grid, value.row, value.col);
            EXPECT_FALSE(item.Locked) << qPrintable(value.field);
            EXPECT_TRUE(item.Text().isEmpty()) << qPrintable(value.field);
            if (cell->Merged) {
                const auto range = grid->MergedRanges->Item(cell->MergedRangeID);
                EXPECT_EQ(range->BeginRow, value.row) << qPrintable(value.field);
                EXPECT_EQ(range->BeginCol, value.col) << qPrintable(value.field);
            }
        }
        // The instrument editor writes "-" into (2,1), which stores nothing but must take the text.
        if (t.editor && t.kind == PageKind::Instrument) {
            EXPECT_FALSE(grid->Cell(2, 1)->Locked);
        }
    }
}

TEST_F(BasetTemplates, EveryLabelAndBandCellIsLockedAndEveryOtherItemIsAValue)
{
    for (const Template &t : templates) {
        SCOPED_TRACE(QString::fromUtf16(t.file).toStdString());
        auto grid = load(QString::fromUtf16(t.file));
        int labels = 0;
        for (const auto &cell : *grid->Cells) {
            const lattix::CellBase &item = itemAt(*grid, cell->Row, cell->Col);
            if (!item.Text().isEmpty()) {
                ++labels;
                EXPECT_TRUE(item.Locked) << cell->Row << ',' << cell->Col << ' ' << qPrintable(item.Text());
                EXPECT_TRUE(cell->Locked) << cell->Row << ',' << cell->Col;
                continue;
            }
            // An empty item is a value: its first cell is in the page's map (or the instrument editor's "-").
            const auto range = cell->Merged ? grid->MergedRanges->Item(cell->MergedRangeID) : nullptr;
            const int row = range ? range->BeginRow : cell->Row;
            const int col = range ? range->BeginCol : cell->Col;
            EXPECT_NE(pagemaps::valueAt(t.kind, row, col), nullptr) << "empty item at " << row << ',' << col;
        }
        EXPECT_GT(labels, 0);
        for (const auto &cell : *grid->SubCells)
            EXPECT_TRUE(cell->Locked);
        for (const auto &cell : *grid->FootCells)
            EXPECT_TRUE(cell->Locked);
        EXPECT_EQ(grid->FixedCols(), 0);
    }
}

TEST_F(BasetTemplates, PagesCarryTheSettingsTheHostsRelyOn)
{
    for (const Template &t : templates) {
        SCOPED_TRACE(QString::fromUtf16(t.file).toStdString());
        auto grid = load(QString::fromUtf16(t.file));
        EXPECT_EQ(grid->TableID, t.tableId);
        EXPECT_FLOAT_EQ(grid->ZoomFactor(), t.zoom);
        EXPECT_FLOAT_EQ(grid->PageWidth(), 11907);
        EXPECT_FLOAT_EQ(grid->PageHeight(), 16839.9f);
        EXPECT_EQ(grid->Orientation, 1);
        EXPECT_EQ(grid->GridColor(), 0);
        EXPECT_FALSE(grid->PrintSubShade);
        EXPECT_FALSE(grid->PrintFootShade);
        EXPECT_FALSE(grid->PrintPage);
        EXPECT_FALSE(grid->ShowPhoto());
        EXPECT_FALSE(grid->CanEditTableTitle);
        EXPECT_FALSE(grid->CanEditHighwayName);
        EXPECT_TRUE(grid->Password().isEmpty());
        for (const auto &cell : *grid->Cells) {
            EXPECT_EQ(cell->FontName(), u"宋体"_s);
            EXPECT_FLOAT_EQ(cell->FontSize(), 10);
            EXPECT_FALSE(cell->FontBold());
        }
        if (t.editor) {
            EXPECT_EQ(grid->SubRows(), 0);
            EXPECT_EQ(grid->FootRows(), 0);
            EXPECT_FLOAT_EQ(grid->TitleHeight(), 0);
            EXPECT_FLOAT_EQ(grid->HighWayHeight(), 0);
            EXPECT_TRUE(grid->Title().isEmpty());
            continue;
        }
        EXPECT_TRUE(grid->Title().startsWith(u"表"_s)) << qPrintable(grid->Title());
        EXPECT_EQ(grid->HighWayTitle(), u"________________________公路"_s);
        EXPECT_EQ(grid->SubRows(), 1);
        EXPECT_EQ(grid->SubCols(), 2);
        // The contract section goes into the second sub-title cell, a plain cell.
        EXPECT_EQ(grid->SubCell(1, 2)->Text(), u"第一合同段"_s);
        EXPECT_EQ(grid->SubCell(1, 2)->MergedRangeID, 0);
        EXPECT_EQ(grid->SubRanges->Count(), 0);
        EXPECT_EQ(grid->FootCols(), 1);
        EXPECT_GE(grid->FootRows(), 1);
        // The body is centred on the page.
        double body = 0;
        for (int col = 1; col <= grid->Cols(); ++col)
            body += grid->ColWidth(col);
        EXPECT_NEAR(grid->OffsetL(), (grid->PageWidth() - body) / 2, 1) << body;
    }
}

TEST_F(BasetTemplates, EveryTextFitsItsCellAtZoomOneInTheSubstitutedFonts)
{
    for (const Template &t : templates) {
        SCOPED_TRACE(QString::fromUtf16(t.file).toStdString());
        auto grid = load(QString::fromUtf16(t.file));
        EXPECT_EQ(misfits(grid->page()), QStringList());
        EXPECT_EQ(overfull(*grid), QStringList());
    }
}

// Values the model presets, and the longest typical values the forms were measured for, fit where they go.
TEST_F(BasetTemplates, PresetAndTypicalValuesFitTheirCells)
{
    const struct
    {
        const char16_t *file;
        int row;
        int col;
        const char16_t *text;
    } cases[] = {
        {u"Staff.111", 6, 1, u"1998.03～2001.05"},
        {u"Staff.111", 3, 6, u"（学校）"},
        {u"Staff.111", 3, 8, u"（专业）"},
        {u"Staff.111", 3, 9, u"专业，"},
        {u"Staff.333", 21, 1, u"1998.03～2001.05"},
        {u"YongDi.111", 3, 6, u"2004.03～2006.12"},
        {u"YongDi.111", 19, 1, u"租用面积合计"},
        {u"FenBao.111", 2, 4, u"91110000100000000X"},
        {u"FenBao.111", 33, 1, u"分包值合计"},
        {u"FenBaoT.111", 33, 1, u"分包值合计"},
        {u"YongKuan.111", 24, 1, u"小   计"},
        {u"YongKuan.111", 24, 7, u"100.00"},
        {u"TiaoJia.111", 10, 3, u"100"},
        {u"JiQi.111", 9, 5, u"1.00"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        auto grid = load(QString::fromUtf16(c.file));
        grid->PaintMe = false;
        grid->setCellText(c.row, c.col, text);
        ASSERT_EQ(itemAt(*grid, c.row, c.col).Text(), text) << qPrintable(text);
        EXPECT_EQ(misfits(grid->page()), QStringList()) << qPrintable(QString::fromUtf16(c.file));
    }
}

// A person's dates fit their column at the zooms the forms are shown and printed at, as on Windows.
TEST_F(BasetTemplates, APersonsDatesFitTheirColumnAtEveryZoomTheFormsUse)
{
    for (const vb::Single factor : {0.75f, 0.9f, 1.0f}) {
        for (const char16_t *file : {u"Staff.111", u"Staff.333"}) {
            auto grid = load(QString::fromUtf16(file));
            grid->PaintMe = false;
            const int row = QString::fromUtf16(file) == u"Staff.111"_s ? 6 : 21;
            const QString dates = u"1998.03～2001.05"_s;
            grid->setCellText(row, 1, dates);
            // The dates only: the column's labels are measured at their own zoom by the tests above.
            const QStringList found = misfits(grid->page(), factor).filter(u'"' + dates + u'"');
            EXPECT_EQ(found, QStringList()) << factor << " " << qPrintable(QString::fromUtf16(file));
        }
    }
}

// Every label fits its cell at the zooms the forms are shown at, as at zoom 1: a zoomed font never grows past
// what the zoom makes it, so "年  龄" and "职  务", which just fit their column at zoom 1, fit at every zoom.
TEST_F(BasetTemplates, EveryTextFitsItsCellAtTheZoomsTheFormsAreShownAt)
{
    for (const vb::Single factor : {0.75f, 0.9f, 1.5f}) {
        for (const Template &t : templates) {
            auto grid = load(QString::fromUtf16(t.file));
            const QString found = misfits(grid->page(), factor).join(u'\n');
            EXPECT_TRUE(found.isEmpty()) << factor << " " << qPrintable(QString::fromUtf16(t.file)) << ": "
                                         << qPrintable(found);
        }
    }
}

TEST_F(BasetTemplates, TheFitCheckSeesATextTooWideOrTooTall)
{
    auto grid = load(u"YiQi.111"_s);
    grid->PaintMe = false;
    grid->setCellText(2, 1, u"一二三四五六七"_s);
    grid->setCellText(3, 2, u"一\r\n二\r\n三"_s);
    const QStringList wide = misfits(grid->page());
    ASSERT_EQ(wide.size(), 1);
    EXPECT_TRUE(wide.first().startsWith(u"\"一二三四五六七\""_s)) << qPrintable(wide.first());
    const QStringList tall = overfull(*grid);
    ASSERT_EQ(tall.size(), 1);
    EXPECT_TRUE(tall.first().startsWith(u"\"一\r\n二\r\n三\""_s)) << qPrintable(tall.first());
}

TEST_F(BasetTemplates, GeneratingAgainGivesTheSameBytes)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    basetgen::writeBaset(first.path());
    basetgen::writeBaset(second.path());
    for (const QString &name : basetgen::basetFiles()) {
        const QByteArray made = bytesOf(QDir(first.path()).filePath(name));
        ASSERT_FALSE(made.isEmpty()) << qPrintable(name);
        EXPECT_EQ(made, bytesOf(QDir(second.path()).filePath(name))) << qPrintable(name);
        EXPECT_EQ(made, bytesOf(basetFile(name))) << qPrintable(name);
    }
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files).size(), basetgen::basetFiles().size());
}

// A layout that contradicts its page map is refused when the templates are made, not found by a host.
TEST_F(BasetTemplates, AFormThatContradictsItsMapIsRefused)
{
    basetgen::Form labelOnValue = basetgen::pageForms().at(2); // YiQi.111
    labelOnValue.labels.append({2, 2, u"名称"_s});
    basetgen::Form itemWithoutRole = basetgen::pageForms().at(2);
    itemWithoutRole.rowHeights.append(567); // a row 22 that neither labels nor values fill
    basetgen::Form valueInsideRange = basetgen::pageForms().at(2);
    valueInsideRange.merges.append({2, 1, 2, 2}); // swallows the value cell (2,2)
    basetgen::Form narrowed = basetgen::pageForms().at(2);
    narrowed.colWidths[1] = 99999; // the grid refuses the width
    const std::pair<basetgen::Form, const char *> cases[] = {
        {labelOnValue, "(2,2) is both a label and MC"},
        {itemWithoutRole, "is neither a label nor a value cell"},
        {valueInsideRange, "(2,2) is inside a merged range"},
        {narrowed, "the grid refused a value"},
    };
    for (const auto &[form, message] : cases) {
        lattix::QGrid2 grid;
        grid.UserControl_InitProperties();
        try {
            basetgen::build(grid, form);
            ADD_FAILURE() << "no refusal: " << message;
        } catch (const basetgen::BuildError &error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

// Each template as it prints at zoom 0.9, to be looked at beside the printed forms.
TEST_F(BasetTemplates, RendersEveryTemplateAtZoomPointNine)
{
    constexpr vb::Single factor = 0.9f;
    for (const Template &t : templates) {
        auto grid = load(QString::fromUtf16(t.file));
        const lattix::GridPage page = grid->page();
        const lattix::PageLayout layout = lattix::layOut(page, factor);
        const vb::Single pixelsPerTwip = 1.0f / gdi::screenTwipsPerPixel;
        const QImage image = rendered(page, factor);
        const QString name = u"baset-"_s + QString::fromUtf16(t.file).replace(u'.', u'-') + u".png"_s;
        EXPECT_TRUE(image.save(testpaths::outputFile(name))) << qPrintable(name);
        // The body's top border is drawn in black.
        const int x = int(layout.BodyLeft * pixelsPerTwip) + 20;
        const int y = int(layout.BodyTop * pixelsPerTwip);
        bool black = false;
        for (int dy = -2; dy <= 2; ++dy)
            black = black || image.pixelColor(x, y + dy) == QColor(Qt::black);
        EXPECT_TRUE(black) << qPrintable(name);
    }
}

// The machinery page filled as a bid fills it: drawn at the zooms it is shown at (left in test-output to be looked
// at) and printed to a PDF whose text layer gives back what was drawn, for a bid office to search and copy.
TEST_F(BasetTemplates, AFilledMachineryPageShowsAndPrintsItsTextAsItReads)
{
    auto grid = load(u"Mach.111"_s);
    grid->PaintMe = false;
    grid->setHighWayTitle(u"第A3合同段"_s);
    const QStringList machines[] = {
        {u"推土机"_s, u"TY220"_s, u"162"_s, u"2004.05"_s, u"2"_s, u"2"_s, QString(), QString(), u"90"_s, u"2026.03"_s},
        {u"装载机"_s, u"ZL50C"_s, u"3.0m3"_s, u"2005.08"_s, u"3"_s, u"1"_s, u"2"_s, QString(), u"85"_s, u"2026.04"_s},
        {u"汽车起重机"_s, u"QY25K"_s, u"25t"_s, u"2003.11"_s, u"1"_s, QString(), QString(), u"1"_s, u"80"_s, u"2026.05"_s},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c)
            grid->setCellText(4 + r, c + 1, machines[r][c]);
    grid->setCellText(23, 1, u"合计"_s);
    grid->setCellText(23, 5, u"6"_s);
    ASSERT_TRUE(boxes.boxes().isEmpty());
    for (const vb::Single factor : {0.75f, 0.9f, 1.0f, 1.5f}) {
        const QString name = u"baset-Mach-111-filled-"_s + QString::number(int(factor * 100)) + u".png"_s;
        EXPECT_TRUE(rendered(grid->page(), factor).save(testpaths::outputFile(name))) << qPrintable(name);
    }
    EXPECT_EQ(misfits(grid->page()), QStringList());

    const QString pdf = testpaths::outputFile(u"baset-Mach-111-filled.pdf"_s);
    QFile::remove(pdf);
    auto printer = print::Printer::pdfFile(pdf);
    printer->setPaperSizeMm({210, 297});
    float factor = 1;
    grid->PrintData(printer.get(), factor);
    printer->EndDoc();
    ASSERT_TRUE(boxes.boxes().isEmpty());
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    const QString text = document.getAllText(0).text();
    for (const QString &drawn : {u"推土机"_s, u"TY220"_s, u"汽车起重机"_s, u"QY25K"_s, u"第A3合同段"_s, u"合计"_s,
                                 u"拟投入本合同工程的主要施工机械表"_s})
        EXPECT_TRUE(text.contains(drawn)) << qPrintable(drawn) << " in " << qPrintable(text);
}

} // namespace
