#include "platform/binfile/boundedsingle.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace binfile {

vb::Single getSingleWithin(Stream &in, double low, double high, const QString &what)
{
    const qint64 at = in.position();
    const vb::Single value = in.getSingle();
    if (!std::isfinite(value))
        in.failAt(at, u"%1不是有效数值"_s.arg(what));
    if (value < low || value > high)
        in.failAt(at, u"%1 %2 超出范围（%3 到 %4）"_s.arg(what).arg(value).arg(low).arg(high));
    return value;
}

} // namespace binfile
