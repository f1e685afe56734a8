#include "platform/automation/propertybag.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PropertyBag, KeepsWriteOrderAndLeavesOutDefaults)
{
    automation::PropertyBag bag;
    bag.WriteProperty(u"BackColor"_s, 0xFFFFFF, 0xFFFFFF);
    bag.WriteProperty(u"Caption"_s, u"组织机构"_s, u""_s);
    bag.WriteProperty(u"Font.Name"_s, u"宋体"_s);
    bag.WriteProperty(u"Font.Size"_s, 10.5, 9.0);
    EXPECT_EQ(bag.keys(), (QStringList{u"Caption"_s, u"Font.Name"_s, u"Font.Size"_s}));
}

TEST(PropertyBag, ReadGivesTheStoredValueOrTheDefault)
{
    automation::PropertyBag bag;
    bag.WriteProperty(u"Rows"_s, 12, 3);
    EXPECT_EQ(bag.ReadProperty(u"Rows"_s, 3).toInt(), 12);
    EXPECT_EQ(bag.ReadProperty(u"rows"_s, 3).toInt(), 12);
    EXPECT_EQ(bag.ReadProperty(u"Cols"_s, 5).toInt(), 5);
    bag.WriteProperty(u"Rows"_s, 3, 3); // back to the default: no longer stored
    EXPECT_FALSE(bag.contains(u"Rows"_s));
}

} // namespace
