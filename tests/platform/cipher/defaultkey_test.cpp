/*
 * Checks that the default key can be replaced and that a refused replacement leaves the current
 * key in force.
 */
#include "platform/cipher/defaultkey.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DefaultKeyTest, ShippedKeyUntilReplaced)
{
    EXPECT_EQ(cipher::defaultKey(), u"Tuvak"_s);
    EXPECT_TRUE(cipher::setDefaultKey(u"Other"_s));
    EXPECT_EQ(cipher::defaultKey(), u"Other"_s);
    // Puts the first key back, because the next test expects to find it.
    EXPECT_TRUE(cipher::setDefaultKey(u"Tuvak"_s));
}

TEST(DefaultKeyTest, RefusedKeysKeepTheOldOne)
{
    for (const QString &bad : {QString(), u"钥匙"_s, u"a\tb"_s, u"é"_s}) {
        EXPECT_FALSE(cipher::setDefaultKey(bad)) << qPrintable(bad);
        EXPECT_EQ(cipher::defaultKey(), u"Tuvak"_s);
    }
}

} // namespace
