/*
 * Checks a bag of named values that keeps the order of writing and does not store a value equal to
 * its default, and the conversions toLong and toBoolean. WriteProperty takes the default to
 * compare with, and ReadProperty takes the one to give when the name is absent, so a value left
 * out reads back unchanged only if both are given the same default.
 */
#include "platform/automation/propertybag.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST(PropertyBag, KeepsWriteOrderAndLeavesOutDefaults)
{
    automation::PropertyBag bag;
    // Equal to its default, so it gets no key. Font.Name below is written without a default and is
    // stored.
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
    // Names are found without regard to case.
    EXPECT_EQ(bag.ReadProperty(u"rows"_s, 3).toInt(), 12);
    EXPECT_EQ(bag.ReadProperty(u"Cols"_s, 5).toInt(), 5);
    bag.WriteProperty(u"Rows"_s, 3, 3); // back to the default: no longer stored
    EXPECT_FALSE(bag.contains(u"Rows"_s));
}

// Values read back are converted as CLng and CBool convert them.
TEST(PropertyBag, ValuesReadAsLongOrBooleanConvertAsVbDoes)
{
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. As a Boolean, a number other
    // than 0 is true.
    const struct
    {
        QVariant value;
        qint32 asLong;
        bool asBoolean;
    } cases[] = {
        {QVariant(), 0, false}, {true, -1, true}, {false, 0, false}, {2.5, 2, true}, {u"12"_s, 12, true},
        {u" 3.5 "_s, 4, true}, {qint64(0xFFFFFF), 0xFFFFFF, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(automation::toLong(c.value), c.asLong) << c.value.toString().toStdString();
        EXPECT_EQ(automation::toBoolean(c.value), c.asBoolean) << c.value.toString().toStdString();
    }
    EXPECT_TRUE(automation::toBoolean(u"True"_s));
    EXPECT_FALSE(automation::toBoolean(u"false"_s));

    const auto errorOf = [](const std::function<void()> &action) {
        try {
            action();
        } catch (const vb::RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([] { automation::toLong(u"abc"_s); }), 13);
    // The Boolean true converts to -1, but the text "True" reads only as a Boolean, never as a
    // Long.
    EXPECT_EQ(errorOf([] { automation::toLong(u"True"_s); }), 13);
    EXPECT_EQ(errorOf([] { automation::toBoolean(u"yes"_s); }), 13);
    EXPECT_EQ(errorOf([] { automation::toLong(3e9); }), 6);
    // The low 32 bits are all zero, so a cut number would pass as 0 instead of being refused.
    EXPECT_EQ(errorOf([] { automation::toLong(qint64(1) << 32); }), 6);
}

} // namespace
