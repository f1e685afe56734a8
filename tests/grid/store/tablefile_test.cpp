/*
 * Checks a grid page's way to its table file and back on two levels: tablefile::read and write on
 * bytes in memory, and LoadData, LoadDataNoPainting and SaveData of the control on files in a
 * temporary folder. A small file laid out by hand, with the offsets of its parts, serves the field
 * checks and the damage; a page filled by fillRichPage serves the round trips. A file that cannot
 * be read makes read throw a FormatError with a position counted from 1, which the control turns
 * into a return value and a message box while its page stays as it was. Event names and message
 * boxes pile up over a test, so they are cleared before a step that compares them whole.
 */
#include "tablefilebytes.h"
#include "tablefiletesting.h"

#include "grid/model/gridinvariants.h"
#include "grid/store/tablefile.h"
#include "grid/view/pagelayout.h"
#include "grid/view/pagepainter.h"
#include "platform/binfile/stream.h"
#include "platform/gdi/paintercontext.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tablefiletesting;
namespace tablefile = lattix::tablefile;

namespace {

// A file that cannot be opened marks the test as failed but does not end it: the caller then gets
// an empty array and its own comparison fails too.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// The assertion leaves only this helper, not the test that called it. The file object closes at
// the end of the scope, so the bytes are on disk before the caller loads them.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The page drawn aside at 96 dpi and zoom 1, as printing and export draw it.
QImage drawn(const lattix::GridPage &page)
{
    // There are 1440 twips to an inch, so 96 dpi gives 1/15 pixel per twip. A page 11907 twips
    // wide comes to 793.8 and is cut to 793 pixels.
    constexpr int dpi = 96;
    const vb::Single pixelsPerTwip = vb::Single(dpi / 1440.0);
    QImage image(int(page.m_pageWidth * pixelsPerTwip), int(page.m_pageHeight * pixelsPerTwip), QImage::Format_RGB32);
    // A new QImage has undefined pixels. Without the fill, two drawings of equal pages could
    // differ wherever nothing is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    gdi::PainterContext context(painter, dpi);
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = pixelsPerTwip;
    options.surfaceWidthTwips = page.m_pageWidth;
    options.surfaceHeightTwips = page.m_pageHeight;
    lattix::PagePainter(page, lattix::layOut(page, 1), context, options).paint();
    return image;
}

// Adds a temporary folder, removed with the fixture, and a log of the load and save signals. The
// log is shared by all grids passed to record, so a test with several grids clears it between
// them.
class TableFileTest : public gridtesting::GridTest
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void record(lattix::QGrid2 &target)
    {
        // Connects every signal to the same log, which therefore keeps the order in which they
        // came. The name is copied into each lambda because the loop's own binding is gone when
        // the signal fires. Calling record twice on one grid would log each signal twice.
        for (auto [signal, name] : {std::pair{&lattix::QGrid2::BeginLoadData, "BeginLoadData"},
                                    {&lattix::QGrid2::EndLoadData, "EndLoadData"},
                                    {&lattix::QGrid2::FireShowTip, "FireShowTip"},
                                    {&lattix::QGrid2::MakeAllToolsVisible, "MakeAllToolsVisible"},
                                    {&lattix::QGrid2::BeginSaveData, "BeginSaveData"},
                                    {&lattix::QGrid2::EndSaveData, "EndSaveData"}})
            QObject::connect(&target, signal, [this, name = name] { events << QString::fromLatin1(name); });
    }
    QTemporaryDir dir;
    QStringList events;
};

// Reads the hand-made bytes without the control and compares the fields with the values laid into
// them, so a reader and a writer that share the same mistake cannot hide it, as they could in a
// round trip.
TEST_F(TableFileTest, SmallFileLaidOutByHandReadsFieldByField)
{
    tablefilebytes::Offsets at;
    const QByteArray bytes = tablefilebytes::smallFile(&at);
    const tablefile::Content content = tablefile::read(bytes, tablefiletesting::blankPage());
    const lattix::GridPage &g = content.page;
    // Positions count from 1: 58 + 9 bytes lie before the records, so these start at byte 68. The
    // end position is likewise one past the last byte.
    EXPECT_EQ(content.startPosition, 58 + 9 + 1);
    EXPECT_EQ(content.endPosition, bytes.size() + 1);
    EXPECT_EQ(g.m_photoPicture.size(), QSize(1, 1));
    EXPECT_EQ(g.m_photoPicture.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(g.m_pageWidth, 11907);
    EXPECT_EQ(g.m_pageHeight, 16839.9f);
    EXPECT_EQ(g.m_backColorBk, 0x666666);
    EXPECT_EQ(content.info.TableID, 5);
    EXPECT_EQ(content.info.TableTag, vb::Variant(vb::Long(99)));
    EXPECT_EQ(content.info.FileTitle, u"T"_s);
    EXPECT_EQ(g.m_titleFont, (gdi::Font{u"黑体"_s, 20, true}));
    EXPECT_EQ(g.m_highWayTitle, u"H"_s);
    EXPECT_EQ(g.m_borderLineWidth, 2);
    EXPECT_EQ(g.m_rows, 1);
    EXPECT_EQ(g.m_cols, 2);
    EXPECT_EQ(g.m_fixedCols, 1);
    EXPECT_EQ(g.m_subRows, 0);
    EXPECT_EQ(g.SubCells->Count(), 0);
    EXPECT_TRUE(lattix::checkModel(g).isEmpty());
    const auto first = g.Cells->Item(1);
    EXPECT_EQ(first->Text(), u"合并"_s);
    EXPECT_TRUE(first->Locked);
    EXPECT_EQ(first->MergedRangeID, 1);
    // Edge widths are not stored: the body's edge rule gives them.
    EXPECT_EQ(first->LineWidthL, 2);
    // Column 1 of 2 has the table's edge on its left, which takes the border width 2, while its
    // right edge lies inside the body and gets 1.
    EXPECT_EQ(first->LineWidthR, 1);
    const auto range = g.MergedRanges->Item(1);
    EXPECT_EQ(range->EndCol, 2);
    EXPECT_TRUE(range->FontBold());
    EXPECT_TRUE(range->RightDiagonal());
    // The range ends at column 2 of 2, so its right edge is the table's edge and has the border
    // width 2, unlike the right edge of its first cell.
    EXPECT_EQ(range->LineWidthR, 2);
    // The first counter equals the ID of the line, 7, and it is by this ID, not by its place in
    // the list, that LLines finds the line below.
    EXPECT_EQ(content.info.objectCounters, (std::array<vb::Long, 5>{7, -1, -1, -1, -1}));
    const auto line = g.LLines->Item(7);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Y2, 400);
    EXPECT_EQ(line->LineWidth, 2);
    ASSERT_EQ(content.signers.size(), 1);
    EXPECT_EQ(content.signers[0].SignName, u"张三"_s);
    ASSERT_EQ(content.units.size(), 1);
    EXPECT_EQ(content.units[0].Tag, vb::Variant(u"tag"_s));
    EXPECT_EQ(g.m_subShadeColor, 0xEEEEEE);
    EXPECT_EQ(g.m_footShadeColor, 0xDDDDDD);
    EXPECT_TRUE(content.notices.isEmpty());
}

// Compares whole files, so a field that is read but written in another width, order or form shows
// up at its byte. The hex text keeps a mismatch readable.
TEST_F(TableFileTest, SmallFileWritesBackByteForByte)
{
    const QByteArray bytes = tablefilebytes::smallFile();
    tablefile::Content content = tablefile::read(bytes, tablefiletesting::blankPage());
    // read hands signers and units back in lists beside the page, while write takes them from the
    // page's own collections. They have to be added here or the written file would lack them. Note
    // that Add takes the password before the name.
    for (const auto &signer : content.signers)
        content.page.CellPasswords->Add(signer.Password, signer.SignName);
    for (const auto &unit : content.units)
        content.page.cUnits->Add(unit.UnitName, unit.ContractNo, unit.Tag);
    EXPECT_EQ(tablefile::write(content.page, content.info).toHex(' '), bytes.toHex(' '));
}

// Saves a filled page, loads it into fresh grids by both load calls, and saves it again. Equal
// bytes of the second file show that nothing was lost or changed in between, including what the
// stored() comparison might not cover.
TEST_F(TableFileTest, RichPageReadsBackTheSameAndRewritesTheSameBytes)
{
    fillRichPage(grid);
    record(grid);
    QString first = path(u"机械.grd"_s);
    const vb::Long saved = grid.SaveData(first);
    const QByteArray bytes = readAll(first);
    // The control's result is the file size plus 2, for saving and loading alike, whereas the end
    // position of tablefile::read is the size plus 1.
    EXPECT_EQ(saved, bytes.size() + 2);
    EXPECT_EQ(events, (QStringList{u"BeginSaveData"_s, u"EndSaveData"_s}));
    EXPECT_TRUE(grid.PaintMe);

    for (const bool painting : {true, false}) {
        lattix::QGrid2 other;
        other.UserControl_InitProperties();
        events.clear();
        record(other);
        // Counted as a difference, since setting up the control may already have painted. LoadData
        // has to paint exactly once however many properties it sets, LoadDataNoPainting not at
        // all, and PaintMe is on again after either.
        const int paintsBefore = lattix::QGrid2Access::paintCount(other);
        const vb::Long loaded = painting ? other.LoadData(first) : other.LoadDataNoPainting(first);
        EXPECT_EQ(loaded, bytes.size() + 2);
        EXPECT_EQ(events, (QStringList{u"BeginLoadData"_s, u"EndLoadData"_s, u"FireShowTip"_s,
                                       u"MakeAllToolsVisible"_s}));
        EXPECT_EQ(lattix::QGrid2Access::paintCount(other) - paintsBefore, painting ? 1 : 0);
        EXPECT_TRUE(other.PaintMe);
        EXPECT_EQ(stored(other.page()), stored(grid.page()));
        EXPECT_TRUE(lattix::checkModel(other.page()).isEmpty());
        EXPECT_EQ(other.TableID, 12);
        EXPECT_EQ(other.TableTag, vb::Variant(vb::Integer(-3)));
        // The file keeps the last-ID counters, not what was picked: a loaded page has no picked object.
        EXPECT_EQ(other.CurTriID, -1);
        EXPECT_EQ(other.page().LastTriID, grid.page().LastTriID);
        EXPECT_EQ(other.Score, 88.5f);
        EXPECT_EQ(other.TitleFont()->Bold(), true);
        EXPECT_EQ(lattix::QGrid2Access::lstUnit(other).count(), 2);
        EXPECT_FALSE(lattix::QGrid2Access::imgPhoto(other).isHidden());
        EXPECT_TRUE(boxes().isEmpty());

        QString second = path(u"again.grd"_s);
        EXPECT_EQ(other.SaveData(second), saved);
        EXPECT_EQ(readAll(second).toHex(' '), bytes.toHex(' '));

        // Loading the same file again adds no second signer or name.
        EXPECT_EQ(other.LoadData(first), loaded);
        // The grid already holds both signers and both names from the first load, so this second
        // one must recognise them; otherwise the counts would be 4.
        EXPECT_EQ(other.CellPasswords->Count(), 2);
        EXPECT_EQ(other.cUnits->Count(), 2);
        EXPECT_EQ(lattix::QGrid2Access::lstUnit(other).count(), 2);
    }
}

// Finds differences that a comparison of fields may miss, by drawing both pages with the same
// function and comparing pixel by pixel. The loaded picture is stored before the comparison, so it
// can be looked at when that fails.
TEST_F(TableFileTest, ALoadedPageDrawsAsTheSavedOne)
{
    fillRichPage(grid);
    QString file = path(u"draw.grd"_s);
    grid.SaveData(file);
    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    ASSERT_GT(other.LoadData(file), 0);
    const QImage loaded = drawn(other.page());
    EXPECT_TRUE(loaded.save(testpaths::outputFile(u"grid-table-file-loaded.png"_s)));
    const QImage saved = drawn(grid.page());
    // Grows to the smallest rectangle around all differing pixels. It stays null only if there are
    // none, and otherwise tells in the failure message where on the page to look.
    QRect differing;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            if (saved.pixel(x, y) != loaded.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_TRUE(differing.isNull()) << differing.x() << "," << differing.y() << " " << differing.width() << "x"
                                    << differing.height();
}

// The lock of a band cell reads back as false, while body cell (3, 2) comes back locked from the
// same file. The second check shows that the loss is limited to the band.
TEST_F(TableFileTest, BandLineLocksAreWrittenFalse)
{
    fillRichPage(grid);
    QString file = path(u"a.grd"_s);
    grid.SaveData(file);
    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    other.LoadData(file);
    EXPECT_FALSE(other.SubCell(1, 1)->RightLineLocked());
    EXPECT_TRUE(other.Cell(3, 2)->RightLineLocked());
}

// One change to the small file, what the refusal names and at which byte (1-based).
struct Damage
{
    const char *name;
    // Gets a copy of the good file and the offsets of its parts, counted from 0. The offsets hold
    // for the unchanged layout, so a change overwrites bytes in place or cuts the end.
    std::function<void(QByteArray &, const tablefilebytes::Offsets &)> change;
    // Counted from 1, hence the "+ 1" on the offsets in the table. It is where the reader reports
    // the problem, which may be the start of a record or block rather than the changed field.
    std::function<qint64(const tablefilebytes::Offsets &)> position;
    // Only a part of the message, looked up with contains; where the text has numbers, they must
    // be the ones from the damaged field.
    QString problem;
};

// Overwrites four bytes at an offset counted from 0, without a bounds check, so the offset must
// leave four bytes before the end. data() detaches the array, which keeps the good file intact
// when a copy of it is changed.
void putLong(QByteArray &bytes, int offset, qint32 value) { qToLittleEndian(value, bytes.data() + offset); }
void putSingle(QByteArray &bytes, int offset, float value) { qToLittleEndian(value, bytes.data() + offset); }

// Built once, on the first call. Each entry makes a single kind of damage, so a refusal can be
// traced to one check; the offsets come in as arguments and the table does not depend on a
// particular file.
const std::vector<Damage> &damages()
{
    using O = tablefilebytes::Offsets;
    static const std::vector<Damage> table{
        {"head is no BMP", [](QByteArray &b, const O &) { b[0] = 'X'; }, [](const O &) { return 1; },
         u"不是 BMP"_s},
        {"head longer than the file", [](QByteArray &b, const O &) { putLong(b, 2, 1 << 30); },
         [](const O &) { return 3; }, u"图片长度"_s},
        {"huge head picture", [](QByteArray &b, const O &) { putLong(b, 18, 100000); putLong(b, 22, 100000); },
         [](const O &) { return 19; }, u"超出页面"_s},
        {"page wider than 600 mm", [](QByteArray &b, const O &o) { putSingle(b, o.recordsStart, 34021); },
         [](const O &o) { return o.recordsStart + 1; }, u"页面尺寸"_s},
        {"page height no number",
         [](QByteArray &b, const O &o) { putSingle(b, o.recordsStart + 4, std::numeric_limits<float>::quiet_NaN()); },
         [](const O &o) { return o.recordsStart + 5; }, u"不是有效数值"_s},
        {"unknown variant type", [](QByteArray &b, const O &o) { qToLittleEndian<qint16>(99, b.data() + o.tableTag); },
         [](const O &o) { return o.tableTag + 1; }, u"未知的变体类型 99"_s},
        {"more rows than the file holds", [](QByteArray &b, const O &o) { putLong(b, o.dimensions + 12, 30000); },
         [](const O &o) { return o.dimensions + 1; }, u"超出文件所含数据"_s},
        {"cells beyond every key", [](QByteArray &b, const O &o) {
             // 65536 x 65536 is 2^32, which wraps to 0 in 32-bit arithmetic. A check on such a
             // product would take the body for an empty one.
             putLong(b, o.dimensions + 8, 65536);
             putLong(b, o.dimensions + 12, 65536);
         },
         [](const O &o) { return o.dimensions + 1; }, u"超出一页所能容纳"_s},
        {"more cells than a page holds", [](QByteArray &b, const O &o) {
             // 400 x 400 makes 160,000 cells, a product that does fit 32 bits, so here the page's
             // own limit has to refuse it. As for the other bad dimensions, the position is the
             // start of the block, not the changed field.
             putLong(b, o.dimensions + 8, 400);
             putLong(b, o.dimensions + 12, 400);
         },
         [](const O &o) { return o.dimensions + 1; }, u"表体 400 行 400 列超出一页所能容纳"_s},
        {"more columns than a page has", [](QByteArray &b, const O &o) { putLong(b, o.dimensions, 40000); },
         [](const O &o) { return o.dimensions + 1; }, u"副标题区 0 行 40000 列超出一页所能容纳"_s},
        {"negative column count", [](QByteArray &b, const O &o) { putLong(b, o.dimensions + 8, -2); },
         [](const O &o) { return o.dimensions + 1; }, u"超出一页所能容纳"_s},
        {"more ranges than cells", [](QByteArray &b, const O &o) { putLong(b, o.bodyRangeCount, 3); },
         [](const O &o) { return o.bodyRangeCount + 1; }, u"合并区域数 3 超出范围"_s},
        {"merge marks without their range", [](QByteArray &b, const O &o) { putLong(b, o.bodyRangeCount, 0); },
         [](const O &o) { return o.bodyRangeCount + 1; }, u"合并单元格与合并区域不符"_s},
        {"cell outside the body", [](QByteArray &b, const O &o) { putLong(b, o.dimensions + 40 + 16 + 8 + 16 + 10, 2); },
         [](const O &o) { return o.dimensions + 40 + 16 + 8 + 16 + 1; }, u"不在 1 行 2 列之内"_s},
        {"huge line count", [](QByteArray &b, const O &o) { putLong(b, o.lineCount, 0x7FFFFFFF); },
         [](const O &o) { return o.lineCount + 1; }, u"直线数 2147483647 超出范围"_s},
        {"line wider than a page", [](QByteArray &b, const O &o) { putLong(b, o.lineRecord + 28, 1 << 20); },
         [](const O &o) { return o.lineRecord + 1; }, u"线宽"_s},
        // A drawing object's points are places on the page, as the photo's corner is.
        {"line a world away", [](QByteArray &b, const O &o) { putSingle(b, o.lineRecord + 4, 1e30f); },
         [](const O &o) { return o.lineRecord + 1; }, u"直线 7 的坐标 1e+30 超出范围（-34020 到 34020）"_s},
        {"line end more than a page above it", [](QByteArray &b, const O &o) { putSingle(b, o.lineRecord + 16, -34021); },
         [](const O &o) { return o.lineRecord + 1; }, u"直线 7 的坐标 -34021 超出范围"_s},
        {"line at no number", [](QByteArray &b, const O &o) {
             // NaN compares false with both limits, so it needs a check apart from the range and
             // has a message of its own. The position is the start of the line's record, although
             // the changed field lies 8 bytes further on.
             putSingle(b, o.lineRecord + 8, std::numeric_limits<float>::quiet_NaN());
         },
         [](const O &o) { return o.lineRecord + 1; }, u"直线 7 的坐标不是有效数值"_s},
        {"huge signer count", [](QByteArray &b, const O &o) { putLong(b, o.signerCount, 1000000); },
         [](const O &o) { return o.signerCount + 1; }, u"签名人数"_s},
        {"negative name count", [](QByteArray &b, const O &o) { putLong(b, o.unitCount, -1); },
         [](const O &o) { return o.unitCount + 1; }, u"单位名称数 -1"_s},
        {"cut in the photo record", [](QByteArray &b, const O &o) { b.truncate(o.photoRecord + 3); },
         [](const O &o) { return o.photoRecord + 3; }, u"文件已截断"_s},
        // The control turns the photo's corner into widget pixels: no further off the page than a page side.
        {"photo a world away", [](QByteArray &b, const O &o) { putSingle(b, o.photoRecord + 2, 1e30f); },
         [](const O &o) { return o.photoRecord + 3; }, u"照片位置 1e+30 超出范围（-34020 到 34020）"_s},
        {"photo more than a page above it", [](QByteArray &b, const O &o) { putSingle(b, o.photoRecord + 6, -34021); },
         [](const O &o) { return o.photoRecord + 7; }, u"照片位置 -34021 超出范围"_s},
        {"photo at infinity", [](QByteArray &b, const O &o) {
             // Infinity is refused as no valid number, not as out of range. Unlike a line's
             // coordinates, the photo's corner is reported at the field itself: offset 6 in the
             // record gives position 7.
             putSingle(b, o.photoRecord + 6, std::numeric_limits<float>::infinity());
         },
         [](const O &o) { return o.photoRecord + 7; }, u"照片位置不是有效数值"_s},
    };
    return table;
}

// Runs each damage through read, for the exact position and problem, and then through the control,
// which must show the same position and leave its page, its painting state and the screen alone.
TEST_F(TableFileTest, DamagedFilesAreRefusedWithTheFileAndPosition)
{
    tablefilebytes::Offsets at;
    const QByteArray good = tablefilebytes::smallFile(&at);
    fillRichPage(grid);
    grid.setSubRowHeight(400); // the screen is up to date before the loads
    // Taken once before the loop: since no refused load may change the page, the same snapshot
    // holds for every damage.
    const QStringList before = stored(grid.page());
    record(grid);
    for (const Damage &damage : damages()) {
        SCOPED_TRACE(damage.name);
        QByteArray bytes = good;
        damage.change(bytes, at);
        try {
            tablefile::read(bytes, grid.page());
            ADD_FAILURE() << "read";
        } catch (const binfile::FormatError &error) {
            EXPECT_EQ(error.position(), damage.position(at)) << qPrintable(error.problem());
            EXPECT_TRUE(error.problem().contains(damage.problem)) << qPrintable(error.problem());
        }

        QString file = path(u"损坏.grd"_s);
        writeAll(file, bytes);
        events.clear();
        gridtesting::scripted().clearBoxes();
        for (const bool painting : {true, false}) {
            // Set both ways, because a refused load has to put back the value it found instead of
            // switching painting on. Even with painting on, it must not paint.
            grid.PaintMe = painting;
            const int paintsBefore = paints();
            EXPECT_EQ(grid.LoadData(file), -1);
            EXPECT_EQ(grid.PaintMe, painting);
            EXPECT_EQ(paints(), paintsBefore);
        }
        EXPECT_EQ(stored(grid.page()), before);
        // A refused load still sends its end signal, but not FireShowTip and MakeAllToolsVisible,
        // which follow a successful one.
        EXPECT_EQ(events, (QStringList{u"BeginLoadData"_s, u"EndLoadData"_s, u"BeginLoadData"_s, u"EndLoadData"_s}));
        ASSERT_EQ(boxes().size(), 2);
        const ui::MessageBox &box = boxes().first();
        EXPECT_EQ(box.title, u"Errer Code:LoadData"_s);
        EXPECT_TRUE(box.text.startsWith(u"部件发生异常，不能打开指定的文件，请指定正确的文件格式，或文件已经损坏！\r\n"_s));
        EXPECT_TRUE(box.text.contains(u"第 %1 字节处"_s.arg(damage.position(at)))) << qPrintable(box.text);
        // The message closes with the file name and, joined to it without a space, the start of
        // the records as worked out from the damaged bytes.
        EXPECT_TRUE(box.text.endsWith(file + QString::number(tablefile::recordsStart(bytes)))) << qPrintable(box.text);
    }
    grid.PaintMe = true;
    // A later load is accepted.
    QString file = path(u"good.grd"_s);
    // The undamaged file loads into the same grid, so the refusals have left no busy state behind
    // that would block it.
    writeAll(file, good);
    EXPECT_EQ(grid.LoadData(file), good.size() + 2);
}

// A line may reach a page side beyond the page's edges, either way.
TEST_F(TableFileTest, ALineAPageSideOffThePageIsRead)
{
    // 34020 twips are about 600 mm, the longest page side accepted. The limit itself is allowed in
    // both directions; the damage table has -34021, one twip more, refused.
    tablefilebytes::Offsets at;
    QByteArray bytes = tablefilebytes::smallFile(&at);
    putSingle(bytes, at.lineRecord + 4, -34020);
    putSingle(bytes, at.lineRecord + 16, 34020);
    const tablefile::Content content = tablefile::read(bytes, tablefiletesting::blankPage());
    const auto line = content.page.LLines->Item(7);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->X1, -34020);
    EXPECT_EQ(line->Y2, 34020);
}

TEST_F(TableFileTest, AMissingFileIsRefusedBeforeItsHeadIsKnown)
{
    const QStringList before = stored(grid.page());
    QString file = path(u"无.grd"_s);
    EXPECT_EQ(grid.LoadDataNoPainting(file), -1);
    EXPECT_EQ(stored(grid.page()), before);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].text.contains(u"文件未找到"_s)) << qPrintable(boxes()[0].text);
    // No head could be read, so the number after the file name is 0.
    EXPECT_TRUE(boxes()[0].text.endsWith(file + u"0"_s));
}

// Tries every shorter length, from the empty file to one byte missing, so each read in the format
// meets the end of the data once. Only a FormatError is accepted: another exception would end the
// test as a failure. The position may be at most one past the cut, so 1 for an empty file.
TEST_F(TableFileTest, AFileCutShortAnywhereIsRefused)
{
    tablefilebytes::Offsets at;
    const QByteArray good = tablefilebytes::smallFile(&at);
    for (qsizetype length = 0; length < good.size(); ++length) {
        try {
            tablefile::read(good.first(length), tablefiletesting::blankPage());
            ADD_FAILURE() << "read at length " << length;
        } catch (const binfile::FormatError &error) {
            EXPECT_LE(error.position(), length + 1) << length;
        }
    }
}

TEST_F(TableFileTest, AProtectedTableAsksForItsPasswordAndAWrongOneChangesNothing)
{
    tablefilebytes::Offsets at;
    QByteArray bytes = tablefilebytes::smallFile(&at);
    // Encrypted is the last field of the table info, just before the two shade flags.
    const int encrypted = at.recordsStart + 26 + 4 + 6 + 3 + 4 + 2 + 2 + 2 + 4 + 2 + 7 + 2;
    // A stored VB Boolean has 16 bits and True is -1, so both bytes are set.
    bytes[encrypted] = bytes[encrypted + 1] = char(0xFF);
    // Guards the offset summed by hand above, 64 bytes after the start of the records. If the
    // layout changes, the test stops here instead of going on with a file that asks for no
    // password.
    ASSERT_TRUE(tablefile::read(bytes, tablefiletesting::blankPage()).page.Encrypted);
    const QStringList before = stored(grid.page());
    QString file = path(u"p.grd"_s);
    writeAll(file, bytes);
    record(grid);
    int invalid = 0;
    QObject::connect(&grid, &lattix::QGrid2::TablePasswordInvalid, [&] { ++invalid; });
    testsupport::DialogScript script;
    // Has to be in place before LoadData, because the password is asked for inside that call.
    script.then(testsupport::DialogScript::typeAndClick({{u"txtPassword"_s, u"wrong"_s}}, u"cmdOK"_s));
    // A wrong password gives 0, not the -1 of a refused file, and brings no message box. The end
    // signal does not come either, yet the busy state must be over.
    EXPECT_EQ(grid.LoadData(file), 0);
    EXPECT_EQ(invalid, 1);
    EXPECT_EQ(events, QStringList{u"BeginLoadData"_s});
    EXPECT_EQ(stored(grid.page()), before);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(gridtesting::scripted().isBusy());
}

// Values that the format accepts but the grid's setters refuse do not stop the load: it returns
// its usual result, and each refusal shows a box, the fixed rows before the offset.
TEST_F(TableFileTest, SetterRefusalsShowTheirMessageAndKeepTheValueInForce)
{
    tablefilebytes::Offsets at;
    QByteArray bytes = tablefilebytes::smallFile(&at);
    putLong(bytes, at.dimensions + 24, 3);         // FixedRows above the single row
    putSingle(bytes, at.dimensions + 40, 11000);   // OffsetL beyond the page less the right margin
    // Gives the grid a known value that fits the file's single row. The refused 3 then has to
    // leave this 1 in force.
    grid.setFixedRows(1);
    QString file = path(u"f.grd"_s);
    writeAll(file, bytes);
    EXPECT_EQ(grid.LoadData(file), bytes.size() + 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.OffsetL(), 1134);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{critical(u"固定行数不能大于总行数！"_s, u"无效属性值"_s),
                                              critical(u"该数值不能大于页面宽度与右边距的差值！"_s, u"无效属性值"_s)}));
}

TEST_F(TableFileTest, AnEmptyBodyShowsTheEmptyPageHint)
{
    tablefilebytes::Offsets at;
    QByteArray bytes = tablefilebytes::smallFile(&at);
    // No body: no row, column, cell or range records, and no fixed column.
    putLong(bytes, at.dimensions + 8, 0);
    putLong(bytes, at.dimensions + 12, 0);
    putLong(bytes, at.dimensions + 28, 0);
    // Cuts everything from the row records up to the sub-title's range count. The four zero bytes
    // put back are the body's own range count, which went with the cut and is still read for an
    // empty body. Offsets beyond this place no longer fit the array.
    bytes.remove(at.rowRecords, at.subRangeCount - at.rowRecords);
    bytes.insert(at.rowRecords, QByteArray(4, '\0'));
    QString file = path(u"e.grd"_s);
    writeAll(file, bytes);
    ASSERT_EQ(grid.LoadDataNoPainting(file), bytes.size() + 2) << qPrintable(boxes().isEmpty() ? QString() : boxes()[0].text);
    EXPECT_EQ(grid.Rows(), 0);
    bool hintShown = false;
    // The hint is recognised by its text among all labels. isHidden asks about the label itself,
    // whereas isVisible would also be false as long as a parent window is not shown.
    for (const QLabel *label : lattix::QGrid2Access::back1(grid).findChildren<QLabel *>())
        hintShown |= label->text() == u"双击或拖放表格模板窗体中的表格名称可建立表格"_s && !label->isHidden();
    EXPECT_TRUE(hintShown);
}

TEST_F(TableFileTest, ASecondLoadWhileOneRunsIsRefused)
{
    fillRichPage(grid);
    QString file = path(u"r.grd"_s);
    grid.SaveData(file);
    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    vb::Long inner = 0;
    // The zoom's change notice comes while the load runs.
    QObject::connect(&other, &lattix::QGrid2::propertyChanged, [&](const QString &name) {
        // inner is 0 only until the nested call has returned its -1, so later zoom notices do not
        // start another load and exactly one box is expected.
        if (name == u"ZoomFactor"_s && inner == 0)
            inner = other.LoadDataNoPainting(file);
    });
    gridtesting::scripted().clearBoxes();
    EXPECT_GT(other.LoadData(file), 0);
    EXPECT_EQ(inner, -1);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{{u"系统忙，暂不能加载您指定的文件，请梢候！"_s, ui::Icon::Information,
                                               ui::Buttons::Ok, u"提示消息"_s}}));
    // The refused inner call must not disturb the outer load, which still brings in the complete
    // page.
    EXPECT_EQ(stored(other.page()), stored(grid.page()));
}

TEST_F(TableFileTest, ASaveThatFailsKeepsThePreviousFile)
{
    QString file = path(u"old.grd"_s);
    writeAll(file, "previous");
    record(grid);
    grid.setTitle(QString(40000, u'表')); // 80,000 bytes: a text with no stored form
    // Switched off beforehand to see that a failed save restores the value it found rather than
    // turning painting on.
    grid.PaintMe = false;
    EXPECT_EQ(grid.SaveData(file), 0);
    EXPECT_EQ(readAll(file), "previous");
    EXPECT_FALSE(grid.PaintMe);
    EXPECT_EQ(events, (QStringList{u"BeginSaveData"_s, u"EndSaveData"_s}));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:SaveData"_s);
    // The old file is the only one in the folder, so a failed save leaves no partly written or
    // temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"old.grd"_s});

    // The title can be stored again, which leaves the read-only file as the one reason for the
    // next failure. On Unix, replacing a file by renaming depends on the folder's rights, so its
    // own protection would not stop that by itself.
    grid.setTitle(u"表"_s);
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_EQ(grid.SaveData(file), 0);
    EXPECT_EQ(readAll(file), "previous");
}

// A cell or title the file cannot hold is refused, never written with "?": the control's box names the text and
// the previous file stays.
TEST_F(TableFileTest, TextTheFileCannotHoldIsRefusedNamingIt)
{
    for (const auto &place : {std::function<void()>([this] { grid.Cell(1, 1)->setText(u"泵😀한"_s); }),
                              std::function<void()>([this] { grid.setTitle(u"泵😀한"_s); })}) {
        // Each round starts from a reset grid. Otherwise the cell text left by the first round
        // could make the save fail in the second, and the title would go untested.
        grid.ForceReset();
        QString file = path(u"old.grd"_s);
        writeAll(file, "previous");
        place();
        gridtesting::scripted().clearBoxes();
        EXPECT_EQ(grid.SaveData(file), 0);
        EXPECT_EQ(readAll(file), "previous");
        ASSERT_EQ(boxes().size(), 1);
        // Only the characters outside GBK are listed, so 泵 is missing from the list. The emoji
        // takes two UTF-16 units and must still be named as one character.
        EXPECT_TRUE(boxes()[0].text.contains(u"文本“泵😀한”中的 “😀”“한” 不在 GBK 字符集内"_s)) << qPrintable(boxes()[0].text);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"old.grd"_s});
    }
}

TEST_F(TableFileTest, LoadingWritesNothingBesideTheProgram)
{
    fillRichPage(grid);
    QString file = path(u"w.grd"_s);
    grid.SaveData(file);
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The program's folder is listed before and after the load, which brings in a page with a
    // photo. The separate check for the photo file also catches one that was already there, which
    // equal lists would let pass.
    const QStringList before = programDir.entryList(QDir::Files);
    QFile::setPermissions(file, QFile::ReadOwner); // a load only reads
    EXPECT_GT(grid.LoadData(file), 0);
    EXPECT_EQ(programDir.entryList(QDir::Files), before);
    EXPECT_FALSE(programDir.exists(u"TempPhoto.img"_s));
}

} // namespace
