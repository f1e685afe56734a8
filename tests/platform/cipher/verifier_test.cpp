/*
 * Makes password verifiers and checks them: makeVerifier turns a password into text, isVerifier
 * recognises that text, and verify checks a password against it. The strength setting is shared
 * state, so the fixture lowers it before each of its tests and puts Interactive back afterwards.
 * The last test runs outside the fixture and needs that value in place.
 */
#include "platform/cipher/verifier.h"

#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VerifierTest : public testing::Test
{
protected:
    void SetUp() override { cipher::setStrength(cipher::Strength::Minimal); }
    void TearDown() override { cipher::setStrength(cipher::Strength::Interactive); }
};

TEST_F(VerifierTest, EmptyPasswordStaysEmptyAndMatchesOnlyEmpty)
{
    EXPECT_TRUE(cipher::makeVerifier(QString()).isEmpty());
    EXPECT_TRUE(cipher::verify(QString(), QString()));
    EXPECT_FALSE(cipher::verify(QString(), u"a"_s));
}

TEST_F(VerifierTest, VerifierAcceptsItsPasswordOnly)
{
    const QString verifier = cipher::makeVerifier(u"abc123"_s);
    EXPECT_TRUE(cipher::isVerifier(verifier));
    EXPECT_FALSE(verifier.contains(u"abc123"_s));
    EXPECT_TRUE(cipher::verify(verifier, u"abc123"_s));
    for (const QString &wrong : {u"abc124"_s, u"ABC123"_s, u"abc12"_s, QString()})
        EXPECT_FALSE(cipher::verify(verifier, wrong)) << qPrintable(wrong);
}

TEST_F(VerifierTest, SaltMakesEveryVerifierDifferent)
{
    const QString first = cipher::makeVerifier(u"same"_s);
    const QString second = cipher::makeVerifier(u"same"_s);
    // The same password gives two texts, so verifiers cannot be compared with each other, only
    // checked through verify.
    EXPECT_NE(first, second);
    EXPECT_TRUE(cipher::verify(first, u"same"_s));
    EXPECT_TRUE(cipher::verify(second, u"same"_s));
}

TEST_F(VerifierTest, TextsThatAreNoVerifierMatchNothing)
{
    for (const QString &text : {u"abc"_s, u"$argon2id$"_s, u"$argon2id$v=19$m=8,t=1,p=1$中"_s}) {
        EXPECT_FALSE(cipher::isVerifier(text)) << qPrintable(text);
        // Offering the text as its own password would succeed if verify fell back to a plain
        // comparison.
        EXPECT_FALSE(cipher::verify(text, text)) << qPrintable(text);
        EXPECT_FALSE(cipher::verify(text, QString())) << qPrintable(text);
    }
}

// A verifier from a file that asks for more work than a verifier made here ever takes is refused unchecked, so
// that a crafted file cannot make a password check take gigabytes or minutes.
TEST_F(VerifierTest, VerifiersAboveTheInteractiveWorkFactorsAreRefused)
{
    const QString verifier = cipher::makeVerifier(u"p@ss"_s);
    // Searching from p= finds the $ that ends the factors, so tail keeps that $ and everything
    // behind it.
    const qsizetype tail = verifier.indexOf(u'$', verifier.indexOf(u"p="_s));
    // Each entry exceeds m=65536,t=2,p=1 in one factor only, such as 64 times the m, so each limit
    // is tested by itself.
    for (const QString &factors : {u"m=4194304,t=2,p=1"_s, u"m=65536,t=100000,p=1"_s, u"m=65536,t=2,p=8"_s}) {
        const QString costly = u"$argon2id$v=19$"_s + factors + verifier.mid(tail);
        EXPECT_FALSE(cipher::isVerifier(costly)) << qPrintable(factors);
        EXPECT_FALSE(cipher::verify(costly, u"p@ss"_s)) << qPrintable(factors);
    }
    // The unaltered text still passes, so the refusals come from the factors.
    EXPECT_TRUE(cipher::isVerifier(verifier));
}

// Verifiers travel in the text fields of the stored files: code page 936 bytes after a 16-bit count.
TEST_F(VerifierTest, VerifierSurvivesTheStoredTextForm)
{
    const QString verifier = cipher::makeVerifier(u"p@ss"_s);
    const QByteArray stored = codepage::toGbk(verifier);
    // Equal sizes mean one byte per character; staying under 32768 fits the length even in a
    // signed 16-bit count.
    EXPECT_EQ(stored.size(), verifier.size());
    EXPECT_LT(stored.size(), 32768);
    EXPECT_EQ(codepage::fromGbk(stored), verifier);
    EXPECT_TRUE(cipher::verify(codepage::fromGbk(stored), u"p@ss"_s));
}

TEST(VerifierStrengthTest, DefaultIsTheInteractiveLimit)
{
    ASSERT_EQ(cipher::strength(), cipher::Strength::Interactive);
    const QString verifier = cipher::makeVerifier(u"desk"_s);
    EXPECT_TRUE(verifier.startsWith(u"$argon2id$v=19$m=65536,t=2,p=1$"_s)) << qPrintable(verifier);
    EXPECT_TRUE(cipher::verify(verifier, u"desk"_s));
}

} // namespace
