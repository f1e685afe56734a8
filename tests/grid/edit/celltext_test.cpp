// What hosts fill a page with: CellText and its band twins, the refresh members behind them, and the
// single-cell text painters. A refresh draws the part of the surface the old and the new text take again
// from the page, so its picture is the one a whole repaint gives.
#include "../view/viewtesting.h"
#include "edittesting.h"

#include "platform/automation/interface.h"
#include "platform/automation/dispatch.h"

#include <QDir>

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using lattix::QGrid2ViewAccess;
using Region = lattix::PagePainter::Region;

namespace {

constexpr vb::Long alignments[] = {32, 33, 34, 36, 37, 38, 40, 41, 42};
constexpr vb::Long colours[] = {0x000000, 0x0000C0, 0x008000, 0xA00000, 0x606060, 0x800080};
const QString fonts[] = {u"宋体"_s, u"黑体"_s, u"仿宋"_s};

QString renderDir()
{
    const QString dir = QDir::temp().filePath(u"quenda-renders"_s);
    QDir().mkpath(dir);
    return dir;
}

class CellText : public viewtesting::ViewTest
{
protected:
    const automation::Interface &iface = lattix::QGrid2::dispatchInterface();

    // The default 36 x 8 page, laid out and drawn at its zoom on a control of a screen's size.
    void defaultPage()
    {
        grid.ForceReset();
        sizeAndPaint(1000, 1300);
        viewtesting::scripted().clearBoxes();
    }
    QImage surface() const { return QGrid2ViewAccess::back1(grid).image(); }
    // The surface as a whole repaint from the page leaves it.
    QImage repainted()
    {
        QGrid2ViewAccess::paint(grid);
        return surface();
    }
    // As the hosts write: late-bound, by dispatch identifier.
    void putCellText(qint32 dispId, vb::Long row, vb::Long col, const QString &text)
    {
        automation::putProperty(grid, iface, dispId, text, {row, col});
    }
};

// ---- A host fills a page ----

TEST_F(CellText, AHostFillsAPageWithPaintMeOffAndThePageShowsEveryTextInItsCellsFormat)
{
    defaultPage();
    const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
    const auto cellChanged = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    grid.PaintMe = false;
    // The template's formats, different from cell to cell.
    for (vb::Long r = 1; r <= 36; ++r) {
        for (vb::Long c = 1; c <= 8; ++c) {
            auto cell = grid.Cell(r, c);
            cell->setAlignMent(alignments[(r + c) % 9]);
            cell->setForeColor(colours[r % 6]);
            cell->setFontName(fonts[c % 3]);
            cell->setFontSize(r % 2 ? 10.5f : 9);
            cell->setFontBold(c % 2 == 0);
        }
    }
    for (vb::Long r = 1; r <= 36; ++r)
        for (vb::Long c = 1; c <= 8; ++c)
            putCellText(0x68030002, r, c, u"第%1行%2"_s.arg(r).arg(c));
    putCellText(0x68030001, 1, 2, u"第一合同段"_s);
    grid.PaintMe = true;
    grid.ForceRefresh();

    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(changed->count(), 0);
    EXPECT_EQ(cellChanged->count(), 0);
    gdi::RecordingContext dc;
    QGrid2ViewAccess::paintScreenPage(grid, dc);
    int found = 0;
    for (const DrawCall &call : dc.callsOf(DrawCall::Op::DrawText)) {
        const QStringList parts = call.text.split(u'行');
        if (!call.text.startsWith(u'第') || parts.size() != 2) continue;
        const vb::Long r = parts[0].mid(1).toInt();
        const vb::Long c = parts[1].toInt();
        auto cell = grid.Cell(r, c);
        SCOPED_TRACE(qPrintable(call.text));
        EXPECT_EQ(call.flags, cell->AlignMent());
        EXPECT_EQ(call.color, gdi::Color(cell->ForeColor()));
        EXPECT_EQ(call.font.name, cell->FontName());
        EXPECT_EQ(call.font.bold, cell->FontBold());
        EXPECT_NEAR(call.font.size, cell->FontSize() * grid.ZoomFactor(), 0.5);
        ++found;
    }
    EXPECT_EQ(found, 36 * 8);
    EXPECT_TRUE(surface().save(QDir(renderDir()).filePath(u"grid-host-filled-36x8.png"_s)));
}

// Filled while the page is laid out and PaintMe is off, each text is drawn at once, exactly as a repaint
// draws it.
TEST_F(CellText, EachTextIsDrawnAtOnceWhateverPaintMeSays)
{
    defaultPage();
    grid.PaintMe = false;
    const QImage before = surface();
    grid.setCellText(3, 2, u"即时"_s);
    EXPECT_NE(surface(), before);
    const QImage drawn = surface();
    EXPECT_EQ(drawn, repainted());
}

// A page filled between holdRepaints and releaseRepaints is drawn once, at the release, exactly as the
// writes one by one and a whole repaint draw it; nested holds repaint at the outermost release.
TEST_F(CellText, HeldWritesAreDrawnTogetherAtTheRelease)
{
    defaultPage();
    const QImage before = surface();
    grid.holdRepaints();
    grid.holdRepaints();
    for (vb::Long r = 2; r <= 30; r += 4)
        grid.setCellText(r, (r % 8) + 1, u"第%1行"_s.arg(r));
    grid.setCellText(35, 8, u"末行"_s);
    grid.releaseRepaints();
    EXPECT_EQ(surface(), before) << "still held";
    grid.releaseRepaints();
    EXPECT_NE(surface(), before);
    const QImage drawn = surface();
    EXPECT_EQ(drawn, repainted());
    grid.releaseRepaints(); // an unmatched release changes nothing
    grid.setCellText(3, 2, u"即时"_s);
    EXPECT_NE(surface(), drawn) << "no hold left";
}

// ---- Which item an assignment writes ----

TEST_F(CellText, TheKeyAloneFindsTheCell)
{
    defaultPage();
    grid.setCellText(1, 9, u"第二行第一格"_s); // row 1, column Cols + 1
    EXPECT_EQ(grid.Cell(2, 1)->Text(), u"第二行第一格"_s);
    grid.setCellText(0, 1, u"无"_s);
    grid.setCellText(37, 1, u"无"_s);
    grid.setFootCellText(1, 3, u"无"_s);
    for (const auto &cell : *grid.Cells)
        EXPECT_NE(cell->Text(), u"无"_s);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_THROW(grid.setCellText(0x7FFFFFFF, 8, u"溢出"_s), vb::RuntimeError);
}

TEST_F(CellText, AnyCellOfAMergedBlockWritesTheBlock)
{
    defaultPage();
    auto body = viewtesting::addBodyRange(grid, 2, 2, 3, 4, u"旧"_s);
    auto sub = viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 2, 1, 1, 1, 2, QString());
    grid.setCellText(3, 3, u"合并区"_s);
    grid.setSubCellText(1, 2, u"标题区"_s);
    EXPECT_EQ(body->Text(), u"合并区"_s);
    EXPECT_EQ(grid.Cell(3, 3)->Text(), QString());
    EXPECT_EQ(sub->Text(), u"标题区"_s);
    EXPECT_EQ(surface(), repainted());
}

TEST_F(CellText, ProtectedItemsRefuseEveryWriteWithTheGridsMessage)
{
    defaultPage();
    grid.Cell(1, 1)->setText(u"签名"_s);
    grid.Cell(1, 1)->setAlreadyEncrypt(true);
    auto range = viewtesting::addBodyRange(grid, 4, 1, 4, 2, u"已签"_s);
    range->setAlreadyEncrypt(true);
    grid.Cell(4, 2)->setAlreadyEncrypt(false);
    grid.Cell(5, 1)->Locked = true;
    QGrid2ViewAccess::paint(grid);
    const QImage before = surface();

    grid.setCellText(1, 1, u"改"_s);
    grid.setCellText(1, 1, u"签名"_s); // the same text is refused too
    grid.setCellText(4, 2, u"改"_s);   // the block's flag decides
    ASSERT_EQ(boxes().size(), 3);
    for (const ui::MessageBox &box : boxes()) {
        EXPECT_EQ(box.text, u"单元格已加密，拒绝操作！"_s);
        EXPECT_EQ(box.title, u"警告"_s);
        EXPECT_EQ(box.icon, ui::Icon::Critical);
        EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    }
    EXPECT_EQ(grid.Cell(1, 1)->Text(), u"签名"_s);
    EXPECT_EQ(range->Text(), u"已签"_s);
    EXPECT_EQ(surface(), before);

    grid.setCellText(5, 1, u"锁定也可写"_s); // a lock is no refusal
    EXPECT_EQ(grid.Cell(5, 1)->Text(), u"锁定也可写"_s);
}

// Every drawing of the page shows the hourglass, so its calls count the drawings.
TEST_F(CellText, TheSameTextDrawsNothing)
{
    defaultPage();
    grid.setCellText(2, 2, u"同"_s);
    const int drawn = viewtesting::scripted().busyCalls();
    EXPECT_GT(drawn, 0);
    grid.setCellText(2, 2, u"同"_s);
    EXPECT_EQ(viewtesting::scripted().busyCalls(), drawn);
    grid.setCellText(2, 2, u"异"_s);
    EXPECT_GT(viewtesting::scripted().busyCalls(), drawn);
}

// ---- Mends: the refresh repaints from the page ----

struct RefreshCase
{
    const char *what;
    Region region;
    vb::Long row, col;
    QString before, after;
    float zoom;
};

class Refresh : public CellText, public testing::WithParamInterface<RefreshCase>
{
};

// Coloured cells, a shaded band, a merged range, multi-line text with fractional line heights: after each
// refresh the surface is pixel for pixel what a whole repaint draws.
TEST_P(Refresh, LeavesNoGhostAndNoDrift)
{
    const RefreshCase &c = GetParam();
    grid.ForceReset();
    grid.PrintSubShade = true;
    grid.PrintFootShade = true;
    grid.setZoomFactor(c.zoom);
    for (vb::Long r = 2; r <= 6; ++r) {
        grid.Cell(r, 3)->setBackColor(0xC0FFFF);
        grid.Cell(r, 3)->setAlignMent(37);
        grid.Cell(r, 5)->setAlignMent(42);
    }
    grid.Cell(6, 3)->setFontSize(10.5f);
    viewtesting::addBodyRange(grid, 8, 2, 10, 4, u"合并"_s)->setBackColor(0xE0E0FF);
    viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 2, 1, 1, 1, 2, QString());
    sizeAndPaint(1000, 1300);
    const auto write = [&](const QString &text) {
        switch (c.region) {
        case Region::Body: grid.setCellText(c.row, c.col, text); break;
        case Region::SubTitle: grid.setSubCellText(c.row, c.col, text); break;
        case Region::Foot: grid.setFootCellText(c.row, c.col, text); break;
        }
    };
    write(c.before);
    EXPECT_EQ(surface(), repainted()) << "first text";
    write(c.after);
    const QImage refreshed = surface();
    EXPECT_EQ(refreshed, repainted()) << "new text";
    EXPECT_TRUE(boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CellText, Refresh,
    testing::Values(
        RefreshCase{"coloured cell, centred", Region::Body, 3, 3, u"很长的旧文字很长的旧文字"_s, u"新"_s, 1},
        RefreshCase{"three lines to one", Region::Body, 6, 3, u"一\r\n二\r\n三"_s, u"一"_s, 0.75f},
        RefreshCase{"one line to three, bottom", Region::Body, 4, 5, u"一"_s, u"甲\r\n乙\r\n丙"_s, 0.75f},
        RefreshCase{"emptied", Region::Body, 2, 3, u"旧"_s, QString(), 0.5f},
        RefreshCase{"text running out of its row", Region::Body, 5, 5, u"1\r\n2\r\n3\r\n4"_s, u"5"_s, 1},
        RefreshCase{"merged range", Region::Body, 9, 3, u"旧合并"_s, u"新\r\n合并"_s, 0.75f},
        RefreshCase{"shaded band cell", Region::SubTitle, 1, 1, u"旧标题旧标题"_s, u"新标题"_s, 0.75f},
        RefreshCase{"shaded foot range", Region::Foot, 1, 2, u"旧的页脚"_s, u"脚"_s, 1.25f}),
    [](const testing::TestParamInfo<RefreshCase> &info) {
        QString name = QString::fromUtf8(info.param.what);
        name.replace(u' ', u'_').remove(u',');
        return name.toStdString();
    });

// A page whose layout waits for its pass is drawn whole by the next repaint; meanwhile the text is stored.
TEST_F(CellText, BeforeTheLayoutPassTheTextIsOnlyStored)
{
    defaultPage();
    grid.PaintMe = false;
    grid.setRows(40);
    const QImage before = surface();
    grid.setCellText(39, 1, u"新行"_s);
    EXPECT_EQ(grid.Cell(39, 1)->Text(), u"新行"_s);
    EXPECT_EQ(surface(), before);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CellText, ARefreshFailureShowsItsOwnBox)
{
    defaultPage();
    grid.RefreshSubCellText(nullptr, u"甲"_s);
    grid.RefreshMainCellText(nullptr, u"甲"_s);
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:RefreshSubCellText"_s);
    EXPECT_EQ(boxes()[1].title, u"Errer Code:ShowMainCellText"_s);
    EXPECT_TRUE(boxes()[0].text.startsWith(u"部件发生异常！\r\n"_s));
}

// ---- The single-cell painters ----

// Each draws the item's text where the page painter puts it, line for line, in the colour given.
TEST_F(CellText, TheTextPaintersDrawWhereThePagePainterDoes)
{
    defaultPage();
    grid.Cell(3, 2)->setText(u"一\r\n二\r\n"_s);
    grid.Cell(3, 2)->setAlignMent(38);
    auto body = viewtesting::addBodyRange(grid, 5, 1, 6, 3, u"合并区"_s);
    grid.SubCell(1, 1)->setText(u"标题"_s);
    auto foot = viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 2, 1, 1, 1, 2, u"页脚"_s);
    QGrid2ViewAccess::paint(grid);
    const lattix::PageLayout layout = lattix::layOut(grid.page(), grid.ZoomFactor());
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = 1.0f / 15;
    options.factor = grid.ZoomFactor();
    options.surfaceWidthTwips = lattix::widthTwips(QGrid2ViewAccess::back1(grid));
    options.surfaceHeightTwips = lattix::heightTwips(QGrid2ViewAccess::back1(grid));
    gdi::RecordingContext page;
    lattix::PagePainter(grid.page(), layout, page, options).paint();
    const QList<DrawCall> painted = page.callsOf(DrawCall::Op::DrawText);

    const struct
    {
        Region region;
        const lattix::CellBase *item;
    } items[] = {{Region::Body, grid.Cell(3, 2).get()},
                 {Region::Body, body.get()},
                 {Region::SubTitle, grid.SubCell(1, 1).get()},
                 {Region::Foot, foot.get()}};
    for (const auto &item : items) {
        gdi::RecordingContext one;
        lattix::PagePainter(grid.page(), layout, one, options).paintText(item.region, *item.item, 0x123456);
        const QList<DrawCall> calls = one.callsOf(DrawCall::Op::DrawText);
        ASSERT_FALSE(calls.isEmpty());
        for (const DrawCall &call : calls) {
            SCOPED_TRACE(qPrintable(call.text));
            EXPECT_EQ(call.color, gdi::Color(0x123456));
            const auto same = std::find_if(painted.begin(), painted.end(), [&](const DrawCall &p) {
                return p.text == call.text && p.rect == call.rect && p.flags == call.flags && p.font == call.font;
            });
            EXPECT_NE(same, painted.end());
        }
    }
}

TEST_F(CellText, TheTextPaintersReportAMissingItemInTheirBox)
{
    defaultPage();
    grid.ShowMainCellText(nullptr, 0);
    grid.ShowFootRangeText(nullptr, 0);
    grid.ShowSubCellText(grid.SubCell(1, 1), 0); // empty text: nothing to draw, no box
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:ShowMainCellText"_s);
    EXPECT_EQ(boxes()[1].title, u"Errer Code:ShowFootRangeText"_s);
}

} // namespace
