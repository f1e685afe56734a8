// The single-table files: exports against files put together by hand, imports that renumber and append, and
// files an import refuses without changing anything of the bid.
#include "bid/files/soletables.h"

#include "bid/files/fileframe.h"
#include "bid/files/newbid.h"
#include "bid/files/sections.h"
#include "bid/files/treesections.h"

#include "tests/bid/files/bidfiletest.h"
#include "tests/bid/files/fakecharts.h"
#include "tests/bid/files/handbytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using bidfiletest::treeImages;
using fakecharts::FakeChart;
namespace k = bidmodel::PageClasses;

namespace {

// Everything of a bid an import could change, as bytes.
QByteArray snapshot(const BidData &bid)
{
    // Bytes make two states comparable with a single ==. Trees and counters are included because a
    // failed import could change those while the pages still look untouched.
    QByteArray bytes;
    binfile::Stream s(bytes);
    writePageBacks(s, bid.PageBacks);
    writeRenYuans(s, bid.RenYuans);
    writeMachinePages(s, bid.MachinePages);
    writeYiQiPages(s, bid.YiQiPages);
    writeYongKuanPages(s, bid.YongKuanPages);
    writeYongDiPages(s, bid.YongDiPages);
    writeFenBaoPages(s, bid.FenBaoPages);
    writeFenBaoPages(s, bid.TeShuFenBaoPages);
    writeXiShu(s, bid.ZhaoBiaoXiShu);
    writeXiShu(s, bid.TouBiaoXiShu);
    writeJiQi(s, bid.JiQi);
    writeZhouQiPage(s, bid.ZhouQiPage);
    writeTreeNodes(s, bid.Tr0);
    writeTreeNodes(s, bid.Tr1);
    // Relies on the paged kinds having consecutive values from RenYuan to TeShu, each with a
    // counter of its own.
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind)
        s.putLong(*counterOf(bid, kind));
    return bytes;
}

// A person as a new bid's person record holds it, with 16 empty work-experience lines.
void person(handbytes::Bytes &b, qint32 id, const QString &name)
{
    // Twelve texts in a row: the name, seven empty ones, three presets and another empty one. The
    // flag, the line count and four empty texts for each of the 16 lines follow.
    b.longValue(id).text(name).texts(7).text(u"（学校）"_s).text(u"（专业）"_s).text(u"专业，"_s).text({});
    b.boolean(true).longValue(16).texts(16 * 4);
}

// The page settings header of a grid kind as a new bid has them, with the page count given.
void header(handbytes::Bytes &b, qint32 pageCount, float offsetL, float offsetT, float zoom = 0.9f)
{
    b.at(168).longValue(0).at(200); // the kind is put in by the caller
    // Counted from 200, the page count is at 200, the font sizes are at 206, 212 and 218, the
    // offsets at 222 and 226, the zoom at 230, and the text runs from 234 to 237.
    b.longValue(pageCount).boolean(false).single(16).boolean(false).single(12).boolean(false).single(10);
    b.single(offsetL).single(offsetT).single(zoom).text(u"一"_s);
}

// The kinds whose single-table files a bid exports with page settings, the paged ones first.
constexpr bidmodel::PageClass gridKinds[] = {k::RenYuan, k::JiXie,  k::YiQi,    k::YongKuan, k::YongDi,
                                             k::FenBao,  k::TeShu,  k::TiaoJia, k::JiQi,     k::ZhouQi};

QByteArray withKind(QByteArray bytes, qint32 kind)
{
    // Position 168 is index 167. The array comes in by value, so the caller's bytes keep their own
    // kind, and it must hold at least 171 bytes.
    qToLittleEndian(kind, bytes.data() + 167);
    return bytes;
}

// Gives each test a freshly filled bid with one page of each paged kind. Its helpers either spell
// out a file field by field or let the bid export one, which then serves as material to damage.
class SoleFiles : public bidfiletest::FileTest
{
protected:
    // bid is declared further down but is already constructed here, since members are initialized
    // before the constructor's body runs.
    SoleFiles() { fillNewBid(bid); }

    QString write(const QString &name, const QByteArray &bytes) const { return setContents(bytes, name); }

    // Persons 2, 5 and 7, the counter at 7, as their page commands leave them.
    void personsTwoFiveSeven()
    {
        // The person and its tree node are held separately, so they have to be removed and added
        // as a pair to keep collection and tree in step.
        bid.RenYuans.Remove(1);
        bid.Tr0.Nodes().Remove(u"RenYuan1"_s);
        for (vb::Long id : {2, 5, 7}) {
            bid.RenYuans.Add(id, u"人员%1"_s.arg(id), true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
            bid.Tr0.Nodes()
                .Add(u"RenYuan"_s, widgets::Relationship::Child, u"RenYuan%1"_s.arg(id), u"人员%1"_s.arg(id), 14, 15)
                ->setTag(vb::Variant(id));
        }
        // The counter holds the highest ID given out, 7, and not the number of persons, 3. An
        // import numbers on from it.
        bid.RenYuanCount = 7;
    }

    // A machinery file of two pages stored with the given IDs, the second's row 1 named.
    QString machineryFile(qint32 firstId, qint32 secondId)
    {
        handbytes::Bytes b;
        header(b, 2, 1353.459f, 2664.9f);
        b.spare().longValue(2);
        // If both IDs are equal, the comparison with secondId holds for both pages, and each gets
        // a named row 1.
        for (qint32 id : {firstId, secondId}) {
            b.longValue(id).longValue(20);
            for (int i = 1; i <= 20; ++i)
                b.longValue(i).longValue(i).text(id == secondId && i == 1 ? u"压路机"_s : QString()).texts(9);
        }
        // The file ends right behind the pages, without a tree branch; an import takes it all the
        // same.
        return write(u"two.QJX"_s, withKind(b.bytes(), FileKinds::JiXie));
    }

    // The kind's file as the bid exports it.
    QByteArray exported(bidmodel::PageClass kind)
    {
        const QString whole = path(u"whole"_s);
        // Kind values up to TeShu are the paged kinds. Those above have a single page and their
        // own pair of functions.
        kind <= k::TeShu ? exportPagedKind(bid, kind, whole) : exportOnePageKind(bid, kind, whole);
        return contents(u"whole"_s);
    }

    BidData bid{treeImages()};
};

TEST_F(SoleFiles, APersonsFileIsTheFileBuiltByHand)
{
    personsTwoFiveSeven();
    exportPagedKind(bid, k::RenYuan, path(u"persons.QRY"_s));

    handbytes::Bytes b;
    // The page count in the header is the counter, 7, although only three persons follow.
    header(b, 7, 1353.459f, 2664.9f);
    EXPECT_EQ(b.position(), 238); // the header fills 200 to 237
    // The spare byte at 238 keeps the settings and the section apart, so the count of persons
    // starts at 239.
    b.spare().longValue(3);
    for (qint32 id : {2, 5, 7})
        person(b, id, u"人员%1"_s.arg(id));
    // Four tree rows, the group and its three children, behind another spare byte.
    b.spare().longValue(4);
    b.text(u"表2 拟在本合同工程任职的Vitaroll表"_s).integerTag(-1).text(u"RenYuan"_s).boolean(true).text({});
    b.integer(1).integer(1);
    for (qint32 id : {2, 5, 7}) {
        b.text(u"人员%1"_s.arg(id)).longTag(id).text(u"RenYuan%1"_s.arg(id)).boolean(false).text(u"RenYuan"_s);
        // The file holds 1 and 2 here, although the nodes were added with 14 and 15.
        b.integer(1).integer(2);
    }
    EXPECT_EQ(contents(u"persons.QRY"_s), withKind(b.bytes(), 888805));
}

TEST_F(SoleFiles, AKindWithoutPagesIsACountOfNoneAndTheGroupAlone)
{
    bid.MachinePages.Remove(1);
    bid.Tr0.Nodes().Remove(u"JiXie1"_s);
    exportPagedKind(bid, k::JiXie, path(u"none.QJX"_s));

    handbytes::Bytes b;
    // The counter still stands at 1 after the page is gone, and that is what the header shows.
    header(b, 1, 1353.459f, 2664.9f);
    // The count 0 fills 239 to 242, the spare byte is at 243, and the single tree row is the
    // group.
    b.spare().longValue(0).spare().longValue(1);
    b.text(u"表3 拟投入本合同工程的Gearoll表"_s).integerTag(-1).text(u"JiXie"_s).boolean(true).text({});
    b.integer(1).integer(1);
    EXPECT_EQ(contents(u"none.QJX"_s), withKind(b.bytes(), 888806));

    // Imported, it adds nothing, leaves the counter and takes the settings.
    bid.PageBacks.Item(u"JiXie"_s)->MainFontSize = 14;
    const QByteArray before = snapshot(bid);
    EXPECT_EQ(importPagedKind(bid, k::JiXie, path(u"none.QJX"_s)), 0);
    EXPECT_EQ(bid.MachinePageCount, 1);
    EXPECT_EQ(bid.PageBacks.Item(u"JiXie"_s)->MainFontSize, 10);
    EXPECT_NE(snapshot(bid), before);
}

TEST_F(SoleFiles, AWeightsFileHoldsBothSetsBehindTheHeader)
{
    bid.ZhaoBiaoXiShu.GuDing = u"0.15"_s;
    bid.TouBiaoXiShu.RenGong = u"0.2"_s;
    exportOnePageKind(bid, k::TiaoJia, path(u"weights.QXS"_s));

    handbytes::Bytes b;
    header(b, 0, 1417.5f, 2268);
    b.spare();
    EXPECT_EQ(b.position(), 239);
    // Each set is eight texts and a Tag. GuDing is the first text and RenGong the second, so
    // swapped fields or swapped sets would change the bytes. The spare byte stands between the
    // sets and not behind the last one.
    b.text(u"0.15"_s).texts(6).text(u"100"_s).emptyTag().spare();
    b.text({}).text(u"0.2"_s).texts(5).text(u"100"_s).emptyTag();
    EXPECT_EQ(contents(u"weights.QXS"_s), withKind(b.bytes(), 888812));
}

TEST_F(SoleFiles, AChartFileIsTheFrameAndTheControlsStream)
{
    FakeChart curve{"curve"};
    exportChart(k::QuXian, curve.calls(), path(u"curve.QGL"_s));
    const QByteArray bytes = contents(u"curve.QGL"_s);
    // A chart file has no settings header: 199 bytes that are zero except for the kind, then the
    // control's stream from 200 on.
    EXPECT_EQ(bytes, withKind(QByteArray(199, '\0'), 888803) + curve.streamBytes());

    FakeChart other{"curve"};
    importChart(k::QuXian, other.calls(), path(u"curve.QGL"_s));
    EXPECT_EQ(other.loaded, "curve");

    // Another chart's file never reaches the control; a stream the control refuses is reported.
    FakeChart slope{"slope"};
    exportChart(k::XieLv, slope.calls(), path(u"slope.QXL"_s));
    EXPECT_THROW(importChart(k::QuXian, other.calls(), path(u"slope.QXL"_s)), ForeignFileKind);
    // Still 1 from the import that worked, so the kind is checked before the control is asked to
    // load anything.
    EXPECT_EQ(other.loads, 1);
    // The kind is right this time, so the frame is accepted and the refusal comes from the
    // control.
    write(u"bad.QGL"_s, withKind(QByteArray(199, '\0'), 888803) + "junk");
    EXPECT_THROW(importChart(k::QuXian, other.calls(), path(u"bad.QGL"_s)), ChartStreamRefused);
}

TEST_F(SoleFiles, PersonsAreAppendedUnderNewIdsFromTheCounter)
{
    personsTwoFiveSeven();
    exportPagedKind(bid, k::RenYuan, path(u"persons.QRY"_s));

    BidData other{treeImages()};
    fillNewBid(other);
    // The stored IDs 2, 5 and 7 become 11, 12 and 13, although 2 to 10 are unused in this bid:
    // numbering goes on from the counter and fills no gaps.
    other.RenYuanCount = 10;
    other.PageBacks.Item(u"RenYuan"_s)->ZoomFactor = 1.25f;
    EXPECT_EQ(importPagedKind(other, k::RenYuan, path(u"persons.QRY"_s)), 3);
    EXPECT_EQ(other.RenYuanCount, 13);
    QStringList keys;
    for (auto child = other.Tr0.Nodes().Item(u"RenYuan"_s)->Child(); child; child = child->Next())
        keys << child->Key() + u"="_s + child->Text();
    // The key carries the new ID while the text is the name from the file, so person 2 becomes
    // RenYuan11 and is still called 人员2.
    EXPECT_EQ(keys, (QStringList{u"RenYuan1=人员1"_s, u"RenYuan11=人员2"_s, u"RenYuan12=人员5"_s,
                                 u"RenYuan13=人员7"_s}));
    const auto node = other.Tr0.Nodes().Item(u"RenYuan13"_s);
    EXPECT_EQ(node->Tag(), vb::Variant(vb::Long(13)));
    // A Tag of type Integer would take two value bytes in a saved tree row instead of four, so the
    // type is checked along with the value.
    EXPECT_EQ(node->Tag().type(), vb::VarType::Long);
    EXPECT_EQ(node->Image(), vb::Variant(14));
    EXPECT_EQ(node->SelectedImage(), vb::Variant(15));
    EXPECT_EQ(other.RenYuans.Item(12)->Name, u"人员5"_s);
    EXPECT_EQ(other.RenYuans.Item(12)->ID, 12);
    EXPECT_FALSE(other.RenYuans.Item(5));
    // The settings: the file's fonts, offsets and contract section; the bid's own zoom and page count.
    EXPECT_EQ(other.PageBacks.Item(u"RenYuan"_s)->ZoomFactor, 1.25f);
    // The header in the file says 7, yet the bid's own 1 stays.
    EXPECT_EQ(other.PageBacks.Item(u"RenYuan"_s)->PageCount, 1);
}

TEST_F(SoleFiles, MachineryPagesTakeTheNextIdsTwiceOver)
{
    const QString file = machineryFile(1, 2);
    // The file's IDs 1 and 2 do not matter, even though the bid has a page 1: the first import
    // gives out 6 and 7, the second 8 and 9.
    bid.MachinePageCount = 5;
    EXPECT_EQ(importPagedKind(bid, k::JiXie, file), 2);
    EXPECT_EQ(bid.MachinePageCount, 7);
    for (vb::Long id : {6, 7}) {
        const auto node = bid.Tr0.Nodes().Item(u"JiXie%1"_s.arg(id));
        ASSERT_TRUE(node) << id;
        // The text of a page is made from its new ID, unlike that of a person, which is the stored
        // name.
        EXPECT_EQ(node->Text(), u"机械页%1"_s.arg(id));
        EXPECT_EQ(node->Tag(), vb::Variant(id));
        EXPECT_EQ(node->Parent()->Key(), u"JiXie"_s);
        EXPECT_EQ(node->Image(), vb::Variant(16));
    }
    EXPECT_EQ(bid.MachinePages.Item(7)->cJiXies.Item(1)->MC, u"压路机"_s);
    EXPECT_EQ(importPagedKind(bid, k::JiXie, file), 2);
    EXPECT_EQ(bid.MachinePageCount, 9);
    EXPECT_EQ(bid.MachinePages.Item(9)->cJiXies.Item(1)->MC, u"压路机"_s);
    // Page 1 of the new bid and two pages from each import; the IDs 2 to 5 stay unused.
    EXPECT_EQ(bid.MachinePages.Count(), 5);
}

TEST_F(SoleFiles, PagesStoredWithOneIdGetConsecutiveIds)
{
    // In a machinery section of a bid file a repeated ID is refused. Here the pages are numbered
    // anew, as 2 and 3, so the stored IDs may repeat.
    EXPECT_EQ(importPagedKind(bid, k::JiXie, machineryFile(4, 4)), 2);
    EXPECT_TRUE(bid.MachinePages.Item(2));
    EXPECT_TRUE(bid.MachinePages.Item(3));
    EXPECT_EQ(bid.MachinePageCount, 3);
}

TEST_F(SoleFiles, AnEmptyNameGivesAnEmptyNodeAndUncoveredRowsKeepTheirPresets)
{
    handbytes::Bytes b;
    header(b, 3, 1, 2);
    b.spare().longValue(2);
    person(b, 3, {});
    // Stored under ID 3 like the person before it, and with only one of the sixteen
    // work-experience lines.
    b.longValue(3).text(u"无名"_s).texts(11).boolean(false).longValue(1).text(u"2001～2003"_s).texts(3);
    importPagedKind(bid, k::RenYuan, write(u"names.QRY"_s, withKind(b.bytes(), 888805)));
    // An empty name is taken as it is; no text is made up from the ID.
    EXPECT_EQ(bid.Tr0.Nodes().Item(u"RenYuan2"_s)->Text(), QString());
    EXPECT_EQ(bid.RenYuans.Item(3)->JingLis.Item(1)->BeginEndYear, u"2001～2003"_s);
    EXPECT_EQ(bid.RenYuans.Item(3)->JingLis.Count(), 16);
    EXPECT_FALSE(bid.RenYuans.Item(3)->IsFirst);

    handbytes::Bytes land;
    header(land, 1, 1, 2);
    // One page, stored with ID 8, that holds only one of its 17 rows.
    land.spare().longValue(1).longValue(8).longValue(1);
    land.longValue(1).text(u"拌和场"_s).texts(7).text(u"右侧"_s).emptyTag();
    importPagedKind(bid, k::YongDi, write(u"land.QYD"_s, withKind(land.bytes(), 888809)));
    const auto page = bid.YongDiPages.Item(2);
    EXPECT_EQ(page->YongDis.Item(1)->YouCe, u"右侧"_s);
    // Row 17 is not in the file, so the label that a new page has there remains.
    EXPECT_EQ(page->YongDis.Item(17)->YongTu, u"租用面积合计"_s);
    EXPECT_EQ(bid.Tr1.Nodes().Item(u"YongDi2"_s)->Text(), u"临时用地页2"_s);
}

TEST_F(SoleFiles, EveryKindRoundTripsIntoAnotherBid)
{
    bid.FenBaoPages.Item(1)->Address = u"西安"_s;
    bid.TeShuFenBaoPages.Item(1)->FenBaos.Item(2)->JiaZhi = u"12.5"_s;
    bid.YongKuanPages.Item(1)->TouBiaoJia = u"3000"_s;
    bid.YiQiPages.Item(1)->cYiQis.Item(3)->Index = u"3-1"_s;
    bid.JiQi.LaiYuan = u"统计局"_s;
    bid.ZhouQiPage.ZhouQis.Item(10)->Total = u"18"_s;
    bid.ZhouQiPage.ID = 3;
    bid.PageBacks.Item(u"FenBao"_s)->HeTongDuan = u"十二"_s;

    BidData other{treeImages()};
    fillNewBid(other);
    // The other bid starts with a page 1 of each paged kind, so each import adds a page 2, and the
    // changed fields are looked up there. The three kinds in the next loop are overwritten in
    // place instead.
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind) {
        const QString file = path(u"kind%1"_s.arg(kind));
        exportPagedKind(bid, kind, file);
        EXPECT_EQ(importPagedKind(other, kind, file), 1) << kind;
        EXPECT_EQ(*counterOf(other, kind), 2) << kind;
    }
    for (bidmodel::PageClass kind : {k::TiaoJia, k::JiQi, k::ZhouQi}) {
        const QString file = path(u"kind%1"_s.arg(kind));
        exportOnePageKind(bid, kind, file);
        importOnePageKind(other, kind, file);
    }
    EXPECT_EQ(other.FenBaoPages.Item(2)->Address, u"西安"_s);
    EXPECT_EQ(other.PageBacks.Item(u"FenBao"_s)->HeTongDuan, u"十二"_s);
    EXPECT_EQ(other.TeShuFenBaoPages.Item(2)->FenBaos.Item(2)->JiaZhi, u"12.5"_s);
    EXPECT_EQ(other.Tr1.Nodes().Item(u"TeShu2"_s)->Text(), u"特殊分包页2"_s);
    EXPECT_EQ(other.YongKuanPages.Item(2)->TouBiaoJia, u"3000"_s);
    EXPECT_EQ(other.YiQiPages.Item(2)->cYiQis.Item(3)->Index, u"3-1"_s);
    EXPECT_EQ(other.JiQi.LaiYuan, u"统计局"_s);
    EXPECT_EQ(other.ZhouQiPage.ZhouQis.Item(10)->Total, u"18"_s);
    EXPECT_EQ(other.ZhouQiPage.ID, 3);
}

TEST_F(SoleFiles, APeriodFileOverwritesOnlyTheRowsItHoldsAndOneWithMoreRowsIsRefused)
{
    // Two rows are a partial table, and eleven are one more than the ten it has.
    for (int rows : {2, 11}) {
        handbytes::Bytes b;
        header(b, 0, 1, 2, 0.75f);
        b.spare().longValue(6).longValue(rows);
        for (int i = 1; i <= rows; ++i)
            b.longValue(i).text(u"%1"_s.arg(i)).text(u"桥%1"_s.arg(i)).texts(6).emptyTag();
        write(u"period.QZQ"_s, withKind(b.bytes(), 888814));
        // Taken anew in each round, because the import of two rows has already changed the bid
        // when eleven are tried.
        const QByteArray before = snapshot(bid);
        if (rows > 10) {
            EXPECT_THROW(importOnePageKind(bid, k::ZhouQi, path(u"period.QZQ"_s)), binfile::FormatError);
            EXPECT_EQ(snapshot(bid), before);
            continue;
        }
        importOnePageKind(bid, k::ZhouQi, path(u"period.QZQ"_s));
        EXPECT_EQ(bid.ZhouQiPage.ZhouQis.Item(2)->XiangMu, u"桥2"_s);
        EXPECT_EQ(bid.ZhouQiPage.ZhouQis.Item(3)->XiangMu, u"路面基层"_s);
        EXPECT_EQ(bid.ZhouQiPage.ID, 6);
        EXPECT_EQ(bid.PageBacks.Item(u"ZhouQi"_s)->OffsetL, 1);
    }
}

TEST_F(SoleFiles, AFileOfAnotherKindChangesNothing)
{
    exportPagedKind(bid, k::JiXie, path(u"m.QJX"_s));
    exportOnePageKind(bid, k::JiQi, path(u"i.QJQ"_s));
    // Apart from the kind, these are 400 zero bytes, and the refusal still is the one for a
    // foreign kind.
    write(u"bid.bdx"_s, withKind(QByteArray(400, '\0'), FileKinds::Project));
    FakeChart slope{"slope"};
    exportChart(k::XieLv, slope.calls(), path(u"s.QXL"_s));
    const QByteArray before = snapshot(bid);
    EXPECT_THROW(importPagedKind(bid, k::RenYuan, path(u"m.QJX"_s)), ForeignFileKind);
    EXPECT_THROW(importPagedKind(bid, k::RenYuan, path(u"bid.bdx"_s)), ForeignFileKind);
    EXPECT_THROW(importOnePageKind(bid, k::TiaoJia, path(u"i.QJQ"_s)), ForeignFileKind);
    EXPECT_THROW(importOnePageKind(bid, k::TiaoJia, path(u"s.QXL"_s)), ForeignFileKind);
    EXPECT_EQ(snapshot(bid), before);
}

TEST_F(SoleFiles, AnImportThatWouldCollideOrOverfillChangesNothing)
{
    const QString file = machineryFile(1, 2);
    // The counter lags behind a page in use: the second page would take ID 2.
    bid.MachinePages.Add(2);
    QByteArray before = snapshot(bid);
    EXPECT_THROW(importPagedKind(bid, k::JiXie, file), vb::RuntimeError);
    EXPECT_EQ(snapshot(bid), before);

    // A node already holds the key the first page would take.
    bid.MachinePageCount = 5;
    // There is no page 6, only a node with the key that page would need, so a check of the page
    // IDs alone would miss this collision.
    bid.Tr0.Nodes().Add(u"JiXie"_s, widgets::Relationship::Child, u"JiXie6"_s, u"x"_s, 16, 17);
    before = snapshot(bid);
    EXPECT_THROW(importPagedKind(bid, k::JiXie, file), vb::RuntimeError);
    EXPECT_EQ(snapshot(bid), before);

    // More pages than a bid file can hold.
    bid.MachinePageCount = 100;
    // The IDs from 10003 up stay clear of 101 and 102, which the import would give out, so only
    // the number of pages stands in the way: 1999 + 2 = 2001.
    for (vb::Long id = 3; bid.MachinePages.Count() < 1999; ++id)
        bid.MachinePages.Add(id + 10000);
    before = snapshot(bid);
    EXPECT_THROW(importPagedKind(bid, k::JiXie, file), binfile::FormatError);
    EXPECT_EQ(snapshot(bid), before);
}

TEST_F(SoleFiles, EveryImportRefusesACutOrAnOversizedCountAndChangesNothing)
{
    bid.RenYuans.Item(1)->JingLis.Item(2)->Remark = u"优"_s;
    const QByteArray before = snapshot(bid);
    for (bidmodel::PageClass kind : gridKinds) {
        SCOPED_TRACE(kind);
        const bool paged = kind <= k::TeShu;
        const QByteArray bytes = exported(kind);
        // True only if a FormatError was thrown and the bid is byte for byte as before. An
        // exception of another type leaves the lambda and fails the test.
        const auto refused = [&](const QByteArray &mutated) {
            write(u"mutated"_s, mutated);
            try {
                // importPagedKind returns a count and importOnePageKind returns nothing, so the
                // cast gives both arms of the conditional the type void.
                paged ? void(importPagedKind(bid, kind, path(u"mutated"_s)))
                      : importOnePageKind(bid, kind, path(u"mutated"_s));
            } catch (const binfile::FormatError &) {
                return snapshot(bid) == before;
            }
            return false;
        };
        // An import reads up to the end of the section; a paged kind's tree branch behind it is not read.
        qint64 readEnd = bytes.size();
        if (paged) {
            QByteArray branch;
            binfile::Stream s(branch);
            writeNodeBranch(s, *treeOf(bid, kind).Nodes().Item(bidmodel::PageKindKey(kind)));
            // Takes off the branch and the spare byte in front of it. An import would not notice a
            // cut inside them, so such a cut cannot be expected to fail.
            readEnd -= 1 + branch.size();
        }
        for (qint64 length = 0; length < readEnd; ++length)
            ASSERT_TRUE(refused(bytes.left(length))) << "cut to " << length << " of " << readEnd;

        // The count of persons or pages (the period table's row count) far out of bounds.
        const qint64 countAt = kind == k::ZhouQi ? 243 : 239;
        // Besides the largest 32-bit number, a value closer to the limits is tried, such as 2001
        // pages where 2000 are allowed or 11 rows where there are ten.
        const QList<qint32> counts = paged ? QList<qint32>{0x7fffffff, kind == k::RenYuan ? 20001 : 2001}
                                           : QList<qint32>{0x7fffffff, 11};
        if (kind == k::TiaoJia || kind == k::JiQi)
            continue; // a record without counts: its texts' byte counts are what the cuts reach
        for (qint32 count : counts) {
            QByteArray mutated = bytes;
            qToLittleEndian(count, mutated.data() + countAt - 1);
            EXPECT_TRUE(refused(mutated)) << "count " << count;
        }
    }
}

// A header whose page settings no page could take is refused before anything of the file is taken, the period
// table's rows, which its reader fills in place, included.
TEST_F(SoleFiles, EveryImportRefusesPageSettingsNoPageTakesAndChangesNothing)
{
    const QByteArray before = snapshot(bid);
    struct Case
    {
        qint64 position; // in the header at 200
        float value;
    };
    // 206, 212 and 218 are the font sizes, 222 and 226 the offsets, and 230 is the zoom. NaN gets
    // cases of its own because it is neither below a lower bound nor above an upper one, so a
    // check written as two such comparisons lets it through.
    const Case cases[] = {{218, 1e9f}, {206, -2}, {212, NAN}, {222, 1e9f},
                          {226, NAN},  {230, NAN}, {230, 0},   {230, 11}};
    for (bidmodel::PageClass kind : gridKinds) {
        SCOPED_TRACE(kind);
        const bool paged = kind <= k::TeShu;
        const QByteArray bytes = exported(kind);
        for (const Case c : cases) {
            QByteArray mutated = bytes;
            // Overwrites one single with the host's own four bytes, which match the file's order
            // on a little-endian machine.
            std::memcpy(mutated.data() + c.position - 1, &c.value, 4);
            write(u"mutated"_s, mutated);
            try {
                paged ? void(importPagedKind(bid, kind, path(u"mutated"_s)))
                      : importOnePageKind(bid, kind, path(u"mutated"_s));
                // Does not end the test, so the snapshot below is still compared and the remaining
                // cases still run.
                ADD_FAILURE() << c.value << " at " << c.position << " accepted";
            } catch (const binfile::FormatError &error) {
                // The position identifies the field that was refused, so a refusal for some other
                // reason does not pass.
                EXPECT_EQ(error.position(), c.position);
            }
            EXPECT_EQ(snapshot(bid), before) << c.value << " at " << c.position;
        }
    }
}

} // namespace
