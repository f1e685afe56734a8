// VB's Collection and the keyed collection under it.
#include "platform/vb/collection.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

struct Item
{
    int value = 0;
};

// Keys a, b and c sit at positions 1, 2 and 3 with values 1, 2 and 3, so a test can name the same
// item by key, by position or by value.
vb::Collection<Item> threeItems()
{
    vb::Collection<Item> items;
    items.Add(std::make_shared<Item>(Item{1}), u"a"_s);
    items.Add(std::make_shared<Item>(Item{2}), u"b"_s);
    items.Add(std::make_shared<Item>(Item{3}), u"c"_s);
    return items;
}

// A template, so it walks both vb::Collection and the keyed collection through begin() and end().
// It dereferences each item, so a collection holding a null pointer must not be passed in.
template <typename Collection>
std::vector<int> values(const Collection &items)
{
    std::vector<int> result;
    for (const auto &item : items)
        result.push_back(item->value);
    return result;
}

// Gives 0 when the action returns normally, so comparing with a number also proves that something
// was thrown. Only vb::RuntimeError is caught; another exception type leaves the helper and fails
// the test.
int errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

TEST(Collection, KeepsInsertionOrderAndOneBasedPositions)
{
    const auto items = threeItems();
    EXPECT_EQ(values(items), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(items.Item(1)->value, 1);
    EXPECT_EQ(items.Item(3)->value, 3);
    EXPECT_EQ(items.KeyAt(2), u"b"_s);
}

// The refused Add must leave no trace: the count stays at 3 and key b still leads to value 2, not
// 99.
TEST(Collection, DuplicateKeyFailsAndKeepsTheFirstItem)
{
    auto items = threeItems();
    EXPECT_EQ(errorNumberOf([&] { items.Add(std::make_shared<Item>(Item{99}), u"b"_s); }), 457);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(u"b"_s)->value, 2);
}

// Folding case applies to adding as well as to looking up: A collides with the stored a and raises
// 457.
TEST(Collection, KeysCompareWithoutCase)
{
    auto items = threeItems();
    EXPECT_EQ(items.Item(u"B"_s)->value, 2);
    EXPECT_EQ(errorNumberOf([&] { items.Add(std::make_shared<Item>(), u"A"_s); }), 457);
}

// A lookup that finds nothing answers with a null pointer and raises nothing, unlike Remove. With
// three items the valid positions are 1 to 3, so 0 and 4 are the nearest misses on either side.
TEST(Collection, MissingItemGivesNoObject)
{
    const auto items = threeItems();
    EXPECT_EQ(items.Item(u"zz"_s), nullptr);
    EXPECT_EQ(items.Item(0), nullptr);
    EXPECT_EQ(items.Item(4), nullptr);
    EXPECT_EQ(items.Item(QString()), nullptr);
}

// The error number depends on how the item was named: an unknown key gives 5, a position outside 1
// to Count gives 9. A failed removal changes nothing.
TEST(Collection, RemoveOfAMissingItemFails)
{
    auto items = threeItems();
    EXPECT_EQ(errorNumberOf([&] { items.Remove(u"zz"_s); }), 5);
    EXPECT_EQ(errorNumberOf([&] { items.Remove(4); }), 9);
    EXPECT_EQ(errorNumberOf([&] { items.Remove(0); }), 9);
    EXPECT_EQ(items.Count(), 3);
}

// Positions close up after a removal while keys stay with their items. Once a is gone, position 1
// is the item with key b, so Remove(1) takes value 2 and frees that key.
TEST(Collection, RemoveKeepsKeysOfTheRestReachable)
{
    auto items = threeItems();
    items.Remove(u"a"_s);
    EXPECT_EQ(values(items), (std::vector<int>{2, 3}));
    EXPECT_EQ(items.Item(u"c"_s)->value, 3);
    items.Remove(1);
    EXPECT_EQ(items.Item(u"b"_s), nullptr);
    items.Add(std::make_shared<Item>(Item{4}), u"b"_s); // the key is free again
    EXPECT_EQ(values(items), (std::vector<int>{3, 4}));
}

// The pointer in kept shares ownership of the item, so emptying the collection drops only the
// collection's own share.
TEST(Collection, ItemsOutliveTheirCollection)
{
    auto items = threeItems();
    const auto kept = items.Item(2);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(kept->value, 2);
}

using Numbered = vb::KeyedCollection<Item, vb::Long>;

// Each call makes a new object, so two results compare equal as pointers only when they are the
// same item.
std::shared_ptr<Item> make(int value) { return std::make_shared<Item>(Item{value}); }

// ---- The keyed collection under it: whole-number keys, positions against a plain model, copies, moves ----

TEST(KeyedCollection, WholeNumberKeysCompareExactlyAndAreAlwaysKeys)
{
    // With a whole-number key type, item() and remove() take their argument as a key, even when it
    // would also be a valid position. Hence item(0) finds value 1 here; positions go through at()
    // and removeAt().
    Numbered items;
    items.add(0, make(1));
    items.add(-7, make(2));
    items.add(2147483647, make(3));
    EXPECT_EQ(items.item(0)->value, 1);
    EXPECT_EQ(items.item(-7)->value, 2);
    EXPECT_EQ(items.item(2147483647)->value, 3);
    // 7 is neither a stored key nor a match for -7: the sign counts.
    EXPECT_EQ(items.item(7), nullptr);
    EXPECT_EQ(errorNumberOf([&] { items.add(-7, make(9)); }), 457);
    EXPECT_EQ(errorNumberOf([&] { items.remove(8); }), 5);
    EXPECT_EQ(values(items), (std::vector<int>{1, 2, 3}));
    std::vector<vb::Long> keys;
    // The iterator gives the key beside the item. Keys come out in the order they were added, so
    // -7 stays behind 0.
    for (auto it = items.begin(); it != items.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<vb::Long>{0, -7, 2147483647}));
}

TEST(KeyedCollection, EmptyTextIsNoKeyAndTextKeysIgnoreCase)
{
    // The default key type treats an empty text as having no key. Such items never collide with
    // each other, and they can be reached by position but not by key.
    vb::KeyedCollection<Item> items;
    items.add({}, make(1));
    items.add({}, make(2)); // two items without a key
    items.add(u"Ab"_s, make(3));
    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(items.item(u"aB"_s)->value, 3);
    EXPECT_FALSE(items.contains(QString()));
    EXPECT_EQ(errorNumberOf([&] { items.remove(QString()); }), 5);
    EXPECT_EQ(items.keyAt(3), u"Ab"_s); // as it was given
}

// Every operation by key and by position, in a long random run, against a vector doing the same: positions
// stay right whichever way the cursor was left.
TEST(KeyedCollection, ExactTextKeysKeepLetterCaseAndAddFrontGoesFirst)
{
    // The third template argument replaces the case-folding comparison with an exact one, so two
    // paths differing in one letter's case are two keys.
    vb::KeyedCollection<Item, QString, vb::ExactTextKey> items;
    items.add(u"/home/a.bdx"_s, std::make_shared<Item>(Item{1}));
    items.addFront(u"/home/A.bdx"_s, std::make_shared<Item>(Item{2}));
    EXPECT_EQ(values(items), (std::vector<int>{2, 1}));
    EXPECT_EQ(items.item(u"/home/a.bdx"_s)->value, 1);
    EXPECT_EQ(items.item(u"/home/A.bdx"_s)->value, 2);
    EXPECT_EQ(items.item(u"/HOME/A.BDX"_s), nullptr);
    // Adding at the front checks for duplicates just as add() does, and the refused item does not
    // change the count.
    EXPECT_EQ(errorNumberOf([&] { items.addFront(u"/home/a.bdx"_s, std::make_shared<Item>()); }), 457);
    EXPECT_EQ(items.count(), 2);
}

// The vector holds the expected key and value of each item, position p being index p - 1. Adds at
// both ends, removals by position and by key, and reads are mixed at random, so a read may follow
// whatever the previous operation did to the cursor.
TEST(KeyedCollection, PositionsFollowAPlainListThroughAddsAndRemovals)
{
    Numbered items;
    std::vector<std::pair<vb::Long, int>> model;
    // The fixed seed makes each run repeat the same steps, so the step number printed by a failing
    // read can be reproduced.
    QRandomGenerator random(17);
    // Counts up with each add and is never reused, so no add in the run can fail with a duplicate
    // key.
    vb::Long nextKey = 1;
    for (int step = 0; step < 4000; ++step) {
        // Taken before the operation. The cases that need an existing item test it first, because
        // an empty list has no position to draw.
        const int size = int(model.size());
        switch (random.bounded(5)) {
        case 0:
            items.add(nextKey, make(step));
            model.emplace_back(nextKey++, step);
            break;
        case 1:
            items.addFront(nextKey, make(step));
            model.emplace(model.begin(), nextKey++, step);
            break;
        case 2:
            if (size > 0) {
                const int position = random.bounded(size) + 1;
                items.removeAt(position);
                model.erase(model.begin() + position - 1);
            }
            break;
        case 3:
            if (size > 0) {
                const int position = random.bounded(size) + 1;
                // The key is read from the model at the drawn position, so this removes the same
                // item as the erase below, but by way of the key lookup.
                items.remove(model[size_t(position - 1)].first);
                model.erase(model.begin() + position - 1);
            }
            break;
        default:
            // Several reads at unrelated positions make the cursor jump forwards and backwards
            // between changes.
            for (int probe = 0; probe < 3 && size > 0; ++probe) {
                const int position = random.bounded(size) + 1;
                ASSERT_EQ(items.at(position)->value, model[size_t(position - 1)].second) << step;
                ASSERT_EQ(items.keyAt(position), model[size_t(position - 1)].first) << step;
            }
        }
        ASSERT_EQ(items.count(), int(model.size()));
    }
    // A last walk from the end down to position 1 covers each remaining item, not just those drawn
    // at random.
    for (int position = int(model.size()); position >= 1; --position)
        EXPECT_EQ(items.at(position)->value, model[size_t(position - 1)].second);
    EXPECT_EQ(items.at(0), nullptr);
    EXPECT_EQ(items.at(int(model.size()) + 1), nullptr);
}

// Removing by position while walking down, and walking up while removing the item reached, as VB loops do.
TEST(KeyedCollection, RemovalsDuringAPositionalWalk)
{
    vb::Collection<Item> items;
    for (int i = 1; i <= 10; ++i)
        items.Add(make(i), u"k%1"_s.arg(i));
    // Going down, a removal shifts only positions already visited, so no item is skipped: taking
    // out 9 moves 10 from position 10 to 9, and the next read is at position 8.
    for (int position = items.Count(); position >= 1; --position) {
        if (items.Item(position)->value % 3 == 0)
            items.Remove(position);
    }
    EXPECT_EQ(values(items), (std::vector<int>{1, 2, 4, 5, 7, 8, 10}));
    // Going up, the position advances only when the item stays. After 2 is removed from position
    // 2, value 4 slides into it and is tested next. Count() is read again each round because it
    // shrinks.
    for (int position = 1; position <= items.Count();) {
        if (items.Item(position)->value % 2 == 0)
            items.Remove(position);
        else
            ++position;
    }
    EXPECT_EQ(values(items), (std::vector<int>{1, 5, 7}));
    // Key and position must lead to the same object after the removals, whatever the case of the
    // key.
    EXPECT_EQ(items.Item(u"K7"_s), items.Item(3));
    EXPECT_EQ(errorNumberOf([&] { items.Remove(4); }), 9);
}

TEST(KeyedCollection, CopiesAreIndependentAndMovesKeepTheKeys)
{
    Numbered items;
    for (int i = 1; i <= 4; ++i)
        items.add(i * 10, make(i));
    items.at(3); // leaves the cursor inside
    // The copy gets its own order and keys, so the removal and the add below leave the original as
    // it was.
    Numbered copy = items;
    copy.remove(20);
    copy.add(50, make(5));
    EXPECT_EQ(values(items), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(values(copy), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(copy.item(10), items.item(10)); // the items themselves are shared

    // Keys and positions must both work in the new owner, and the old one must be left empty.
    Numbered moved = std::move(items);
    EXPECT_EQ(moved.item(30)->value, 3);
    EXPECT_EQ(moved.at(3)->value, 3);
    EXPECT_EQ(items.count(), 0); // NOLINT(bugprone-use-after-move): a moved-from collection is empty
    // The emptied collection is filled again to show that no position or key from before the move
    // is left behind in it.
    items.add(1, make(7));
    items.add(2, make(8));
    items.add(3, make(9));
    EXPECT_EQ(items.at(2)->value, 8);
    // Assigning replaces what copy held: its own 5 goes and the removed 2 is back.
    copy = moved;
    EXPECT_EQ(values(copy), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(copy.item(40)->value, 4);
}

TEST(KeyedCollection, SnapshotAndVariantsInOrder)
{
    Numbered items;
    // Key and value are crossed on purpose, so an order by key would show up as 2, 1 instead of
    // the insertion order 1, 2.
    items.add(2, make(1));
    items.add(1, make(2));
    const QVariantList variants = items.variants();
    ASSERT_EQ(variants.size(), 2);
    EXPECT_EQ(variants[1].value<std::shared_ptr<Item>>()->value, 2);
    const auto snapshot = items.snapshot();
    // Looping over the snapshot lets the collection shrink meanwhile without disturbing the loop.
    // Value 1 was stored under key 2 and value 2 under key 1, which the condition turns back into
    // the key.
    for (const auto &item : snapshot)
        items.remove(item->value == 1 ? 2 : 1);
    EXPECT_EQ(items.count(), 0);
    // The snapshot shares ownership, so its items are still there once the collection is empty.
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(snapshot[0]->value, 1);
}

} // namespace
