/*
 * Checks the conversions between dates and x, and between percentages and y, on a chart's main
 * area, plus the calendar helpers they build on. Months have equal width whatever their length, so
 * a day's width varies from month to month. A date maps to the right edge of its day, and the way
 * back is built to match, so a day returns to itself. Missing months, width or height raise the
 * division error.
 */
#include "charts/common/timeaxis.h"

#include "tests/charts/errorof.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace charts;

namespace {

using chartstest::errorOf;

// March to May 2005 (three months) across 90 mm at 4 pixels a millimetre: a month is 120 pixels and the main
// area starts at (60 + 20) x 4 = 320; 100 mm down at 4 pixels a millimetre, the top at (10+20+8+3x8) x 4 =
// 248.
AxisGeometry springAxis()
{
    // The expected pixels in the tests below are worked out from these values, so changing one
    // means recalculating them.
    AxisGeometry axis;
    axis.pixPerMMX = 4;
    axis.pixPerMMY = 4;
    axis.offsetL = 20;
    axis.offsetT = 20;
    axis.leftColumnWidth = 60;
    axis.titleHeight = 10;
    axis.subHeight = 8;
    axis.headHeight = 8;
    axis.headerRows = 3;
    axis.mainWidth = 90;
    axis.mainHeight = 100;
    axis.beginYear = 2005;
    axis.beginMonth = 3;
    axis.endYear = 2005;
    axis.endMonth = 5;
    return axis;
}

// The screen's real scale and the slope diagram's layout over 25 months.
AxisGeometry screenAxis()
{
    // Title, header and left column sizes are taken over from springAxis; the scale, the main area
    // and the dates are replaced.
    AxisGeometry axis = springAxis();
    axis.pixPerMMX = float(96 / 25.4);
    axis.pixPerMMY = float(96 / 25.4);
    axis.mainWidth = 197;
    axis.mainHeight = 128;
    axis.beginYear = 2003;
    axis.beginMonth = 11;
    axis.endYear = 2005;
    axis.endMonth = 11;
    // A month is about 197 x 3.78 / 25 = 29.8 pixels here, so a day is roughly one pixel wide and
    // small rounding errors can reach the neighbouring day.
    return axis;
}

TEST(TimeAxisOrigin, IsTheMainAreaTopLeftCornerForTheNumberOfHeaderRows)
{
    AxisGeometry axis = springAxis();
    EXPECT_EQ(axis.originX(), 320);
    EXPECT_EQ(axis.originY(), 248);
    axis.headerRows = 2;
    // One header row less moves the top up by 8 mm x 4 = 32 pixels, from 248 to 216.
    EXPECT_EQ(axis.originY(), 216);
}

TEST(ConvertDateToX, MarksTheEndOfTheDay)
{
    // x is the origin plus 120 times the months passed plus the day's share of its month. April 1
    // gives 320 + 120 + 120 / 30 = 444. February 28 lies in the month before the axis and ends
    // exactly at its start, 320; dates outside the axis are not refused.
    const AxisGeometry axis = springAxis();
    const struct
    {
        QDate date;
        float x;
    } cases[] = {
        {QDate(2005, 3, 31), 440}, {QDate(2005, 4, 1), 444},
        {QDate(2005, 4, 30), 560}, {QDate(2005, 3, 1), 320 + 120.0f / 31},
        {QDate(2005, 2, 28), 320}, {QDate(2005, 5, 31), 680},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(ConvertDateToX(axis, c.date), c.x) << c.date.toString().toStdString();
}

TEST(ConvertXToDate, GivesTheDayWhoseColumnHoldsX)
{
    const AxisGeometry axis = springAxis();
    EXPECT_EQ(ConvertXToDate(axis, 440), QDate(2005, 3, 31)); // a month edge belongs to the month before
    EXPECT_EQ(ConvertXToDate(axis, 320), QDate(2005, 2, 28));
    EXPECT_EQ(ConvertXToDate(axis, 444), QDate(2005, 4, 1));
    EXPECT_EQ(ConvertXToDate(axis, 319), QDate(2005, 2, 28)); // left of the axis: a floor, not a truncation
    // 199 lies one pixel inside January, which spans 80 to 200: 119 / 120 x 31 = 30.7, counted as
    // the 31st.
    EXPECT_EQ(ConvertXToDate(axis, 320 - 121), QDate(2005, 1, 31));
    // 80 is the edge between December and January, and an edge goes to the earlier month, here
    // across the year.
    EXPECT_EQ(ConvertXToDate(axis, 320 - 240), QDate(2004, 12, 31));
}

TEST(ConvertXToDate, TakesEveryDayOfTheAxisBackToItself)
{
    // The second axis includes the 29 days of February 2004 and two changes of year.
    for (const AxisGeometry &axis : {springAxis(), screenAxis()}) {
        const QDate first(axis.beginYear, axis.beginMonth, 1);
        // The day before the first of the following month is the last day, whatever the month's
        // length; firstOfMonth also accepts month 13.
        const QDate last = firstOfMonth(axis.endYear, axis.endMonth + 1).addDays(-1);
        for (QDate day = first; day <= last; day = day.addDays(1))
            ASSERT_EQ(ConvertXToDate(axis, ConvertDateToX(axis, day)), day) << day.toString().toStdString();
    }
}

TEST(DateConversions, FailWithRunTimeError11WithoutMonthsOrWidth)
{
    AxisGeometry empty = springAxis();
    // The month count includes both ends, so February after a March start gives 2 - 3 + 1 = 0 to
    // divide by.
    empty.endMonth = 2; // one month before the begin month: no months
    EXPECT_EQ(errorOf([&] { ConvertDateToX(empty, QDate(2005, 3, 1)); }), vb::ErrorNumber::DivisionByZero);
    EXPECT_EQ(errorOf([&] { ConvertXToDate(empty, 400); }), vb::ErrorNumber::DivisionByZero);
    AxisGeometry narrow = springAxis();
    narrow.mainWidth = 0;
    EXPECT_EQ(errorOf([&] { ConvertXToDate(narrow, 400); }), vb::ErrorNumber::DivisionByZero);
    AxisGeometry flat = springAxis();
    flat.mainHeight = 0;
    EXPECT_EQ(errorOf([&] { ConvertYToPercent(flat, 300); }), vb::ErrorNumber::DivisionByZero);
}

TEST(PercentConversions, RunFrom100AtTheTopTo0AtTheBottomInTenths)
{
    const AxisGeometry axis = springAxis();
    // The main area is 400 pixels high, so one percent is 4 pixels and y grows as the percentage
    // falls.
    EXPECT_EQ(ConvertPercentToY(axis, 100), 248);
    EXPECT_EQ(ConvertPercentToY(axis, 0), 248 + 400);
    EXPECT_EQ(ConvertPercentToY(axis, 120), 248 - 80); // not clamped
    EXPECT_FLOAT_EQ(ConvertYToPercent(axis, 448), 50);
    // 250.96 pixels down leave 37.26 percent and 251 leave 37.25; both come back as 37.3.
    EXPECT_FLOAT_EQ(ConvertYToPercent(axis, 248 + 250.96f), 37.3f);
    EXPECT_FLOAT_EQ(ConvertYToPercent(axis, 248 + 251), 37.3f);
    EXPECT_FLOAT_EQ(ConvertYToPercent(axis, 248 - 40), 110);
    const AxisGeometry screen = screenAxis();
    // Counting whole tenths and dividing keeps rounding errors from building up, as they would if
    // 0.1 were added 1001 times.
    for (int tenths = 0; tenths <= 1000; ++tenths) {
        const float percent = float(tenths) / 10;
        ASSERT_FLOAT_EQ(ConvertYToPercent(screen, ConvertPercentToY(screen, percent)), percent) << tenths;
    }
}

TEST(DaysInMonth, FollowsTheGregorianCalendar)
{
    // 1900 and 2000 separate the century rule from the plain four-year rule: only the one
    // divisible by 400 has a February 29.
    const struct
    {
        QDate day;
        int days;
    } cases[] = {
        {QDate(2004, 2, 10), 29}, {QDate(2005, 2, 28), 28}, {QDate(2005, 12, 31), 31},
        {QDate(1900, 2, 1), 28},  {QDate(2000, 2, 1), 29},  {QDate(2005, 4, 30), 30},
        {QDate(2005, 1, 1), 31},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DaysInMonth(c.day), c.days) << c.day.toString().toStdString();
    // Month numbers outside 1 to 12 roll over into the next or the previous year, which callers
    // use to step past December.
    EXPECT_EQ(firstOfMonth(2005, 13), QDate(2006, 1, 1));
    EXPECT_EQ(firstOfMonth(2005, 0), QDate(2004, 12, 1));
}

TEST(QuarterName, GivesTheQuarterNumeral)
{
    // Months below 1 have no name, but there is no upper limit: 13 still gives the fourth quarter.
    const struct
    {
        qint16 month;
        QString name;
    } cases[] = {{0, u""_s},   {-3, u""_s},  {1, u"一"_s}, {3, u"一"_s},  {4, u"二"_s},
                 {6, u"二"_s}, {7, u"三"_s}, {9, u"三"_s}, {10, u"四"_s}, {13, u"四"_s}};
    for (const auto &c : cases)
        EXPECT_EQ(QuarterName(c.month), c.name) << c.month;
}

TEST(RescaleAbout, ScalesTheDistanceFromTheOrigin)
{
    // 300 is 20 left of the origin, and doubling that gives 320 - 40 = 280. A factor of 0 puts the
    // value on the origin itself.
    EXPECT_EQ(RescaleAbout(300, 320, 2), 280);
    EXPECT_EQ(RescaleAbout(500, 320, 2), 680);
    EXPECT_EQ(RescaleAbout(500, 320, 0), 320);
}

} // namespace
