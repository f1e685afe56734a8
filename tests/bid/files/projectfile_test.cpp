// The project file: a new bid saved at once against a file put together by hand, what survives a save and an
// open, and the files an open refuses without leaving anything behind.
#include "bid/files/projectfile.h"

#include "bid/files/fileframe.h"
#include "bid/files/newbid.h"
#include "bid/model/nextid.h"

#include "tests/bid/files/bidfiletest.h"
#include "tests/bid/files/fakecharts.h"
#include "tests/bid/files/handbytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using bidfiletest::treeImages;
using fakecharts::FakeChart;

namespace {

// Drives saveProjectFile and loadProjectFile through real files in a temporary folder, with three
// fake charts supplying the streams between the sections. The expected bytes come from
// newSettings, nodes and newBidFile, which use none of the writers, so a mistake made alike in
// writing and reading still shows. Several refusal tests save a good bid, change or cut its bytes
// and load the result. Positions are 1-based, as the errors report them, so position p is index p
// - 1 of a QByteArray. A section that changes its length moves the typed positions behind it.
struct Settings
{
    const char16_t *key;
    float offsetT;
    float offsetL;
    float zoom;
};

// The fourteen kinds' settings of a new bid, typed from the form book; the chart kinds and the organisation chart
// have none of their own (offset 0).
const Settings newSettings[] = {
    {u"JiGou", 0, 0, 0.9f},           {u"RenYuan", 2664.9f, 1353.459f, 0.9f},
    {u"JiXie", 2664.9f, 1353.459f, 0.9f}, {u"YiQi", 2565.673f, 1162.35f, 0.9f},
    {u"YongKuan", 2268, 1332.45f, 0.9f},  {u"YongDi", 2268, 1216.4f, 0.9f},
    {u"FenBao", 2268, 1221.394f, 0.9f},   {u"TeShu", 2268, 1221.394f, 0.9f},
    {u"TiaoJia", 2268, 1417.5f, 0.9f},    {u"JiQi", 2119.8167f, 1347.608f, 0.9f},
    {u"XieLv", 0, 0, 0.9f},           {u"QuXian", 0, 0, 0.9f},
    {u"ZhouQi", 2516.716f, 1347.6082f, 0.75f}, {u"ZongTi", 0, 0, 0.9f},
};

// One tree node as the file stores it, except that the selected image is left out because nodes
// derives it.
struct Node
{
    const char16_t *text;
    qint16 tag;
    const char16_t *key;
    bool expanded;
    // Key of the parent node, empty for a node at the top level.
    const char16_t *parent;
    qint16 image;
};

// Appends a tree: the number of nodes, then each node in list order. The lists name a parent
// before its children, so all groups come first, although the tree's own collection runs group,
// page, group, page.
void nodes(handbytes::Bytes &b, std::initializer_list<Node> list)
{
    b.longValue(qint32(list.size()));
    for (const Node &n : list) {
        b.text(QString::fromUtf16(n.text)).integerTag(n.tag).text(QString::fromUtf16(n.key)).boolean(n.expanded);
        // The selected image is the one behind the normal image: a land-use page with 22 gets 23.
        b.text(QString::fromUtf16(n.parent)).integer(n.image).integer(qint16(n.image + 1));
    }
}

// A new bid's project file, field by field, with the three charts' streams as given.
QByteArray newBidFile(const QByteArray &xl, const QByteArray &gl, const QByteArray &zt)
{
    handbytes::Bytes b;
    // The number at 168 tells the kind of file. It ends at 171, and the bytes from there to 199
    // stay zero.
    b.at(168).longValue(888800).at(200);
    b.longValue(14);
    for (const Settings &s : newSettings) {
        // A left offset other than 0 marks a kind with a page or form of its own. Such a kind gets
        // PageCount 1 and font sizes 16, 12 and 10, while the others get zeros.
        const bool grid = s.offsetL != 0;
        b.text(QString::fromUtf16(s.key)).longValue(grid ? 1 : 0);
        b.boolean(false).single(grid ? 16 : 0).boolean(false).single(grid ? 12 : 0).boolean(false).single(grid ? 10 : 0);
        b.single(s.offsetL).single(s.offsetT).single(s.zoom).text(u"一"_s);
    }
    // Fourteen entries of 40 bytes plus their keys, 80 letters in all, and the count of 4 make 644
    // bytes: 200 + 644 = 844.
    EXPECT_EQ(b.position(), 844); // the settings fill 200 to 843
    b.spare();
    // One person with ID 1. The record takes 57 bytes up to and including the boolean, then come
    // 16 lines of four empty texts, which makes the section 193 bytes long.
    b.longValue(1).longValue(1).text(u"人员1"_s).texts(7).text(u"（学校）"_s).text(u"（专业）"_s).text(u"专业，"_s);
    b.text({}).boolean(true).longValue(16).texts(16 * 4).spare();
    // From here on a paged section begins with the number of pages, the page's ID and, behind any
    // texts and tag of the page, the number of its rows.
    b.longValue(1).longValue(1).longValue(20);
    for (int i = 1; i <= 20; ++i)
        b.longValue(i).longValue(i).texts(10);
    b.spare().longValue(1).longValue(1).longValue(20);
    for (int i = 1; i <= 20; ++i)
        b.longValue(i).texts(6);
    b.spare().longValue(1).longValue(1).texts(2).emptyTag().longValue(21);
    const QStringList periods{u"第一次开工预付款"_s, u"1～3"_s, u"4～6"_s, u"7～9"_s, u"10～12"_s, u"13～15"_s};
    for (int i = 1; i <= 21; ++i) {
        // Only the first six rows and the last two have a caption. Row 21 also holds the total of
        // 100.00, and rows 7 to 19 are blank.
        const QString period = i <= 6 ? periods[i - 1] : i == 20 ? u"缺陷责任期"_s : i == 21 ? u"小   计"_s : QString();
        b.longValue(i).text(period).text({}).text(i == 21 ? u"100.00"_s : QString()).texts(2).emptyTag();
    }
    b.spare().longValue(1).longValue(1).longValue(17);
    for (int i = 1; i <= 17; ++i)
        b.longValue(i).text(i == 17 ? u"租用面积合计"_s : QString()).texts(8).emptyTag();
    // Both subcontractor kinds have the same layout and the same contents in a new bid, so one
    // loop writes the two sections.
    for (int kind = 0; kind < 2; ++kind) {
        b.spare().longValue(1).longValue(1).texts(6).emptyTag().longValue(30);
        for (int i = 1; i <= 30; ++i)
            b.longValue(i).text(i == 30 ? u"分包值合计"_s : QString()).text({}).emptyTag();
    }
    for (int weights = 0; weights < 2; ++weights)
        b.spare().texts(7).text(u"100"_s).emptyTag();
    b.spare().texts(9).text(u"1.00"_s).emptyTag();
    // Each chart stream has a spare byte before and behind it, just as a section has.
    b.spare().raw(xl).spare().raw(gl).spare();
    // The period table is a single page, so there is no number of pages: its ID, still 0, comes
    // first and then its ten rows.
    b.longValue(0).longValue(10);
    const QStringList items{u"特殊路基处理"_s, u"路基填筑"_s, u"路面基层"_s, u"路面面层"_s, u"路基防护及排水"_s,
                            u"涵洞"_s, u"通道"_s, u"桥梁桩基"_s, u"桥梁墩台"_s, u"梁体预置安装"_s};
    const QStringList units{u"km"_s, u"万m3"_s, u"万m2"_s, u"万m2"_s, u"km"_s,
                            u"道"_s, u"道"_s, u"根"_s, u"座"_s, u"片"_s};
    for (int i = 1; i <= 10; ++i)
        b.longValue(i).text(QString::number(i)).text(items[i - 1]).text(units[i - 1]).texts(5).emptyTag();
    b.spare().raw(zt).spare();
    nodes(b, {{u"表2 拟在本合同工程任职的Vitaroll表", -1, u"RenYuan", true, u"", 14},
              {u"表3 拟投入本合同工程的Gearoll表", -1, u"JiXie", true, u"", 12},
              {u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表", -1, u"YiQi", true, u"", 13},
              {u"人员1", 1, u"RenYuan1", false, u"RenYuan", 14},
              {u"机械页1", 1, u"JiXie1", false, u"JiXie", 16},
              {u"仪器页1", 1, u"YiQi1", false, u"YiQi", 18}});
    b.spare();
    nodes(b, {{u"表5 Fundara", -1, u"YongKuan", true, u"", 1},
              {u"表6 Plotara", -1, u"YongDi", true, u"", 2},
              {u"表7 Subrix", -1, u"FenBao", true, u"", 3},
              {u"表8 Subrana", -1, u"TeShu", true, u"", 4},
              {u"表9 调价公式的近似权重系数表", -1, u"TiaoJia", false, u"", 5},
              {u"表10 Indexa", -1, u"JiQi", false, u"", 6},
              {u"施组 表2 Inclina", -1, u"XieLv", false, u"", 7},
              {u"施组 表3 Curvella", -1, u"QuXian", false, u"", 8},
              {u"施组 表6 Cyclora", -1, u"ZhouQi", false, u"", 9},
              {u"施组 表7 Planora", -1, u"ZongTi", false, u"", 10},
              {u"用款估算页1", 1, u"YongKuan1", false, u"YongKuan", 20},
              {u"临时用地页1", 1, u"YongDi1", false, u"YongDi", 22},
              {u"分包页1", 1, u"FenBao1", false, u"FenBao", 24},
              {u"特殊分包页1", 1, u"TeShu1", false, u"TeShu", 26}});
    return b.bytes();
}

// Saves and loads with the same image list and the same three fakes, whose load counts add up over
// all the calls of one test.
class ProjectFile : public bidfiletest::FileTest
{
protected:
    // The returned functions point into the fakes, so they may be used only while the fixture
    // lives. Replacing one of them in the returned copy leaves the fixture's own charts as they
    // were.
    ProjectCharts charts() { return {xl.calls(), gl.calls(), zt.calls()}; }

    std::unique_ptr<BidData> newBid()
    {
        auto bid = std::make_unique<BidData>(images);
        fillNewBid(*bid);
        return bid;
    }

    std::unique_ptr<BidData> load(const QString &name = u"bid.bdx"_s)
    {
        return loadProjectFile(path(name), charts(), images);
    }

    std::shared_ptr<widgets::ImageList> images = treeImages();
    // The three payloads differ, so a stream stored or read in another chart's place shows up as a
    // refusal or as different bytes.
    FakeChart xl{"slope"};
    FakeChart gl{"curve!"};
    FakeChart zt{"bars"};
};

TEST_F(ProjectFile, ANewBidSavedAtOnceIsTheFileBuiltByHand)
{
    saveProjectFile(*newBid(), charts(), path());
    const QByteArray bytes = contents();
    EXPECT_EQ(bytes, newBidFile(xl.streamBytes(), gl.streamBytes(), zt.streamBytes()));
    EXPECT_EQ(bytes.left(167), QByteArray(167, '\0'));
    EXPECT_EQ(bytes.mid(171, 28), QByteArray(28, '\0'));
    // Index 843 is position 844, the first byte behind the settings.
    EXPECT_EQ(bytes.mid(843, 9).toHex(' '), "00 01 00 00 00 01 00 00 00"); // spare byte, then one person, ID 1
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"bid.bdx"_s});
}

TEST_F(ProjectFile, SaveOpenSaveGivesTheSameBytesAndTheSameBid)
{
    auto bid = newBid();
    bid->RenYuans.Item(1)->JingLis.Item(3)->ProjectName = u"京沪高速公路第三合同段"_s;
    bid->MachinePages.Item(1)->cJiXies.Item(20)->MC = u"推土机"_s;
    bid->ZhouQiPage.ID = 4;
    // A Long in place of the empty tag makes this section four bytes longer, so the sections
    // behind it must be found by reading on and not at fixed places.
    bid->ZhaoBiaoXiShu.Tag = vb::Variant(vb::Long(9));
    saveProjectFile(*bid, charts(), path());
    const QByteArray first = contents();

    const auto loaded = load();
    EXPECT_EQ(xl.loads + gl.loads + zt.loads, 3);
    EXPECT_EQ(loaded->RenYuans.Item(1)->Name, u"人员1"_s);
    EXPECT_EQ(loaded->RenYuans.Item(1)->JingLis.Item(3)->ProjectName, u"京沪高速公路第三合同段"_s);
    EXPECT_EQ(loaded->MachinePages.Item(1)->cJiXies.Item(20)->MC, u"推土机"_s);
    EXPECT_EQ(loaded->ZhouQiPage.ID, 4);
    EXPECT_EQ(loaded->PageBacks.Item(u"ZhouQi"_s)->OffsetL, 1347.6082f);
    EXPECT_EQ(loaded->PageBacks.Item(u"ZhouQi"_s)->ZoomFactor, 0.75f);
    const auto person = loaded->Tr0.Nodes().Item(u"RenYuan1"_s);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->Text(), u"人员1"_s);
    // The tag must come back as an Integer. Widened to a Long it would have the same value but
    // change the bytes of the next save.
    EXPECT_EQ(person->Tag().type(), vb::VarType::Integer);
    EXPECT_EQ(person->Parent()->Key(), u"RenYuan"_s);
    EXPECT_TRUE(loaded->Tr1.Nodes().Item(u"TeShu"_s)->Expanded());
    EXPECT_EQ(loaded->Tr1.Nodes().Count(), 14);
    // The counters have no section of their own; an open takes them from the PageCount of each
    // kind's settings.
    EXPECT_EQ(loaded->RenYuanCount, 1);
    EXPECT_EQ(loaded->TeShuFenBaoPageCount, 1);

    saveProjectFile(*loaded, charts(), path(u"again.bdx"_s));
    // Equal bytes also cover the fields that are not compared one by one above.
    EXPECT_EQ(contents(u"again.bdx"_s), first);
}

// A counter keeps the highest ID ever given out, not the number of items, so the ID of a deleted
// person is not used again. Here persons 1 to 5 remain and the counter stays at 7, so the next one
// gets 8.
TEST_F(ProjectFile, CountersSurviveDeletionsASaveAndAnOpen)
{
    auto bid = newBid();
    for (vb::Long id = 2; id <= 7; ++id)
        bid->RenYuans.Add(id, u"人员%1"_s.arg(id), true, {}, {}, {});
    bid->RenYuanCount = 7;
    bid->RenYuans.Remove(7);
    bid->RenYuans.Remove(6);
    bid->MachinePages.Remove(1);
    // With no page left, the 3 can come only from the stored counter.
    bid->MachinePageCount = 3;
    saveProjectFile(*bid, charts(), path());
    // The save also writes the counter into the settings of the bid it is given, so the bid in
    // memory changes too.
    EXPECT_EQ(bid->PageBacks.Item(u"RenYuan"_s)->PageCount, 7);

    const auto loaded = load();
    EXPECT_EQ(loaded->RenYuanCount, 7);
    EXPECT_EQ(loaded->MachinePageCount, 3);
    EXPECT_EQ(loaded->RenYuans.Count(), 5);
    EXPECT_EQ(loaded->MachinePages.Count(), 0);
}

TEST_F(ProjectFile, ACounterBehindTheIdsInUseIsRaisedToTheLargest)
{
    auto bid = newBid();
    bid->YongDiPages.Add(9);
    bid->YongDiPageCount = 2; // stored as PageCount 2 beside a page with ID 9
    saveProjectFile(*bid, charts(), path());
    // The open takes the larger of the stored 2 and the highest ID 9, otherwise new pages would in
    // time run into ID 9.
    EXPECT_EQ(load()->YongDiPageCount, 9);
}

// A counter at the largest Long, stored as a kind's PageCount or reached through a page's ID, leaves no ID for
// the next page; the largest counter the programs write still opens.
TEST_F(ProjectFile, ACounterWithNoRoomForTheNextPageIsRefused)
{
    // One more than this, 2147483647, does not fit a Long.
    const vb::Long largestLong = std::numeric_limits<vb::Long>::max();
    const struct
    {
        const char *what;
        std::function<void(BidData &)> damage;
        bool opens;
    } cases[] = {
        {"persons' counter", [=](BidData &bid) { bid.RenYuanCount = largestLong; }, false},
        {"special subcontractors' counter", [=](BidData &bid) { bid.TeShuFenBaoPageCount = largestLong; }, false},
        {"land-use page ID", [=](BidData &bid) { bid.YongDiPages.Add(largestLong); }, false},
        {"largest written counter", [](BidData &bid) { bid.MachinePageCount = bidmodel::largestIDCount; }, true},
    };
    for (const auto &c : cases) {
        auto bid = newBid();
        c.damage(*bid);
        // The save stands outside the try block because it has to accept these bids; the refusal
        // belongs to the open.
        saveProjectFile(*bid, charts(), path());
        if (c.opens) {
            EXPECT_EQ(load()->MachinePageCount, bidmodel::largestIDCount) << c.what;
            continue;
        }
        try {
            load();
            ADD_FAILURE() << c.what << " accepted";
        } catch (const binfile::FormatError &error) {
            EXPECT_EQ(error.problem(), u"页计数 2147483647 已到上限，其后无法再添加页"_s) << c.what;
            EXPECT_EQ(error.fileName(), path()) << c.what;
        }
    }
}

TEST_F(ProjectFile, SavingOverALongerFileLeavesNoneOfIt)
{
    // Far longer than a new bid's file, so remains of the old contents would show as a longer
    // file.
    setContents(QByteArray(100000, 'x'));
    saveProjectFile(*newBid(), charts(), path());
    EXPECT_EQ(contents(), newBidFile(xl.streamBytes(), gl.streamBytes(), zt.streamBytes()));
}

TEST_F(ProjectFile, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    setContents("old bid");
    ProjectCharts failing = charts();
    // This chart's stream is the third in the file, behind nearly all the sections, so the save
    // fails late and not at its start.
    failing.ZT.SaveData = [](const QString &, vb::Long) -> vb::Long { throw vb::RuntimeError(vb::ErrorNumber::DeviceIoError); };
    auto bid = newBid();
    EXPECT_THROW(saveProjectFile(*bid, failing, path()), vb::RuntimeError);
    EXPECT_EQ(contents(), "old bid");
    // The old file being whole and alone shows that the save works in another file and removes it
    // on failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"bid.bdx"_s});
}

TEST_F(ProjectFile, AFileOfAnotherKindIsRefusedBeforeAnythingIsRead)
{
    // The first file has another number and plenty of bytes behind it, the second ends right
    // behind its number, and the third is too short to hold one. All three must give the same
    // error, not one about a short file.
    for (const QByteArray &bytes : {handbytes::Bytes().at(168).longValue(888805).at(400).bytes(),
                                    handbytes::Bytes().at(168).longValue(888802).bytes(), QByteArray("short")}) {
        setContents(bytes);
        try {
            load();
            ADD_FAILURE() << "accepted";
        } catch (const ForeignFileKind &error) {
            EXPECT_TRUE(error.description().endsWith(u"不可识别的文件格式！"_s));
            EXPECT_EQ(error.problem(), u"不可识别的文件格式！"_s);
            EXPECT_EQ(error.expected(), 888800);
        }
    }
    EXPECT_EQ(xl.loads, 0);
}

TEST_F(ProjectFile, AChartThatRefusesItsStreamEndsTheOpenThere)
{
    saveProjectFile(*newBid(), charts(), path());
    // Its payload differs from the one stored for GL, so the fake's LoadData finds other bytes and
    // returns -1, which the open turns into ChartStreamRefused.
    FakeChart other{"other"};
    ProjectCharts refusing = charts();
    refusing.GL = other.calls();
    try {
        loadProjectFile(path(), refusing, images);
        ADD_FAILURE() << "accepted";
    } catch (const ChartStreamRefused &error) {
        EXPECT_EQ(error.fileName(), path());
    }
    EXPECT_EQ(xl.loads, 1);
    EXPECT_EQ(other.loads, 1);
    EXPECT_EQ(zt.loads, 0); // nothing after the refused stream is read
}

TEST_F(ProjectFile, AFileCutAnywhereIsRefused)
{
    saveProjectFile(*newBid(), charts(), path(u"whole.bdx"_s));
    const QByteArray whole = contents(u"whole.bdx"_s);
    // Every byte through the settings and the persons, then every fifth: a cut in each section and chart stream.
    for (qint64 length = 172; length < whole.size(); length += length < 1100 ? 1 : 5) {
        setContents(whole.left(length));
        try {
            load();
            ADD_FAILURE() << "a file cut to " << length << " bytes was accepted";
        } catch (const binfile::FormatError &error) {
            EXPECT_EQ(error.fileName(), path());
            // Reading may stop up to two positions behind the cut, because the next section starts
            // after a spare byte: a file of 843 bytes fails at the persons' count at 845. The
            // settings are read at 200 however short the file is.
            EXPECT_LE(error.position(), std::max<qint64>(length + 2, 200));
        } catch (const ChartStreamRefused &) {
        }
    }
}

TEST_F(ProjectFile, CountsOutOfBoundsAreRefusedAtTheirPosition)
{
    saveProjectFile(*newBid(), charts(), path(u"whole.bdx"_s));
    const QByteArray whole = contents(u"whole.bdx"_s);
    struct Case
    {
        qint64 position;
        qint32 count;
    };
    // The settings' count, the persons' count, the first person's line count (behind its 57-byte record) and the
    // first machinery page's row count (the persons' section is 193 bytes long).
    for (const Case c : {Case{200, 15}, Case{845, 20001}, Case{845 + 4 + 57, 17}, Case{845 + 194 + 8, 21}}) {
        QByteArray bytes = whole;
        qToLittleEndian(c.count, bytes.data() + c.position - 1);
        setContents(bytes);
        try {
            load();
            ADD_FAILURE() << "count " << c.count << " at " << c.position << " accepted";
        } catch (const binfile::FormatError &error) {
            // Only a lower bound, so a reader may report the count itself or a place behind it.
            EXPECT_GE(error.position(), c.position);
        }
    }
}

// Page settings no page-settings dialog or grid could have given are damage, refused at their field: here the
// persons' entry, the second behind the organisation chart's ("JiGou", its 38-byte header at 211), its
// header behind the key "RenYuan" at 258.
TEST_F(ProjectFile, PageSettingsNoPageTakesAreRefusedAtTheirField)
{
    saveProjectFile(*newBid(), charts(), path(u"whole.bdx"_s));
    const QByteArray whole = contents(u"whole.bdx"_s);
    // Copies the bytes because a position such as 276 is not aligned for a float. The copy keeps
    // the file's little-endian order, so the tests expect a host of that order.
    const auto singleAt = [&](qint64 position) {
        float value = 0;
        std::memcpy(&value, whole.constData() + position - 1, 4);
        return value;
    };
    // Makes sure that the typed positions still hit the fields they mean. If an earlier field
    // changed its length, the damage below would land elsewhere and prove nothing.
    ASSERT_EQ(singleAt(276), 10.0f) << "the main font size";
    ASSERT_EQ(singleAt(288), 0.9f) << "the zoom";
    struct Case
    {
        qint64 position;
        float value;
    };
    // The font sizes are at 264, 270 and 276, the left and top offsets at 280 and 284 and the zoom
    // at 288. NAN needs its own cases, since it is neither below a lower bound nor above an upper
    // one.
    const Case cases[] = {
        {276, 1e9f},    {276, NAN},       {264, -1},         {270, 1702},       {280, 1e30f},
        {280, -34021},  {284, INFINITY},  {288, NAN},        {288, 0},          {288, -0.5f},
        {288, 10.01f},
    };
    for (const Case c : cases) {
        QByteArray bytes = whole;
        std::memcpy(bytes.data() + c.position - 1, &c.value, 4);
        setContents(bytes);
        try {
            load();
            ADD_FAILURE() << c.value << " at " << c.position << " accepted";
        } catch (const binfile::FormatError &error) {
            // The position must match exactly here, so each value is checked as its own field is
            // read and not after the whole entry.
            EXPECT_EQ(error.position(), c.position) << c.value;
            EXPECT_EQ(error.fileName(), path());
        }
    }
    // The edges themselves are taken.
    for (const Case c : {Case{276, 1701}, Case{276, 0}, Case{280, -34020}, Case{284, 34020}, Case{288, 10}}) {
        QByteArray bytes = whole;
        std::memcpy(bytes.data() + c.position - 1, &c.value, 4);
        setContents(bytes);
        EXPECT_NO_THROW(load()) << c.value << " at " << c.position;
    }
}

// A kind's counter is stored in the PageCount of its settings, so without the entry the save has
// no place for it and must fail rather than lose the counter.
TEST_F(ProjectFile, SettingsWithoutAPagedKindAreRefused)
{
    auto bid = newBid();
    bid->PageBacks.Remove(u"YiQi"_s);
    EXPECT_THROW(saveProjectFile(*bid, charts(), path()), vb::RuntimeError);
    // The failed save leaves no file under the bid's name, not even an empty one.
    EXPECT_FALSE(QFile::exists(path()));
}

} // namespace
