/*
 * Converts between dates and page X and between percentages and page Y, using only the geometry
 * passed in. Both directions of a conversion share the same origin and the same month width or
 * tenth of the height, so they stay inverse up to rounding. Regrouping the arithmetic can change
 * results in the last digits, since intermediate values are rounded to single precision.
 */
#include "charts/common/timeaxis.h"

#include "platform/vb/error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// Single division as the run-time does it: by zero is run-time error 11.
vb::Single divided(vb::Single value, vb::Single by)
{
    if (by == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    return value / by;
}

// Only differences of this index carry meaning; it makes year boundaries vanish from month
// arithmetic.
int monthIndex(int year, int month)
{
    return year * 12 + month;
}

// N, the months shown by the conversions: counted from the begin and end properties, not from GongQi.
int monthCount(const AxisGeometry &axis)
{
    // Both end months count: November 2023 to February 2024 is 24290 - 24287 + 1 = 4.
    return monthIndex(axis.endYear, axis.endMonth) - monthIndex(axis.beginYear, axis.beginMonth) + 1;
}

vb::Single monthWidth(const AxisGeometry &axis)
{
    return divided(axis.mainWidth * axis.pixPerMMX, vb::Single(monthCount(axis)));
}

vb::Single tenPercentHeight(const AxisGeometry &axis)
{
    return axis.mainHeight * axis.pixPerMMY / 10;
}

} // namespace

vb::Single AxisGeometry::originX() const
{
    return (leftColumnWidth + offsetL) * pixPerMMX;
}

vb::Single AxisGeometry::originY() const
{
    return (titleHeight + offsetT + subHeight + headHeight * vb::Single(headerRows)) * pixPerMMY;
}

QDate firstOfMonth(int year, int month)
{
    // Counting from January lets month 14 of 2023 become February 2024 and month 0 become December
    // of the year before.
    return QDate(year, 1, 1).addMonths(month - 1);
}

int DaysInMonth(const QDate &d)
{
    const QDate first(d.year(), d.month(), 1);
    return int(first.daysTo(first.addMonths(1)));
}

vb::Single ConvertDateToX(const AxisGeometry &axis, const QDate &dD)
{
    const vb::Single w = monthWidth(axis);
    const int months = monthIndex(dD.year(), dD.month()) - monthIndex(axis.beginYear, axis.beginMonth);
    // With months 60 pixels wide and a January start, 15 April is 3 + 15/30 = 3.5 months, 210
    // pixels from the origin. The last day of a month lands on its right edge.
    const double share = months + double(dD.day()) / DaysInMonth(dD);
    return axis.originX() + vb::Single(share * w);
}

QDate ConvertXToDate(const AxisGeometry &axis, vb::Single X)
{
    const vb::Single x0 = axis.originX();
    const vb::Single w = monthWidth(axis);
    // Rounding down keeps the remainder r within one month also for an X left of the origin, where
    // k is negative.
    const vb::Integer k = vb::cInt(std::floor(double(divided(X - x0, w))));
    const vb::Single r = X - vb::Single(k) * w - x0;
    const QDate month = firstOfMonth(axis.beginYear, axis.beginMonth).addMonths(k);
    // At 210 pixels with 60 per month, k is 3 and r is 30, so j is floor(15.5) - 1 = 14 and the
    // result 15 April. At 240, r is 0 and j is -1, which steps back to 30 April.
    const double j = std::floor(double(r / w * vb::Single(DaysInMonth(month))) + 0.5) - 1;
    return month.addDays(qint64(j));
}

vb::Single ConvertPercentToY(const AxisGeometry &axis, vb::Single iPercent)
{
    return axis.originY() + (100 - iPercent) * tenPercentHeight(axis) / 10;
}

vb::Single ConvertYToPercent(const AxisGeometry &axis, vb::Single Y)
{
    const vb::Single p = 100 - divided(Y - axis.originY(), tenPercentHeight(axis)) * 10;
    // Adding a half and rounding down sends halves upwards for negative values too: -0.25 becomes
    // -0.2.
    return vb::Single(std::floor(double(p * 10) + 0.5) / 10);
}

vb::Single RescaleAbout(vb::Single Value, vb::Single Origin, vb::Single Ratio)
{
    // The origin itself stays put: 30 about 10 with ratio 2 gives 50.
    return Origin + (Value - Origin) * Ratio;
}

QString QuarterName(vb::Integer Month)
{
    if (Month < 1) return {};
    if (Month <= 3) return u"一"_s;
    if (Month <= 6) return u"二"_s;
    if (Month <= 9) return u"三"_s;
    return u"四"_s;
}

} // namespace charts
