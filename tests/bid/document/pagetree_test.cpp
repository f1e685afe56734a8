/*
 * Checks how page nodes and the pages behind them are added, found and removed together in the
 * bid's Tr1 tree. addPageWithNode takes the next ID from a counter, stores the page under it and
 * hangs a node whose key is the root's key plus the ID. removePageWithNode takes both away and
 * answers the ID of the page to show next, or -1. The tests work on freshly filled bids, where the
 * kinds they add to already have page 1.
 */
#include "bid/document/pagetree.h"

#include "bid/document/biddocument.h"
#include "bid/files/newbid.h"
#include "bid/files/treesections.h"

#include "tests/support/bytes.h"

#include "platform/codepage/codepage.h"

#include "tests/support/errorof.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;
using testsupport::errorOf;

namespace {

namespace k = bidmodel::PageClasses;

struct NewBid
{
    NewBid() { bidfiles::fillNewBid(bid); }
    BidDocument bid; // with the trees' icons
    widgets::TreeNodes &nodes() { return bid.Tr1.Nodes(); }
    QStringList keysUnder(const QString &root)
    {
        QStringList keys;
        for (const widgets::TreeNode *child : nodes().Item(root)->childNodes())
            keys << child->Key();
        return keys;
    }
};

// A selection counts only when it is a page of the asked kind: no selection, the root itself and
// another kind's page give null.
TEST(PageTree, TheSelectedPageNodeIsOneOfTheKindsPages)
{
    NewBid fresh;
    widgets::Tree &tree = fresh.bid.Tr1;
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "nothing selected";
    tree.setSelectedItem(fresh.nodes().Item(u"YongKuan"_s).get());
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "the root";
    tree.setSelectedItem(fresh.nodes().Item(u"YongDi1"_s).get());
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "another kind's page";
    EXPECT_EQ(selectedPageNode(tree, k::YongDi), fresh.nodes().Item(u"YongDi1"_s).get());
}

TEST(PageTree, ANewPageAndItsNodeGoTogether)
{
    NewBid fresh;
    widgets::Tree &tree = fresh.bid.Tr1;
    vb::Long &counter = fresh.bid.FenBaoPageCount;
    // IDs follow the counter and not the position. With page 1 present the siblings become 1, 2,
    // then 1, 3, 2 after the insert behind page 1, then 4, 1, 3, 2 after the one before it.
    EXPECT_EQ(addPageWithNode(tree, k::FenBao, counter, fresh.bid.FenBaoPages, PagePlace::AtEnd, nullptr), 2);
    const auto page1 = fresh.nodes().Item(u"FenBao1"_s);
    EXPECT_EQ(addPageWithNode(tree, k::FenBao, counter, fresh.bid.FenBaoPages, PagePlace::After, page1.get()), 3);
    EXPECT_EQ(addPageWithNode(tree, k::FenBao, counter, fresh.bid.FenBaoPages, PagePlace::Before, page1.get()), 4);
    EXPECT_EQ(fresh.keysUnder(u"FenBao"_s),
              (QStringList{u"FenBao4"_s, u"FenBao1"_s, u"FenBao3"_s, u"FenBao2"_s}));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(fresh.bid.FenBaoPages.Count(), 4);
    const auto node = fresh.nodes().Item(u"FenBao4"_s);
    EXPECT_EQ(node->Text(), u"分包页4"_s);
    EXPECT_EQ(node->Image().toLong(), 24);
    EXPECT_EQ(node->SelectedImage().toLong(), 25);
    EXPECT_EQ(node->Tag().type(), vb::VarType::Long);
    EXPECT_EQ(node->Tag().toLong(), 4);
    EXPECT_TRUE(node->Selected());
    EXPECT_EQ(fresh.bid.FenBaoPages.Item(4)->FenBaos.Count(), 30);

    // Stored as a Long: the text, then type 3 and four bytes.
    const QByteArray bytes = testbytes::written([&](binfile::Stream &s) { bidfiles::writeTreeNodes(s, tree); });
    // In GBK the three Chinese characters take two bytes each and the digit one, 7 in all, so the
    // record starts with 07 00; the type 3 and the ID 4 after the text are stored low byte first.
    const QByteArray text = codepage::toGbk(u"分包页4"_s);
    QByteArray record;
    record.append(char(text.size())).append('\0').append(text).append(testbytes::hex("0300" "04000000"));
    EXPECT_TRUE(bytes.contains(record));
}

TEST(PageTree, ATakenIDOrKeyChangesNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(NewBid &)> spoil;
        int error;
    };
    // The first and last cases upset the counter: 0 leads to ID 1, which the first page holds, and
    // 2147483647 has no next Long. The second puts a foreign node under YongDi2, the key that ID 2
    // would get.
    const Case cases[] = {
        {"a page holds the ID", [](NewBid &b) { b.bid.YongDiPageCount = 0; }, 457},
        {"a node holds the key",
         [](NewBid &b) {
             b.nodes().Add(u"YongDi"_s, widgets::Relationship::Child, u"YongDi2"_s, u"外来"_s);
         },
         35602},
        {"no root", [](NewBid &b) { b.nodes().Remove(u"YongDi"_s); }, 35601},
        {"the counter at its end", [](NewBid &b) { b.bid.YongDiPageCount = 2147483647; }, 6},
    };
    for (const Case &c : cases) {
        NewBid fresh;
        c.spoil(fresh);
        // Read after the spoiling, which itself changes the counter or the nodes, so the checks
        // measure the failed call alone.
        const vb::Long counter = fresh.bid.YongDiPageCount;
        const vb::Long nodes = fresh.nodes().Count();
        EXPECT_EQ(errorOf([&] {
                      addPageWithNode(fresh.bid.Tr1, k::YongDi, fresh.bid.YongDiPageCount, fresh.bid.YongDiPages,
                                      PagePlace::AtEnd, nullptr);
                  }),
                  c.error)
            << c.what;
        EXPECT_EQ(fresh.bid.YongDiPageCount, counter) << c.what;
        EXPECT_EQ(fresh.nodes().Count(), nodes) << c.what;
        // Still the one page of the new bid: a failure at the node must not leave a page without
        // one.
        EXPECT_EQ(fresh.bid.YongDiPages.Count(), 1) << c.what;
    }
}

TEST(PageTree, ARemovalNamesThePageShownNext)
{
    NewBid fresh;
    widgets::Tree &tree = fresh.bid.Tr1;
    vb::Long &counter = fresh.bid.TeShuFenBaoPageCount;
    auto &pages = fresh.bid.TeShuFenBaoPages;
    addPageWithNode(tree, k::TeShu, counter, pages, PagePlace::AtEnd, nullptr);
    addPageWithNode(tree, k::TeShu, counter, pages, PagePlace::AtEnd, nullptr); // 1, 2, 3

    EXPECT_EQ(removePageWithNode(tree, k::TeShu, pages, *fresh.nodes().Item(u"TeShu2"_s)), 3) << "its next sibling";
    EXPECT_FALSE(pages.Item(2));
    EXPECT_EQ(removePageWithNode(tree, k::TeShu, pages, *fresh.nodes().Item(u"TeShu3"_s)), -1)
        << "the last one: the root is selected, though page 1 is left";
    EXPECT_EQ(tree.SelectedItem(), fresh.nodes().Item(u"TeShu"_s));
    tree.setSelectedItem(fresh.nodes().Item(u"TeShu1"_s).get());
    pages.Remove(1); // a node whose page went already still goes
    EXPECT_EQ(removePageWithNode(tree, k::TeShu, pages, *fresh.nodes().Item(u"TeShu1"_s)), -1);
    EXPECT_EQ(fresh.nodes().Item(u"TeShu"_s)->Children(), 0);
    // The counter is not handed to the removal, so a page added later would get ID 4 and not one
    // used before.
    EXPECT_EQ(counter, 3) << "never lowered";
}

} // namespace
