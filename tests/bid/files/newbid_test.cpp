// What a new bid holds before anything is typed: the trees' nodes as the page commands expect them, the first
// person and pages, the counters and the page settings of every kind.
#include "bid/files/newbid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidfiles;

namespace {

// Fills an empty bid with fillNewBid and compares the result with values typed in here, so no file
// is involved. The first test follows the two trees from a group down to its first page. The
// second follows the data beside them, where a first person or page, its counter and its kind's
// PageCount have to agree on 1.
TEST(NewBid, TreesHoldOneGroupPerKindAndAFirstPageUnderEachPagedKind)
{
    BidData bid;
    fillNewBid(bid);
    QStringList tr0;
    for (const auto &node : bid.Tr0.Nodes())
        tr0 << node->Key();
    // Order matters here: each first page comes directly behind its own group.
    EXPECT_EQ(tr0, (QStringList{u"RenYuan"_s, u"RenYuan1"_s, u"JiXie"_s, u"JiXie1"_s, u"YiQi"_s, u"YiQi1"_s}));
    // Ten groups and four pages, since six of the kinds in this tree have no page nodes.
    EXPECT_EQ(bid.Tr1.Nodes().Count(), 14);
    EXPECT_FALSE(bid.Tr0.Nodes().Item(u"JiGou"_s));
    EXPECT_FALSE(bid.Tr1.Nodes().Item(u"JiGou"_s));

    const auto group = bid.Tr1.Nodes().Item(u"YongDi"_s);
    EXPECT_EQ(group->Tag(), vb::Variant(vb::Integer(-1)));
    EXPECT_TRUE(group->Expanded());
    EXPECT_EQ(group->Image(), vb::Variant(2));
    const auto page = bid.Tr1.Nodes().Item(u"YongDi1"_s);
    EXPECT_EQ(page->Parent(), group);
    EXPECT_EQ(page->Text(), u"临时用地页1"_s);
    // The type is checked apart from the value because a stored tag carries its type code, and an
    // Integer takes two bytes where a Long takes four.
    EXPECT_EQ(page->Tag().type(), vb::VarType::Integer);
    EXPECT_EQ(page->Tag(), vb::Variant(vb::Integer(1)));
    EXPECT_EQ(page->SelectedImage(), vb::Variant(23));
    const auto onePage = bid.Tr1.Nodes().Item(u"ZhouQi"_s);
    EXPECT_EQ(onePage->Children(), 0);
    EXPECT_FALSE(onePage->Expanded());
    EXPECT_EQ(onePage->Tag(), vb::Variant(vb::Integer(-1)));
}

TEST(NewBid, FirstPersonAndPagesCountersAndSettings)
{
    BidData bid;
    fillNewBid(bid);
    const auto person = bid.RenYuans.Item(1);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->Name, u"人员1"_s);
    EXPECT_TRUE(person->IsFirst);
    EXPECT_EQ(person->SchoolMajorTag, u"专业，"_s);
    EXPECT_EQ(bid.TeShuFenBaoPages.Count(), 1);
    for (bidmodel::PageClass kind = bidmodel::PageClasses::RenYuan; kind <= bidmodel::PageClasses::TeShu; ++kind)
        EXPECT_EQ(*counterOf(bid, kind), 1) << kind; // the next person or page gets ID 2

    // The order matters as well as the number, because the project file stores the settings in
    // this order.
    ASSERT_EQ(bid.PageBacks.Count(), 14);
    EXPECT_EQ(bid.PageBacks.Item(1)->Key, u"JiGou"_s);
    EXPECT_EQ(bid.PageBacks.Item(14)->Key, u"ZongTi"_s);
    // The chart kinds have no pages to count and no fonts or offsets, yet their zoom is still 0.9
    // and not 0.
    for (const QString &chart : {u"JiGou"_s, u"XieLv"_s, u"QuXian"_s, u"ZongTi"_s}) {
        const auto settings = bid.PageBacks.Item(chart);
        EXPECT_EQ(settings->PageCount, 0);
        EXPECT_EQ(settings->ZoomFactor, 0.9f);
        EXPECT_EQ(settings->TitleFontSize, 0);
        EXPECT_EQ(settings->OffsetL, 0);
        EXPECT_EQ(settings->HeTongDuan, u"一"_s);
    }
    const auto person2 = bid.PageBacks.Item(u"RenYuan"_s);
    EXPECT_EQ(person2->PageCount, 1);
    EXPECT_EQ(person2->OffsetT, 2664.9f);
    EXPECT_EQ(person2->MainFontSize, 10);
    EXPECT_FALSE(person2->TitleFontBold);
}

} // namespace
