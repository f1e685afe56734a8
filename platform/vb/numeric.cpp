/*
 * Rounds and narrows numbers with overflow checks. Doubles are rounded first and range-checked
 * afterwards, while whole numbers are only checked; either way a value that does not fit throws
 * before the cast.
 */
#include "platform/vb/numeric.h"

#include "platform/vb/error.h"

#include <cmath>
#include <limits>

namespace vb {

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default floating-point rounding mode is to nearest, ties to even
}

double Int(double value)
{
    return std::floor(value);
}

namespace {
template <typename T>
T convertRounded(double value)
{
    const double rounded = roundHalfEven(value);
    // The test is negated so that NaN, which fails every comparison, also throws. As rounding
    // comes first, 32767.4 fits an Integer but 32767.5 becomes 32768 and overflows.
    if (!(rounded >= double(std::numeric_limits<T>::min()) && rounded <= double(std::numeric_limits<T>::max())))
        throw RuntimeError(ErrorNumber::Overflow);
    return T(rounded);
}

template <typename T>
T narrow(qint64 value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw RuntimeError(ErrorNumber::Overflow);
    return T(value);
}
} // namespace

Integer cInt(double value) { return convertRounded<Integer>(value); }
Long cLng(double value) { return convertRounded<Long>(value); }
Integer toInteger(qint64 value) { return narrow<Integer>(value); }
Long toLong(qint64 value) { return narrow<Long>(value); }

} // namespace vb
