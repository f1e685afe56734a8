/*
 * Checks the stored form of a font, its name, size and four flags, and the range of sizes accepted
 * on reading. Records are written to bytes with putFontRecord and read back with getFontRecord
 * through the helpers in testbytes. The size is checked on reading only, so a test can write a bad
 * one and then watch it being refused.
 */
#include "platform/binfile/fontrecord.h"
#include "platform/binfile/stream.h"
#include "tests/support/bytes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

TEST(FontRecord, StoredAsNameSizeAndFourFlags)
{
    const binfile::FontRecord font{u"黑体"_s, 14.25f, true, false, true, false};
    // The record takes 18 bytes: 6 for the name (a two-byte length of 4 and two GBK characters), 4
    // for the size and two for each flag, with true as ffff.
    const QByteArray bytes = testbytes::written([&](binfile::Stream &s) { binfile::putFontRecord(s, font); });
    // GBK 黑体, 14.25 as a Single, bold, italic, strikethrough, underline.
    EXPECT_EQ(bytes, testbytes::hex("0400badacce5" /**/ "00006441" /**/ "ffff0000ffff0000"));
    binfile::FontRecord read;
    // The helper returns the next position, and positions count from 1, so 18 bytes read give 19.
    EXPECT_EQ(testbytes::readFrom(bytes, [&](binfile::Stream &s) { read = binfile::getFontRecord(s); }),
              bytes.size() + 1);
    EXPECT_EQ(read, font);
}

TEST(FontRecord, ASizeNoFontCanHaveIsRefusedAtItsPosition)
{
    // Comparisons with NaN are false, so a check that only asks for too small or too large would
    // let it through.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Under half a pixel (0.375 points) a font is realised at size 0, which would not load again.
    const float refused[] = {0, -9, nan, infinity, 1e9f, binfile::largestFontSize + 1, 0.01f, 0.37f};
    for (const float size : refused) {
        const QByteArray bytes = testbytes::written([&](binfile::Stream &s) {
            s.putLong(7); // a field before it
            binfile::putFontRecord(s, {u"宋体"_s, size});
        });
        try {
            testbytes::readFrom(bytes, [](binfile::Stream &s) {
                s.getLong();
                binfile::getFontRecord(s);
            });
            ADD_FAILURE() << size << " read";
        } catch (const binfile::FormatError &error) {
            // The position is that of the size itself: 4 bytes of the Long, 6 of the name, and 1
            // because counting starts there, which makes 11.
            EXPECT_EQ(error.position(), 4 + 6 + 1) << size;
            EXPECT_EQ(error.problem(), u"字体大小 %1 超出范围"_s.arg(size));
        }
    }
    // Both limits are themselves accepted.
    for (const float size : {0.375f, 9.0f, binfile::largestFontSize}) {
        const QByteArray bytes = testbytes::written([&](binfile::Stream &s) {
            binfile::putFontRecord(s, {{}, size});
        });
        binfile::FontRecord read;
        testbytes::readFrom(bytes, [&](binfile::Stream &s) { read = binfile::getFontRecord(s); });
        EXPECT_EQ(read.size, size);
    }
}

} // namespace
