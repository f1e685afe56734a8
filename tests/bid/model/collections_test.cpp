/*
 * Checks how the model's collections find, add, remove and iterate their items, and which run-time
 * error each failure raises. Page and person collections take a number as an ID, while row
 * collections take a number as a position and a text as a key. The tests use IDs that differ from
 * positions, and compare returned pointers to see that the very same item comes back. Errors are
 * read as numbers through a helper, and the order is checked by listing the IDs.
 */
#include "bid/model/fenbaopage.h"
#include "bid/model/machinepage.h"
#include "bid/model/pageback.h"
#include "bid/model/renyuan.h"
#include "bid/model/trkey.h"
#include "bid/model/zhouqipage.h"

#include "platform/vb/error.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace bidmodel;

namespace {

// Walks the collection with its own iterators, so it checks iteration order as well as content.
template <typename C>
std::vector<vb::Long> idsInOrder(const C &collection)
{
    std::vector<vb::Long> ids;
    for (const auto &item : collection)
        ids.push_back(item->ID);
    return ids;
}

// Returns 0 when the call raises nothing, so an expected error that stays away fails the
// comparison. Exceptions of other types pass through to the test framework.
template <typename F>
int errorNumberOf(F &&call)
{
    try {
        call();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Pages 5, 3 and 9 in that order: IDs and positions differ, so a mix-up shows.
class PageCollection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pages.Add(5);
        pages.Add(3);
        pages.Add(9);
    }
    FenBaoPages pages;
};

// A new page arrives with its 30 rows already made, and the pointer returned by Add is the stored
// page itself, not a copy.
TEST_F(PageCollection, AddStoresAtTheEndUnderTheIdAndReturnsThePage)
{
    const auto page = pages.Add(12);
    EXPECT_EQ(page->ID, 12);
    EXPECT_EQ(page->FenBaos.Count(), 30);
    EXPECT_EQ(pages.Item(12), page);
    EXPECT_EQ(idsInOrder(pages), (std::vector<vb::Long>{5, 3, 9, 12}));
}

TEST_F(PageCollection, ItemAndRemoveTakeTheIdNeverThePosition)
{
    EXPECT_EQ(pages.Item(3)->ID, 3); // stands at position 2
    // A lookup by position would find page 5 here.
    EXPECT_EQ(pages.Item(1), nullptr);
    EXPECT_EQ(pages.Item(0), nullptr);
    EXPECT_EQ(pages.Item(4), nullptr);
    pages.Remove(9);
    EXPECT_EQ(idsInOrder(pages), (std::vector<vb::Long>{5, 3}));
}

// An unknown ID counts as an unknown key, so Remove raises InvalidCall. Row collections, which
// take a number as a position, raise SubscriptOutOfRange instead.
TEST_F(PageCollection, FailuresReachTheCallerAndChangeNothing)
{
    const auto first = pages.Item(3);
    EXPECT_EQ(errorNumberOf([&] { pages.Add(3); }), vb::ErrorNumber::DuplicateKey);
    // The rejected Add must not have replaced the page already stored under 3.
    EXPECT_EQ(pages.Item(3), first);
    EXPECT_EQ(errorNumberOf([&] { pages.Remove(1); }), vb::ErrorNumber::InvalidCall);
    EXPECT_EQ(errorNumberOf([&] { pages.Remove(0); }), vb::ErrorNumber::InvalidCall);
    EXPECT_EQ(idsInOrder(pages), (std::vector<vb::Long>{5, 3, 9}));
}

// The collection shares ownership with its callers: removing a page drops only the collection's
// hold, and the page and its rows stay usable.
TEST_F(PageCollection, ARemovedPageLivesOnWhileHeld)
{
    const auto held = pages.Item(5);
    held->Name = u"甲"_s;
    pages.Remove(5);
    EXPECT_EQ(held->Name, u"甲"_s);
    EXPECT_EQ(held->FenBaos.Count(), 30);
}

TEST_F(PageCollection, ClearEmptiesAndAddStartsAgain)
{
    pages.Clear();
    EXPECT_EQ(pages.Count(), 0);
    // Clearing an already empty collection has to be harmless.
    pages.Clear();
    EXPECT_EQ(pages.Count(), 0);
    // ID 3 was in use before the clear, so this would raise DuplicateKey if the old keys had
    // survived.
    pages.Add(3);
    EXPECT_EQ(idsInOrder(pages), (std::vector<vb::Long>{3}));
}

// With the IDs 7, 3 and 1, the number 3 and the text "3" lead to different rows. Failed removals
// differ in the same way: a bad position raises SubscriptOutOfRange and an unknown key
// InvalidCall, while a failed lookup just gives null.
TEST(RowCollection, NumberIsAPositionAndTextIsAKey)
{
    FenBaos rows;
    rows.Add(7);
    rows.Add(3);
    rows.Add(1);
    EXPECT_EQ(rows.Item(3)->ID, 1);         // third row
    EXPECT_EQ(rows.Item(u"3"_s)->ID, 3);    // row keyed "3"
    EXPECT_EQ(rows.Item(0), nullptr);
    EXPECT_EQ(rows.Item(4), nullptr);
    EXPECT_EQ(rows.Item(u"4"_s), nullptr);
    EXPECT_EQ(errorNumberOf([&] { rows.Remove(4); }), vb::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { rows.Remove(0); }), vb::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { rows.Remove(u"4"_s); }), vb::ErrorNumber::InvalidCall);
    EXPECT_EQ(errorNumberOf([&] { rows.Add(3); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(idsInOrder(rows), (std::vector<vb::Long>{7, 3, 1}));

    rows.Remove(2); // the row behind closes the gap and keeps its key
    EXPECT_EQ(rows.Item(2)->ID, 1);
    EXPECT_EQ(rows.Item(u"1"_s), rows.Item(2));
    // Row 3 was the one at position 2, so its key went with it.
    EXPECT_EQ(rows.Item(u"3"_s), nullptr);
    rows.Remove(u"7"_s);
    EXPECT_EQ(idsInOrder(rows), (std::vector<vb::Long>{1}));
}

// ID and Index get different numbers, so swapped arguments would show, and the row is found under
// its ID 4 rather than its index 11.
TEST(RowCollection, MachineryRowsTakeIdIndexAndName)
{
    cJiXies rows;
    const auto row = rows.Add(4, 11, u"挖掘机"_s);
    EXPECT_EQ(row->ID, 4);
    EXPECT_EQ(row->Index, 11);
    EXPECT_EQ(row->MC, u"挖掘机"_s);
    EXPECT_EQ(rows.Item(u"4"_s), row);
}

TEST(RowCollection, WorkExperienceLinesHaveNoKeys)
{
    JingLis lines;
    lines.Add(u"1998-2001"_s, u"某高速公路"_s, u"总工"_s);
    // Blank lines may be added freely, since without keys there is nothing to clash.
    lines.Add({}, {}, {});
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(1)->ProjectPost, u"总工"_s);
    EXPECT_TRUE(lines.Item(1)->Remark.isEmpty());
    EXPECT_EQ(lines.Item(u"1"_s), nullptr);
    EXPECT_EQ(lines.Item(u""_s), nullptr);
    EXPECT_EQ(errorNumberOf([&] { lines.Remove(u"1"_s); }), vb::ErrorNumber::InvalidCall);
    lines.Remove(1);
    EXPECT_TRUE(lines.Item(1)->BeginEndYear.isEmpty());
}

// A person's sixteen lines are made together; each behaves as a row of its own.
TEST(RowCollection, APersonsFixedLinesActAsSeparateRows)
{
    // Declared outside the block so that it outlives the person and its lines.
    std::shared_ptr<JingLi> kept;
    {
        RenYuan person;
        auto &lines = person.JingLis;
        for (int i = 1; i <= 16; ++i)
            lines.Item(i)->ProjectName = QString::number(i);
        kept = lines.Item(3);
        EXPECT_EQ(lines.Item(17), nullptr);
        EXPECT_EQ(lines.Item(0), nullptr);
        EXPECT_EQ(lines.Item(u"3"_s), nullptr);
        EXPECT_EQ(errorNumberOf([&] { lines.Remove(17); }), vb::ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(errorNumberOf([&] { lines.Remove(0); }), vb::ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(errorNumberOf([&] { lines.Remove(u"3"_s); }), vb::ErrorNumber::InvalidCall);

        lines.Remove(3);
        lines.Remove(1);
        const auto added = lines.Add(u"2020"_s, u"新项目"_s, u"总工"_s);
        EXPECT_EQ(lines.Count(), 15);
        EXPECT_EQ(lines.Item(15), added);
        QStringList names;
        for (const auto &line : lines)
            names << line->ProjectName;
        EXPECT_EQ(names, QStringList({u"2"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s,
                                      u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"新项目"_s}));
        lines.Clear();
        EXPECT_EQ(lines.Count(), 0);
        EXPECT_EQ(lines.Item(1), nullptr);
    }
    // A line a caller still holds outlives its person, as a row of its own would.
    EXPECT_EQ(kept->ProjectName, u"3"_s);
    // Writing as well as reading shows that the held line still has storage of its own after the
    // person is gone.
    kept->Remark = u"仍可用"_s;
    EXPECT_EQ(kept->Remark, u"仍可用"_s);
}

// These collections are added to by text key, yet a number still means a position: the second
// entry is both Item(2) and the one keyed RenYuan.
TEST(KeyedByText, PageBacksAndTrKeysUseTheirKey)
{
    PageBacks backs;
    backs.Add(u"JiGou"_s);
    const auto renYuan = backs.Add(u"RenYuan"_s);
    EXPECT_EQ(renYuan->Key, u"RenYuan"_s);
    EXPECT_EQ(backs.Item(u"RenYuan"_s), renYuan);
    EXPECT_EQ(backs.Item(2), renYuan);
    EXPECT_EQ(backs.Item(u"JiXie"_s), nullptr);
    EXPECT_EQ(errorNumberOf([&] { backs.Add(u"RenYuan"_s); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(backs.Count(), 2);

    TrKeys keys;
    keys.Add(u"JiXie1"_s);
    EXPECT_EQ(keys.Item(u"JiXie1"_s)->Key, u"JiXie1"_s);
    EXPECT_EQ(keys.Item(u"JiXie2"_s), nullptr);
    EXPECT_EQ(errorNumberOf([&] { keys.Add(u"JiXie1"_s); }), vb::ErrorNumber::DuplicateKey);
}

TEST(KeyedById, EveryPageCollectionAddsUnderTheDecimalId)
{
    RenYuans persons;
    const auto person = persons.Add(2, u"张三"_s, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
    EXPECT_EQ(person->ID, 2);
    EXPECT_EQ(person->Name, u"张三"_s);
    EXPECT_TRUE(person->IsFirst);
    EXPECT_EQ(person->GraduateSchool, u"（学校）"_s);
    EXPECT_EQ(person->SchoolMajor, u"（专业）"_s);
    EXPECT_EQ(person->SchoolMajorTag, u"专业，"_s);
    EXPECT_TRUE(person->Age.isEmpty());
    EXPECT_EQ(persons.Item(2), person);
    // The blank arguments would wipe the name if a rejected Add touched the stored person; the
    // next check shows that it does not.
    EXPECT_EQ(errorNumberOf([&] { persons.Add(2, {}, true, {}, {}, {}); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(persons.Item(2)->Name, u"张三"_s);

    MachinePages machines;
    // A negative ID is an ordinary key and is neither refused nor taken as a position.
    EXPECT_EQ(machines.Add(-4)->ID, -4);
    EXPECT_NE(machines.Item(-4), nullptr);
}

} // namespace
