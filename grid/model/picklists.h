#pragma once

#include <QDate>
#include <QStringList>

// The fixed contents of the grid's pick lists.
namespace lattix {

// The 50 pass/fail phrases of the phrase list, in list order.
QStringList passFailPhrases();

// The date list: the day written six ways, "yyyy/mm/dd", "yyyy/m/d", "yyyy.mm.dd", "yyyy.m.d",
// "yyyy年m月d日" and "yyyy年mm月dd日" (mm, dd with a leading zero, m, d without).
QStringList dateChoices(const QDate &day);

} // namespace lattix
