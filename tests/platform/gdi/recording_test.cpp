/*
 * Checks that a gdi::RecordingContext turns drawing calls into a list, each entry holding the pen,
 * brush and positions in force at that moment, while measuring adds none.
 */
#include "platform/gdi/recordingcontext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RecordingContext, RecordsCallsWithTheStateInForce)
{
    gdi::RecordingContext dc;
    {
        // Selected only within these braces; leaving them puts the former pen back.
        gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, 2, gdi::rgb(255, 0, 0)});
        dc.MoveTo(1, 2);
        dc.LineTo(30, 2);
    }
    dc.FillRect({0, 0, 5, 5}, {gdi::BrushStyle::Solid, 0xCCCCCC});
    dc.LineTo(30, 40);

    // MoveTo makes no entry of its own; it shows only as the next line's from.
    ASSERT_EQ(dc.calls().size(), 3);
    const auto &line = dc.calls()[0];
    EXPECT_EQ(line.op, gdi::DrawCall::Op::LineTo);
    EXPECT_EQ(line.from, QPoint(1, 2));
    EXPECT_EQ(line.to, QPoint(30, 2));
    EXPECT_EQ(line.pen.width, 2);
    EXPECT_EQ(dc.calls()[1].brush.color, 0xCCCCCC);
    EXPECT_EQ(dc.calls()[2].from, QPoint(30, 2));
    EXPECT_EQ(dc.calls()[2].pen, gdi::Pen{}); // the selected pen was restored
    EXPECT_EQ(dc.callsOf(gdi::DrawCall::Op::LineTo).size(), 2);
}

TEST(RecordingContext, CalcRectRecordsNothing)
{
    gdi::RecordingContext dc;
    gdi::Rect box{0, 0, 50, 50};
    dc.DrawText(u"测"_s, box, gdi::TextFlag::CalcRect | gdi::TextFlag::SingleLine);
    EXPECT_TRUE(dc.calls().isEmpty());
}

} // namespace
