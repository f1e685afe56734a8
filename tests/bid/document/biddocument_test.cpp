/*
 * Checks the state a new bid document starts in and the icon list behind its two page trees. Both
 * trees of a document use one list, and another document has its own. Nodes refer to icons by
 * index, so the tests also check that the pictures differ from one another and that the indexes
 * survive a save and load. The last test draws the icons into one image file.
 */
#include "bid/document/biddocument.h"
#include "bid/document/treeicons.h"

#include "bid/files/treesections.h"

#include "tests/support/testpaths.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

TEST(BidDocument, StartsEmptyWithBothTreesOnOneListOfTheIcons)
{
    const BidDocument document;
    EXPECT_FALSE(document.IsDirty);
    for (vb::Long counter : {document.RenYuanCount, document.MachinePageCount, document.YiQiPageCount,
                             document.YongKuanPageCount, document.YongDiPageCount, document.FenBaoPageCount,
                             document.TeShuFenBaoPageCount})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(document.RenYuans.Count(), 0);
    EXPECT_EQ(document.TeShuFenBaoPages.Count(), 0);
    EXPECT_EQ(document.PageBacks.Count(), 0);
    // This page has its fixed rows from the start, unlike the empty collections above.
    EXPECT_EQ(document.ZhouQiPage.ZhouQis.Count(), bidmodel::ZhouQiPage::fixedRows);
    EXPECT_EQ(document.JiQi.HeJi, u"1.00"_s);
    EXPECT_EQ(document.Tr0.Nodes().Count(), 0);
    // Must hold before the count below is read through the pointer.
    ASSERT_TRUE(document.Tr0.ImageList());
    EXPECT_EQ(document.Tr0.ImageList(), document.Tr1.ImageList());
    EXPECT_EQ(document.Tr0.ImageList()->Count(), pageTreeImageCount);
}

// Two documents never share a list: a tree file of one names images of its own list.
TEST(BidDocument, EachDocumentHasItsOwnList)
{
    const BidDocument first;
    const BidDocument second;
    EXPECT_NE(first.Tr0.ImageList(), second.Tr0.ImageList());
}

TEST(PageTreeIcons, AreTwentySevenDistinctPicturesOfSixteenPixels)
{
    const auto images = pageTreeImages();
    QList<QImage> pictures;
    for (int index = 1; index <= pageTreeImageCount; ++index) {
        const auto *entry = images->ListImages(vb::Integer(index));
        ASSERT_TRUE(entry) << index;
        EXPECT_EQ(entry->Picture.size(), QSize(16, 16)) << index;
        pictures << entry->Picture;
    }
    // Starting b at a + 1 compares each pair once: 27 pictures give 351 pairs. The message adds 1
    // because the list counts from 1 and the picture array from 0.
    for (int a = 0; a < pictures.size(); ++a)
        for (int b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << "icons " << a + 1 << " and " << b + 1 << " look alike";
}

// A page tree of the document saves and loads through the tree section with its icons by index.
TEST(BidDocument, TreeSectionKeepsTheIconIndexes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"trees.bin"_s);
    BidDocument written;
    written.Tr1.Nodes().Add(u"YongKuan"_s, u"表5"_s, vb::Integer(1), vb::Integer(1))->setTag(vb::Integer(-1));
    // The parent is named by its key, so it has to be added first. Images 20 and 21 differ so that
    // a swap of the normal and selected icons would be noticed.
    written.Tr1.Nodes().Add(u"YongKuan"_s, widgets::Relationship::Child, u"YongKuan1"_s, u"用款估算页1"_s,
                            vb::Integer(20), vb::Integer(21));
    const vb::Long next = bidfiles::SaveTreeNodes(written.Tr1, file, 1);

    BidDocument read;
    // Loading from the same start, 1, must return the same value that saving did.
    EXPECT_EQ(bidfiles::LoadTreeNodes(read.Tr1, file, 1), next);
    const auto page = read.Tr1.Nodes().Item(u"YongKuan1"_s);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Image().wholeValue(), 20);
    EXPECT_EQ(page->SelectedImage().wholeValue(), 21);
}

// Left as an image to look at: the 27 icons in a row, at four times their size.
TEST(PageTreeIcons, SheetToLookAt)
{
    const auto images = pageTreeImages();
    // Each icon takes 68 pixels: 64 for the picture and a margin of 2 on either side. Icon 3
    // therefore starts at x = 2 * 68 + 2 = 138.
    QImage sheet(pageTreeImageCount * 68, 68, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int index = 1; index <= pageTreeImageCount; ++index)
        painter.drawImage(QRect((index - 1) * 68 + 2, 2, 64, 64), images->ListImages(vb::Integer(index))->Picture);
    // Finishes the drawing before the image is saved.
    painter.end();
    EXPECT_TRUE(sheet.save(testpaths::outputFile(u"pagetreeicons.png"_s)));
}

} // namespace
