#include "platform/vb/collection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Item
{
    int value = 0;
};

vb::Collection<Item> threeItems()
{
    vb::Collection<Item> items;
    items.Add(std::make_shared<Item>(Item{1}), u"a"_s);
    items.Add(std::make_shared<Item>(Item{2}), u"b"_s);
    items.Add(std::make_shared<Item>(Item{3}), u"c"_s);
    return items;
}

std::vector<int> values(const vb::Collection<Item> &items)
{
    std::vector<int> result;
    for (const auto &item : items)
        result.push_back(item->value);
    return result;
}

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

TEST(Collection, DuplicateKeyFailsAndKeepsTheFirstItem)
{
    auto items = threeItems();
    EXPECT_EQ(errorNumberOf([&] { items.Add(std::make_shared<Item>(Item{99}), u"b"_s); }), 457);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(u"b"_s)->value, 2);
}

TEST(Collection, KeysCompareWithoutCase)
{
    auto items = threeItems();
    EXPECT_EQ(items.Item(u"B"_s)->value, 2);
    EXPECT_EQ(errorNumberOf([&] { items.Add(std::make_shared<Item>(), u"A"_s); }), 457);
}

TEST(Collection, MissingItemGivesNoObject)
{
    const auto items = threeItems();
    EXPECT_EQ(items.Item(u"zz"_s), nullptr);
    EXPECT_EQ(items.Item(0), nullptr);
    EXPECT_EQ(items.Item(4), nullptr);
    EXPECT_EQ(items.Item(QString()), nullptr);
}

TEST(Collection, RemoveOfAMissingItemFails)
{
    auto items = threeItems();
    EXPECT_EQ(errorNumberOf([&] { items.Remove(u"zz"_s); }), 5);
    EXPECT_EQ(errorNumberOf([&] { items.Remove(4); }), 9);
    EXPECT_EQ(errorNumberOf([&] { items.Remove(0); }), 9);
    EXPECT_EQ(items.Count(), 3);
}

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

TEST(Collection, ItemsOutliveTheirCollection)
{
    auto items = threeItems();
    const auto kept = items.Item(2);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(kept->value, 2);
}

} // namespace
