/*
 * Pins down the vertex list behind each chart line and the interface it offers to automation. A
 * vertex can be named by position, which shifts when another is removed, or by a text key made
 * from its ID, which does not. Clearing or removing leaves the numbering running, and clearing
 * also leaves the box as wide as it was. Vertices are shared objects, so changes made through one
 * holder are seen by the others.
 */
#include "charts/common/linemodel.h"

#include "tests/charts/errorof.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using charts::cPs;

namespace {

using chartstest::errorOf;

// The field order is minimum first, then maximum, which the brace lists in the tests depend on.
struct Box
{
    float minX, minY, maxX, maxY;
};

void expectBox(const cPs &points, Box box)
{
    EXPECT_EQ(points.MinX, box.minX);
    EXPECT_EQ(points.MinY, box.minY);
    EXPECT_EQ(points.MaxX, box.maxX);
    EXPECT_EQ(points.MaxY, box.maxY);
}

// Collects IDs in list order, which shows which vertices are left where a count could not.
QList<qint32> idsOf(const cPs &points)
{
    QList<qint32> ids;
    for (const auto &point : points)
        ids << point->ID;
    return ids;
}

TEST(cPsBox, StartsAtTheOriginAndOnlyWidens)
{
    cPs points;
    EXPECT_EQ(points.Count(), 0);
    expectBox(points, {0, 0, 0, 0});
    EXPECT_EQ(points.Add(10, 20)->ID, 1);
    EXPECT_EQ(points.Add(30, 5)->ID, 2);
    // The minimum stays at the origin although no vertex is there, and the second vertex's y of 5
    // does not pull the maximum down from 20.
    expectBox(points, {0, 0, 30, 20});

    cPs left;
    left.Add(-4, 7);
    // To the left of the origin it is the maximum x that stays 0.
    expectBox(left, {-4, 0, 0, 7});
}

TEST(cPsNumbering, NeverRestartsAfterClearOrRemove)
{
    cPs points;
    for (int i = 1; i <= 3; ++i)
        points.Add(float(i * 10), float(i * 20));
    points.Clear();
    EXPECT_EQ(points.Count(), 0);
    // Code that reads the box after a Clear still gets the extent of the vertices that are gone.
    expectBox(points, {0, 0, 30, 60});

    const auto fourth = points.Add(1, 2);
    // The new vertex is first in the list but has the ID 4, so the position 1 and the key "4" both
    // find it and the key "1" finds nothing.
    EXPECT_EQ(fourth->ID, 4);
    EXPECT_EQ(points.Item(u"4"_s), fourth);
    EXPECT_EQ(points.Item(1), fourth);
    EXPECT_EQ(points.Item(u"1"_s), nullptr);

    points.Remove(1);
    // The ID 4 is free again after the removal but is not reused.
    EXPECT_EQ(points.Add(5, 5)->ID, 5);
}

TEST(cPsItem, APositionAndAKeyNameDifferentVerticesOnceTheListIsRebuilt)
{
    cPs points;
    for (int i = 0; i < 3; ++i)
        points.Add(float(i), 0);
    points.Remove(1); // IDs 2 and 3 remain
    EXPECT_EQ(points.Item(2)->ID, 3);
    EXPECT_EQ(points.Item(u"2"_s)->ID, 2);
    // 2.5 rounds to position 2, where the vertex with ID 3 now stands.
    EXPECT_EQ(points.Item(2.5)->ID, 3); // a real position rounds half to even
    // Item answers null for a position outside 1 to 2 and for the key of the removed vertex,
    // whereas Remove raises an error for an absent one.
    for (const QVariant &absent : {QVariant(0), QVariant(3), QVariant(-1), QVariant(u"1"_s), QVariant(u""_s)})
        EXPECT_EQ(points.Item(absent), nullptr) << absent.toString().toStdString();
}

TEST(cPsRemove, AnAbsentPositionOrKeyIsRunTimeError5AndRemovesNothing)
{
    cPs points;
    points.Add(1, 1);
    points.Add(2, 2);
    for (const QVariant &absent : {QVariant(0), QVariant(3), QVariant(u"3"_s), QVariant(u"x"_s)}) {
        EXPECT_EQ(errorOf([&] { points.Remove(absent); }), vb::ErrorNumber::InvalidCall)
            << absent.toString().toStdString();
        // Checked after each failed call, so a removal that raised the error but still dropped a
        // vertex would be noticed.
        EXPECT_EQ(points.Count(), 2);
    }
    points.Remove(u"1"_s);
    EXPECT_EQ(idsOf(points), QList<qint32>{2});
}

TEST(cPsItems, AreSharedWithTheirCallers)
{
    cPs points;
    auto kept = points.Add(3, 4);
    // Add returned the very vertex the list holds, so a write through Item shows in `kept`.
    points.Item(1)->X = 9;
    EXPECT_EQ(kept->X, 9);
    points.Clear();
    EXPECT_EQ(kept->Y, 4); // a removed vertex lives on while it is held
    kept = points.Add(7, 8);
    const QVariantList items = points.NewEnum();
    ASSERT_EQ(items.size(), 1);
    // The enumerator hands out the same shared pointers, not copies of the vertices.
    EXPECT_EQ(items[0].value<std::shared_ptr<charts::cP>>(), kept);
}

TEST(AllPPoints, TakeOnlyAnObject)
{
    charts::AllP line;
    ASSERT_NE(line.cPs, nullptr);
    // A line starts with a list of its own, and refusing null keeps code that follows `cPs` from
    // meeting an empty pointer.
    EXPECT_EQ(errorOf([&] { line.setPoints(nullptr); }), vb::ErrorNumber::ObjectNotSet);
    auto other = std::make_shared<cPs>();
    line.setPoints(other);
    // Pointer equality: the line adopts the given list itself, so its other holders go on editing
    // the line's vertices.
    EXPECT_EQ(line.cPs, other);
}

TEST(LineModelInterfaces, ListTheFieldsBeforeTheMembersWithItemAndNewEnumAsDefaultAndEnumerator)
{
    const automation::Interface &point = charts::cP::dispatchInterface();
    QStringList names;
    for (const automation::Member &member : point.members())
        names << member.name;
    EXPECT_EQ(names, (QStringList{u"ID"_s, u"X"_s, u"Y"_s, u"Tag"_s}));
    const automation::Interface &points = cPs::dispatchInterface();
    EXPECT_EQ(points.members().first().name, u"MaxX"_s);
    // 0 and -4 are the automation standard's dispatch numbers for the default member and the
    // enumerator, which scripting clients look up by number instead of by name.
    EXPECT_EQ(points.find(0)->name, u"Item"_s);
    EXPECT_EQ(points.find(-4)->name, u"NewEnum"_s);
    const automation::Interface lines = charts::lineCollectionInterface();
    EXPECT_EQ(lines.find(0)->name, u"Item"_s);
    EXPECT_NE(lines.find(u"ItemIndex"), nullptr);
}

} // namespace
