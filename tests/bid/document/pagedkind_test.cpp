/*
 * Checks that a new page and its tree node are made as a pair, and how the selection is read as a
 * page of one kind. A fresh bid holds one FenBao and one YongDi page, with both counters at 1.
 * make takes the next ID from the counter, puts the page in the collection and the node in the
 * tree, and leaves all three as they were when it fails. The last test spoils the state beforehand
 * and compares it after the error.
 */
#include "bid/document/pagedkind.h"

#include "bid/document/biddocument.h"
#include "bid/files/newbid.h"
#include "bid/files/treesections.h"

#include "tests/support/bytes.h"

#include "platform/codepage/codepage.h"

#include "tests/support/errorof.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;
using namespace bidpages;
using testsupport::errorOf;

namespace {

namespace k = bidmodel::PageClasses;

using FenBaoKind = pagedkind::NumberedPages<bidmodel::FenBaoPages, bidmodel::FenBaoPage, k::FenBao>;
using YongDiKind = pagedkind::NumberedPages<bidmodel::YongDiPages, bidmodel::YongDiPage, k::YongDi>;

struct NewBid
{
    NewBid() { bidfiles::fillNewBid(bid); }
    BidDocument bid; // with the trees' icons
    widgets::TreeNodes &nodes() { return bid.Tr1.Nodes(); }
    QStringList keysUnder(const QString &root)
    {
        // The keys come in child order, so a comparison also pins where a node was placed, not
        // just that it exists.
        QStringList keys;
        for (const widgets::TreeNode *child : nodes().Item(root)->childNodes())
            keys << child->Key();
        return keys;
    }
};

TEST(PagedKind, TheSelectedPageNodeIsOneOfTheKindsPages)
{
    NewBid fresh;
    widgets::Tree &tree = fresh.bid.Tr1;
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "nothing selected";
    tree.setSelectedItem(fresh.nodes().Item(u"YongKuan"_s).get());
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "the root";
    tree.setSelectedItem(fresh.nodes().Item(u"YongDi1"_s).get());
    EXPECT_FALSE(selectedPageNode(tree, k::YongKuan)) << "another kind's page";
    EXPECT_EQ(selectedPageNode(tree, k::YongDi), fresh.nodes().Item(u"YongDi1"_s));
}

TEST(PagedKind, ANewPageAndItsNodeGoTogether)
{
    NewBid fresh;
    widgets::Tree &tree = fresh.bid.Tr1;
    vb::Long &counter = fresh.bid.FenBaoPageCount;
    const auto add = [&](Placement placement) {
        return pagedkind::make<FenBaoKind>(tree, fresh.bid.FenBaoPages, counter, placement, &FenBaoKind::create)
            .page->ID;
    };
    // The children go from 1 to 1, 2, then 1, 3, 2 and last 4, 1, 3, 2. That final order also
    // shows that make leaves the selection alone: had node 3 become selected, 4 would stand
    // between 1 and 3.
    EXPECT_EQ(add(Placement::AfterSelected), 2) << "nothing selected: last";
    tree.setSelectedItem(fresh.nodes().Item(u"FenBao1"_s).get());
    EXPECT_EQ(add(Placement::AfterSelected), 3);
    EXPECT_EQ(add(Placement::BeforeSelected), 4);
    tree.setSelectedItem(fresh.nodes().Item(u"FenBao4"_s).get());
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
    EXPECT_EQ(fresh.bid.FenBaoPages.Item(4)->FenBaos.Count(), 30);

    // Stored as a Long: the text, then type 3 and four bytes.
    const QByteArray bytes = testbytes::written([&](binfile::Stream &s) { bidfiles::writeTreeNodes(s, tree); });
    const QByteArray text = codepage::toGbk(u"分包页4"_s);
    QByteArray record;
    // The text is 7 bytes in GBK, two for each of the three characters and one for the digit, so
    // the record starts with 07 00. The 4 at the end is stored low byte first.
    record.append(char(text.size())).append('\0').append(text).append(testbytes::hex("0300" "04000000"));
    EXPECT_TRUE(bytes.contains(record));
}

TEST(PagedKind, ATakenIDOrKeyChangesNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(NewBid &)> spoil;
        int error;
    };
    // The counter starts at 1, so the next ID is 2. Set to 0 it yields 1, which page 1 holds; a
    // foreign node YongDi2 blocks the key while the ID is still free; and at 2147483647 adding one
    // overflows a Long.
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
        // Read after the spoiling, since that step itself can change the counter or the number of
        // nodes.
        const vb::Long counter = fresh.bid.YongDiPageCount;
        const vb::Long nodes = fresh.nodes().Count();
        EXPECT_EQ(errorOf([&] {
                      pagedkind::make<YongDiKind>(fresh.bid.Tr1, fresh.bid.YongDiPages, fresh.bid.YongDiPageCount,
                                                  Placement::Last, &YongDiKind::create);
                  }),
                  c.error)
            << c.what;
        EXPECT_EQ(fresh.bid.YongDiPageCount, counter) << c.what;
        EXPECT_EQ(fresh.nodes().Count(), nodes) << c.what;
        EXPECT_EQ(fresh.bid.YongDiPages.Count(), 1) << c.what;
    }
}

} // namespace
