#pragma once

#include "platform/vb/numeric.h"

#include <QDate>
#include <QString>

// The time axis of a chart page: calendar months from the begin month across the main area and percentages
// from 100 at its top edge to 0 at its bottom edge. Every position is in page pixels at zoom 1 and every
// step is rounded to single precision where it is formed, so that a converted date or percentage is the one
// the stored documents were made with.
namespace charts {

// Where the main area lies and what it spans, from a control's page properties (millimetres).
struct AxisGeometry
{
    vb::Single pixPerMMX = 0;
    vb::Single pixPerMMY = 0;
    vb::Single offsetL = 0;
    vb::Single offsetT = 0;
    vb::Single leftColumnWidth = 0; // TuLiWidth of the slope diagram, LeftTitleWidth of the other charts
    vb::Single titleHeight = 0;
    vb::Single subHeight = 0;
    vb::Single headHeight = 0;
    int headerRows = 3; // header rows between the contract-section band and the main area
    vb::Single mainWidth = 0;
    vb::Single mainHeight = 0;
    vb::Integer beginYear = 0;
    vb::Integer beginMonth = 0;
    vb::Integer endYear = 0;
    vb::Integer endMonth = 0;

    vb::Single originX() const; // left edge of the main area
    vb::Single originY() const; // top edge of the main area
};

// The first day of a month; months outside 1 to 12 roll into the neighbouring years.
QDate firstOfMonth(int year, int month);
// 28 to 31: the days from the first of d's month to the first of the month after.
int DaysInMonth(const QDate &d);

// The page X of the end of that day. With the end month one before the begin month the month count is 0:
// run-time error 11.
vb::Single ConvertDateToX(const AxisGeometry &axis, const QDate &dD);
// The date whose day column holds X; an X on a month's left edge is the last day of the month before.
// Run-time error 11 for a month count or main width of 0, 6 for an X more than 32767 months away.
QDate ConvertXToDate(const AxisGeometry &axis, vb::Single X);
vb::Single ConvertPercentToY(const AxisGeometry &axis, vb::Single iPercent);
// To the nearest tenth, halves up; not clamped. Run-time error 11 for a main height of 0.
vb::Single ConvertYToPercent(const AxisGeometry &axis, vb::Single Y);

// Origin + (Value - Origin) x Ratio.
vb::Single RescaleAbout(vb::Single Value, vb::Single Origin, vb::Single Ratio);
// The quarter numeral of a month: "" below 1, "一" to "四" (10 and above all "四").
QString QuarterName(vb::Integer Month);

} // namespace charts
