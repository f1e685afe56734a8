// The page settings each grid kind starts with: exact single-precision values, one entry per grid kind.
#include "baset/maps/pagesettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using pagemaps::PageKind;

namespace {

QByteArray bytesOf(float value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes.toHex(' ').toUpper();
}

TEST(PageSettings, EveryGridKindHasItsSettingsAndNoOtherKindHas)
{
    for (PageKind kind : pagemaps::pageKinds()) {
        const pagemaps::PageSettings *settings = pagemaps::defaultPageSettings(kind);
        ASSERT_NE(settings, nullptr) << int(kind);
        EXPECT_EQ(settings->titleFontSize, 16);
        EXPECT_EQ(settings->subTitleFontSize, 12);
        EXPECT_EQ(settings->mainFontSize, 10);
        EXPECT_EQ(settings->zoomFactor, kind == PageKind::ProductivityPeriod ? 0.75f : 0.9f) << int(kind);
    }
    for (int chartOrNone : {0, 1, 11, 12, 14, 15})
        EXPECT_EQ(pagemaps::defaultPageSettings(PageKind(chartOrNone)), nullptr) << chartOrNone;
}

TEST(PageSettings, OffsetsAreTheStoredSingles)
{
    const auto &person = *pagemaps::defaultPageSettings(PageKind::Person);
    EXPECT_EQ(bytesOf(person.offsetTTwips), "66 8E 26 45"); // 2664.9: 470 tenths of a millimetre
    EXPECT_EQ(bytesOf(0.9f), "66 66 66 3F");
    const auto &index = *pagemaps::defaultPageSettings(PageKind::PriceIndex);
    const auto &period = *pagemaps::defaultPageSettings(PageKind::ProductivityPeriod);
    // Two neighbouring floats: the period table's left offset one step above the price index's.
    EXPECT_EQ(period.offsetLTwips, std::nextafter(index.offsetLTwips, 2000.0f));
    EXPECT_EQ(index.offsetTTwips, 2119.8167f);
    EXPECT_EQ(pagemaps::defaultPageSettings(PageKind::Instrument)->offsetLTwips, 1162.35f);
}

} // namespace
