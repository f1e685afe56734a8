// Damaged sections, for every reader: a section cut short at any byte, a count that no file of its size can
// hold and a variant type code that no stored value has are refused with the byte position where reading
// went wrong, and the model read into is left exactly as it was.
#include "bid/files/biddata.h"
#include "bid/files/records.h"
#include "bid/files/sections.h"
#include "bid/files/treesections.h"
#include "bid/model/tablekind.h"

#include "tests/support/bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using namespace bidmodel;
using binfile::Stream;
using testbytes::hex;
using testbytes::written;

namespace {

// An odd start: sections chain with one spare byte between them, so they start at odd and even positions alike.
constexpr qint64 start = 37;

// A long the sources put into one Tag, so the tests can find where that Tag stands in the written bytes.
constexpr vb::Long tagMark = 0x5A5A5A5A;

std::shared_ptr<widgets::ImageList> pageImages()
{
    auto images = std::make_shared<widgets::ImageList>();
    for (int i = 1; i <= 27; ++i)
        images->Add();
    return images;
}

// What the sections are written from: every kind with texts, numbers and tags of both widths in it.
struct Source : BidData
{
    Source() : BidData(pageImages())
    {
        for (PageClass kind = PageClasses::First; kind <= PageClasses::Last; ++kind)
            PageBacks.Add(PageKindKey(kind));
        PageBacks.Item(u"RenYuan"_s)->PageCount = 3;
        PageBacks.Item(u"JiXie"_s)->HeTongDuan = u"十二"_s;

        const auto person = RenYuans.Add(2, u"张三"_s, true, u"某大学"_s, u"道桥"_s, u"专业，"_s);
        person->JingLis.Item(4)->ProjectName = u"某高速公路"_s;
        RenYuans.Add(3, u"李四"_s, false, {}, {}, {});

        MachinePages.Add(1)->cJiXies.Item(2)->MC = u"压路机"_s;
        YiQiPages.Add(1)->cYiQis.Item(5)->Index = u"5"_s;
        const auto payment = YongKuanPages.Add(4);
        payment->TouBiaoJia = u"1000万"_s;
        payment->Tag = vb::Integer(-1);
        payment->YongKuans.Item(7)->FenQiJinE = u"12.5"_s;
        payment->YongKuans.Item(7)->Tag = vb::Long(tagMark);
        YongDiPages.Add(2)->YongDis.Item(3)->ZuoCe = u"左"_s;
        YongDiPages.Item(2)->YongDis.Item(3)->Tag = vb::Long(tagMark);
        const auto subcontract = FenBaoPages.Add(6);
        subcontract->Name = u"乙公司"_s;
        subcontract->Tag = vb::Long(tagMark);
        subcontract->FenBaos.Item(30)->Tag = vb::Integer(8);

        ZhaoBiaoXiShu.GangCai = u"0.3"_s;
        ZhaoBiaoXiShu.Tag = vb::Long(tagMark);
        JiQi.LaiYuan = u"统计局"_s;
        JiQi.Tag = vb::Long(tagMark);
        ZhouQiPage.ID = 5;
        ZhouQiPage.ZhouQis.Item(9)->Tag = vb::Long(tagMark);

        auto group = Tr0.Nodes().Add(u"JiXie"_s, u"表3"_s, vb::Integer(12), vb::Integer(12));
        group->setTag(vb::Integer(-1));
        group->setExpanded(true);
        Tr0.Nodes().Add(u"JiXie"_s, widgets::Relationship::Child, u"JiXie1"_s, u"机械页1"_s, vb::Integer(16),
                         vb::Integer(17))->setTag(vb::Long(tagMark));
        Tr0.Nodes().Add(u"TiaoJia"_s, u"表9"_s, vb::Integer(5), vb::Integer(5))->setTag(vb::Integer(-1));
    }
};

// What the readers read into: a document that already holds something of its own in every section.
struct Target : BidData
{
    Target() : BidData(pageImages())
    {
        PageBacks.Add(u"JiGou"_s)->ZoomFactor = 0.5f;
        RenYuans.Add(1, u"原有"_s, true, {}, {}, {});
        MachinePages.Add(8);
        YiQiPages.Add(8);
        YongKuanPages.Add(8)->Tips = u"原有"_s;
        YongDiPages.Add(8);
        FenBaoPages.Add(8)->Title = u"原有"_s;
        ZhaoBiaoXiShu.RenGong = u"原有"_s;
        JiQi.RiQi = u"原有"_s;
        ZhouQiPage.ZhouQis.Item(1)->Total = u"原有"_s;
        Tr0.Nodes().Add(u"Old"_s, u"旧"_s, vb::Integer(1), vb::Integer(2));
    }
};

// One section kind: its writer from the source, its reader into the target and the target as its own writer
// stores it (to tell whether a refused read changed anything).
struct SectionKind
{
    const char *name;
    bool isCollection; // begins with a count of items
    bool hasTag;       // the source puts tagMark into one Tag of the section
    std::function<void(Stream &, const Source &)> write;
    std::function<void(Stream &, Target &)> read;
    std::function<void(Stream &, const Target &)> snapshot;
};

void PrintTo(const SectionKind &kind, std::ostream *os) { *os << kind.name; }

// clang-format off
const SectionKind kinds[] = {
    {"PageSettings", true, false,
     [](Stream &s, const Source &b) { writePageBacks(s, b.PageBacks); },
     [](Stream &s, Target &t) { readPageBacks(s, t.PageBacks); },
     [](Stream &s, const Target &t) { writePageBacks(s, t.PageBacks); }},
    {"Persons", true, false,
     [](Stream &s, const Source &b) { writeRenYuans(s, b.RenYuans); },
     [](Stream &s, Target &t) { readRenYuans(s, t.RenYuans); },
     [](Stream &s, const Target &t) { writeRenYuans(s, t.RenYuans); }},
    {"MachineryPages", true, false,
     [](Stream &s, const Source &b) { writeMachinePages(s, b.MachinePages); },
     [](Stream &s, Target &t) { readMachinePages(s, t.MachinePages); },
     [](Stream &s, const Target &t) { writeMachinePages(s, t.MachinePages); }},
    {"InstrumentPages", true, false,
     [](Stream &s, const Source &b) { writeYiQiPages(s, b.YiQiPages); },
     [](Stream &s, Target &t) { readYiQiPages(s, t.YiQiPages); },
     [](Stream &s, const Target &t) { writeYiQiPages(s, t.YiQiPages); }},
    {"FundUsePages", true, true,
     [](Stream &s, const Source &b) { writeYongKuanPages(s, b.YongKuanPages); },
     [](Stream &s, Target &t) { readYongKuanPages(s, t.YongKuanPages); },
     [](Stream &s, const Target &t) { writeYongKuanPages(s, t.YongKuanPages); }},
    {"LandUsePages", true, true,
     [](Stream &s, const Source &b) { writeYongDiPages(s, b.YongDiPages); },
     [](Stream &s, Target &t) { readYongDiPages(s, t.YongDiPages); },
     [](Stream &s, const Target &t) { writeYongDiPages(s, t.YongDiPages); }},
    {"SubcontractorPages", true, true,
     [](Stream &s, const Source &b) { writeFenBaoPages(s, b.FenBaoPages); },
     [](Stream &s, Target &t) { readFenBaoPages(s, t.FenBaoPages); },
     [](Stream &s, const Target &t) { writeFenBaoPages(s, t.FenBaoPages); }},
    {"Weights", false, true,
     [](Stream &s, const Source &b) { writeXiShu(s, b.ZhaoBiaoXiShu); },
     [](Stream &s, Target &t) { readXiShu(s, t.ZhaoBiaoXiShu); },
     [](Stream &s, const Target &t) { writeXiShu(s, t.ZhaoBiaoXiShu); }},
    {"PriceIndex", false, true,
     [](Stream &s, const Source &b) { writeJiQi(s, b.JiQi); },
     [](Stream &s, Target &t) { readJiQi(s, t.JiQi); },
     [](Stream &s, const Target &t) { writeJiQi(s, t.JiQi); }},
    {"PeriodTable", false, true,
     [](Stream &s, const Source &b) { writeZhouQiPage(s, b.ZhouQiPage); },
     [](Stream &s, Target &t) { readZhouQiPage(s, t.ZhouQiPage); },
     [](Stream &s, const Target &t) { writeZhouQiPage(s, t.ZhouQiPage); }},
    {"TreeNodes", true, true,
     [](Stream &s, const Source &b) { writeTreeNodes(s, b.Tr0); },
     [](Stream &s, Target &t) { readTreeNodes(s, t.Tr0); },
     [](Stream &s, const Target &t) { writeTreeNodes(s, t.Tr0); }},
};
// clang-format on

template <typename Keep>
std::vector<SectionKind> kindsThat(Keep keep)
{
    std::vector<SectionKind> result;
    for (const SectionKind &kind : kinds) {
        if (keep(kind))
            result.push_back(kind);
    }
    return result;
}

std::string nameOf(const testing::TestParamInfo<SectionKind> &info) { return info.param.name; }

class DamagedSection : public testing::TestWithParam<SectionKind>
{
protected:
    QByteArray section() const
    {
        const Source source;
        return written([&](Stream &s) { GetParam().write(s, source); });
    }

    QByteArray snapshot() const
    {
        return written([&](Stream &s) { GetParam().snapshot(s, target); });
    }

    // Reads the bytes placed at start of a file that ends behind them; returns where reading stopped.
    qint64 read(const QByteArray &bytes)
    {
        return testbytes::readFrom(QByteArray(start - 1, '\0') + bytes, [&](Stream &s) {
            s.seek(start);
            GetParam().read(s, target);
        });
    }

    // The read is refused at a position within [from, to], naming it; the target stays as the snapshot
    // before shows it.
    void expectRefused(const QByteArray &bytes, qint64 from, qint64 to, const QByteArray &before,
                       const std::string &what)
    {
        try {
            read(bytes);
            ADD_FAILURE() << what << ": accepted";
        } catch (const binfile::FormatError &e) {
            EXPECT_GE(e.position(), from) << what;
            EXPECT_LE(e.position(), to) << what;
            EXPECT_TRUE(e.description().contains(u"第 %1 字节"_s.arg(e.position())))
                << what << ": " << e.description().toStdString();
        }
        EXPECT_EQ(snapshot(), before) << what << ": the model changed";
    }

    Target target;
};

TEST_P(DamagedSection, TheWholeSectionReadsToItsEnd)
{
    const QByteArray bytes = section();
    EXPECT_EQ(read(bytes), start + bytes.size());
}

TEST_P(DamagedSection, ACutAtAnyByteIsRefused)
{
    const QByteArray bytes = section();
    const QByteArray before = snapshot();
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        expectRefused(bytes.left(cut), start, start + cut, before, "cut after " + std::to_string(cut) + " bytes");
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DamagedSection, testing::ValuesIn(kinds), nameOf);

class DamagedCount : public DamagedSection
{
};

TEST_P(DamagedCount, ACountNoFileOfItsSizeCanHoldIsRefusedANegativeOneReadsAsNone)
{
    const QByteArray before = snapshot();
    // Two billion items behind the count, with room for barely one: refused at the count itself.
    expectRefused(hex("FFFFFF7F") + QByteArray(48, '\0'), start, start, before, "a count of 2^31 - 1");
    // A count of 0 or less is no damage: stored files may hold one, and it reads as none.
    EXPECT_EQ(read(hex("00000080") + QByteArray(48, '\0')), start + 4);
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, DamagedCount,
                         testing::ValuesIn(kindsThat([](const SectionKind &kind) { return kind.isCollection; })),
                         nameOf);

class DamagedTag : public DamagedSection
{
};

// A Tag whose type code no stored value has, wherever a section carries one.
TEST_P(DamagedTag, AnUnknownVariantTypeIsRefusedAtItsTag)
{
    QByteArray bytes = section();
    const qsizetype tag = bytes.indexOf(hex("0300") + hex("5A5A5A5A"));
    ASSERT_GE(tag, 0);
    const QByteArray before = snapshot();
    for (const char *code : {"0900", "0D00", "0420", "2400"}) { // object, data object, array, user type
        bytes.replace(tag, 2, hex(code));
        expectRefused(bytes, start + tag, start + tag, before, std::string("type code ") + code);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTaggedSection, DamagedTag,
                         testing::ValuesIn(kindsThat([](const SectionKind &kind) { return kind.hasTag; })),
                         nameOf);

} // namespace
