/*
 * Reads a Single and refuses it, through a check that callers can also use alone, unless it is
 * finite and within the inclusive range.
 */
#include "platform/binfile/boundedsingle.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace binfile {

vb::Single getSingleWithin(Stream &in, double low, double high, const QString &what)
{
    // Taken before the read moves the stream on, so the failure points at the value's start.
    const qint64 at = in.position();
    const vb::Single value = in.getSingle();
    if (const QString problem = singleProblem(value, low, high, what); !problem.isEmpty())
        in.failAt(at, problem);
    return value;
}

QString singleProblem(vb::Single value, double low, double high, const QString &what)
{
    // Tested first, since NaN compares false with both bounds and would pass the range test.
    if (!std::isfinite(value))
        return u"%1不是有效数值"_s.arg(what);
    if (value < low || value > high)
        return u"%1 %2 超出范围（%3 到 %4）"_s.arg(what).arg(value).arg(low).arg(high);
    return {};
}

} // namespace binfile
