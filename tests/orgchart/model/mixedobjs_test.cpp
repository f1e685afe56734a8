/*
 * Checks the keyed, ordered collection that holds boxes and connectors together, and the functions
 * that copy one object's properties to another. The collection keeps an order, a lookup by ID and
 * a counter for each kind, and Add, Remove and Clear have to keep these in step. The copy tests
 * run twice, with and without the position, and check that identity and selection stay with the
 * target.
 */
#include "orgchart/model/mixedobjs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace scrivo;

namespace {

// Reads the IDs by iteration instead of by key, so it shows the order of the collection, which
// Item cannot.
std::vector<vb::Long> order(const MixedObjs &objects)
{
    std::vector<vb::Long> ids;
    for (const auto &object : objects)
        ids.push_back(object->ID);
    return ids;
}

} // namespace

TEST(MixedObjs, AddMakesTheKindByClassAndCountsIt)
{
    MixedObjs objects;
    const auto box = objects.Add(7, 1);
    const auto line = objects.Add(8, 2);
    ASSERT_TRUE(asTextCap(box));
    ASSERT_TRUE(asLineObj(line));
    EXPECT_EQ(box->ID, 7);
    EXPECT_EQ(line->ObjectClass, 2);
    EXPECT_EQ(objects.TextCapCount(), 1);
    EXPECT_EQ(objects.LineObjCount(), 1);
    EXPECT_EQ(objects.Item(7), box);
    // An unknown key gives a null pointer, whereas Remove throws for one.
    EXPECT_EQ(objects.Item(99), nullptr);

    // Any class but 1 makes a connector and keeps the class given.
    const auto other = objects.Add(9, 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<LineObj>(other));
    EXPECT_EQ(other->ObjectClass, 5);
    EXPECT_EQ(objects.LineObjCount(), 2);
}

// The third argument false puts the new object first; true, or leaving it out, appends. The steps
// give 1, then 1 2, then 3 1 2, then 3 1 2 4.
TEST(MixedObjs, AppendOrPutFirst)
{
    MixedObjs objects;
    objects.Add(1, 1, false); // into an empty collection: the only item
    objects.Add(2, 2);
    objects.Add(3, 1, false);
    objects.Add(4, 1, true);
    EXPECT_EQ(order(objects), (std::vector<vb::Long>{3, 1, 2, 4}));
    EXPECT_EQ(objects.Item(1)->ID, 1); // keys still find their objects after the reorder
}

TEST(MixedObjs, FailedAddAndRemoveChangeNothing)
{
    MixedObjs objects;
    objects.Add(1, 1);
    objects.Add(2, 2);
    try {
        // IDs are shared by both kinds, so a connector cannot take the ID of a box. Neither
        // counter may have moved when the error is thrown, or the counts would drift from the
        // contents.
        objects.Add(1, 2);
        FAIL();
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::DuplicateKey);
    }
    EXPECT_THROW(objects.Add(2, 1, false), vb::RuntimeError);
    EXPECT_THROW(objects.Remove(3), vb::RuntimeError);
    EXPECT_EQ(objects.Count(), 2);
    EXPECT_EQ(objects.TextCapCount(), 1);
    EXPECT_EQ(objects.LineObjCount(), 1);
    EXPECT_EQ(order(objects), (std::vector<vb::Long>{1, 2}));
}

// Negative IDs are accepted. The counter to lower follows from the class of the object found under
// the ID.
TEST(MixedObjs, RemoveLowersTheCounterOfItsKindAndClearZeroesAll)
{
    MixedObjs objects;
    objects.Add(1, 1);
    objects.Add(2, 1);
    objects.Add(-3, 2);
    objects.Remove(2);
    EXPECT_EQ(objects.TextCapCount(), 1);
    EXPECT_EQ(objects.LineObjCount(), 1);
    objects.Remove(-3);
    EXPECT_EQ(objects.TextCapCount(), 1);
    EXPECT_EQ(objects.LineObjCount(), 0);
    // The largest ID is that of the objects still present: 2 was removed, so the answer falls back
    // to 1, and to 0 once the collection is empty.
    EXPECT_EQ(objects.largestID(), 1);
    objects.Clear();
    EXPECT_EQ(objects.Count(), 0);
    EXPECT_EQ(objects.TextCapCount(), 0);
    EXPECT_EQ(objects.LineObjCount(), 0);
    EXPECT_EQ(objects.largestID(), 0);
}

TEST(CopyObjects, CopyTextCapLeavesIdSelectionAndOptionallyPosition)
{
    TextCap source;
    source.ID = 5;
    source.X = 10;
    source.Y = 20;
    source.Width = 30;
    source.Height = 40;
    source.Style = 1;
    source.AlignMent = AlignRight;
    source.Text = QStringLiteral("项目经理");
    source.BorderStyle = LineDash;
    source.BorderWidth = 0.5f;
    source.FontName = QStringLiteral("黑体");
    source.FontSize = 14;
    source.FontBold = true;
    source.Tag = vb::Variant(vb::Long(77));
    source.HaveFillColor = true;
    source.LineCount = 2;
    source.Seleted = true;

    // The target is made anew in each pass, so values copied in one cannot hide a property missed
    // in the other. Size counts as a property and is copied either way; only X and Y depend on the
    // flag.
    for (const bool withPosition : {false, true}) {
        TextCap target;
        target.ID = 9;
        target.X = 1;
        target.Y = 2;
        CopyTextCap(source, target, withPosition);
        EXPECT_EQ(target.ID, 9);
        EXPECT_FALSE(target.Seleted);
        EXPECT_EQ(target.ObjectClass, 1);
        EXPECT_EQ(target.X, withPosition ? 10 : 1);
        EXPECT_EQ(target.Y, withPosition ? 20 : 2);
        EXPECT_EQ(target.Width, 30);
        EXPECT_EQ(target.Text, source.Text);
        EXPECT_EQ(target.Tag, source.Tag);
        EXPECT_EQ(target.BorderStyle, LineDash);
        EXPECT_EQ(target.LineCount, 2);
        EXPECT_TRUE(target.FontBold);
        EXPECT_TRUE(target.HaveFillColor);
    }
}

TEST(CopyObjects, CopyLineObjCopiesPointsOnlyWhenAsked)
{
    LineObj source;
    source.ID = 3;
    source.X1 = 1;
    source.Y1 = 2;
    source.X2 = 3;
    source.Y2 = 4;
    source.ArrowSize = 2.5f;
    source.LineColor = 255;
    source.LineStyle = LineDot;
    source.LineWidth = 0.3f;
    source.Seleted = true;
    // Without the points the target keeps its default ends, so X2 stays 0. The ID also stays at
    // its default, although the source has 3.
    for (const bool withPoints : {false, true}) {
        LineObj target;
        CopyLineObj(source, target, withPoints);
        EXPECT_EQ(target.ID, 0);
        EXPECT_FALSE(target.Seleted);
        EXPECT_EQ(target.ObjectClass, 2);
        EXPECT_EQ(target.X2, withPoints ? 3 : 0);
        EXPECT_EQ(target.ArrowSize, 2.5f);
        EXPECT_EQ(target.LineStyle, LineDot);
    }
}
