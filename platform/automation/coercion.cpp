/*
 * Converts a value in place by VB's rules where these differ from Qt's. coerce sorts the source
 * into a Kind and then switches on the target type: whole targets go through wholeOf and the range
 * check in whole, reals through realOf, truth values through booleanOf. What is left falls to Qt's
 * own conversion. Failures are thrown as VB run-time errors, so a normal return means that value
 * is ready for use.
 */
#include "platform/automation/coercion.h"

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QString>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace automation {

namespace {

enum class Kind { Empty, Boolean, Whole, Real, Text, Other };

Kind kindOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return Kind::Empty;
    case QMetaType::Bool:
        return Kind::Boolean;
    // The char types count as small numbers, not as text; a QChar has a type of its own and ends
    // in Other.
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Kind::Whole;
    case QMetaType::Float:
    case QMetaType::Double:
        return Kind::Real;
    case QMetaType::QString:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

[[noreturn]] void typeMismatch() { throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch); }
[[noreturn]] void overflow() { throw vb::RuntimeError(vb::ErrorNumber::Overflow); }

// A text read as a number: spaces around it are allowed; "nan", "inf" and anything else that is no finite
// number is a type mismatch.
double numberFromText(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        typeMismatch();
    return number;
}

double realOf(const QVariant &value, Kind kind)
{
    switch (kind) {
    case Kind::Empty:
        return 0;
    case Kind::Boolean:
        return value.toBool() ? -1 : 0;
    case Kind::Whole:
    case Kind::Real:
        return value.toDouble();
    case Kind::Text:
        return numberFromText(value.toString());
    case Kind::Other:
        break;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        typeMismatch();
    return number;
}

// long double holds every 64-bit whole number exactly, so range checks below are exact.
long double wholeOf(const QVariant &value, Kind kind)
{
    switch (kind) {
    case Kind::Whole:
        // Unsigned values need their own read: through toLongLong the largest 64-bit one would
        // come out as -1. Neither read passes through double, which would lose digits above 2^53.
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong)
            return static_cast<long double>(value.toULongLong());
        return static_cast<long double>(value.toLongLong());
    case Kind::Empty:
    case Kind::Boolean:
    case Kind::Real:
    case Kind::Text:
    case Kind::Other:
        break;
    }
    const double number = realOf(value, kind);
    // An infinite or NaN real is an overflow here, whereas such a text has already failed as a
    // type mismatch in numberFromText.
    if (!std::isfinite(number))
        overflow();
    return vb::roundHalfEven(number);
}

template <typename T>
QVariant whole(long double number)
{
    if (number < static_cast<long double>(std::numeric_limits<T>::min())
        || number > static_cast<long double>(std::numeric_limits<T>::max()))
        overflow();
    return QVariant::fromValue(static_cast<T>(number));
}

// The two words are tried before the number, in either case of letters. Numbers are not rounded
// first, so 0.4 is True; the text "0" is False, and "yes" is a type mismatch.
bool booleanOf(const QVariant &value, Kind kind)
{
    if (kind == Kind::Boolean)
        return value.toBool();
    if (kind == Kind::Text) {
        const QString text = value.toString().trimmed();
        if (text.compare(u"True"_s, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"False"_s, Qt::CaseInsensitive) == 0)
            return false;
    }
    return realOf(value, kind) != 0;
}

} // namespace

void coerce(QVariant &value, QMetaType type)
{
    // A value already of the target type passes unchecked, so an infinite double stays infinite.
    if (type.id() == QMetaType::QVariant || value.metaType() == type)
        return;
    const Kind kind = kindOf(value);
    // Each case stores exactly the target's C++ type, because invoke in dispatch.cpp hands the
    // variant's raw data to the method under that type's name.
    switch (type.id()) {
    case QMetaType::Char:
        value = whole<char>(wholeOf(value, kind));
        return;
    case QMetaType::SChar:
        value = whole<signed char>(wholeOf(value, kind));
        return;
    case QMetaType::UChar:
        value = whole<uchar>(wholeOf(value, kind));
        return;
    case QMetaType::Short:
        value = whole<short>(wholeOf(value, kind));
        return;
    case QMetaType::UShort:
        value = whole<ushort>(wholeOf(value, kind));
        return;
    case QMetaType::Int:
        value = whole<int>(wholeOf(value, kind));
        return;
    case QMetaType::UInt:
        value = whole<uint>(wholeOf(value, kind));
        return;
    case QMetaType::Long:
        value = whole<long>(wholeOf(value, kind));
        return;
    case QMetaType::ULong:
        value = whole<ulong>(wholeOf(value, kind));
        return;
    case QMetaType::LongLong:
        value = whole<qlonglong>(wholeOf(value, kind));
        return;
    case QMetaType::ULongLong:
        value = whole<qulonglong>(wholeOf(value, kind));
        return;
    case QMetaType::Double:
        value = realOf(value, kind);
        return;
    case QMetaType::Float: {
        const double number = realOf(value, kind);
        // Only a finite number too large for a float, such as 1e39, is an overflow; an infinity is
        // passed on as one.
        if (std::isfinite(number) && std::fabs(number) > double(std::numeric_limits<float>::max()))
            overflow();
        value = QVariant::fromValue(float(number));
        return;
    }
    case QMetaType::Bool:
        value = booleanOf(value, kind);
        return;
    case QMetaType::QString:
        if (kind == Kind::Empty) {
            value = QString();
            return;
        }
        // Qt's own conversion would write these in lower case.
        if (kind == Kind::Boolean) {
            value = value.toBool() ? u"True"_s : u"False"_s;
            return;
        }
        if (kind == Kind::Real) { // CStr: 15 significant digits for a Double, 7 for a Single (0.1 + 0.2 is "0.3")
            // A Single is kept as a float, since widening it first would show digits it never
            // held: 0.1 would read 0.100000001490116.
            value = value.typeId() == QMetaType::Float ? vb::Variant(value.toFloat()).toText()
                                                         : vb::Variant(value.toDouble()).toText();
            return;
        }
        break;
    default:
        break;
    }
    // Qt leaves a null value of the target type when its conversion fails, so after this error the
    // original value is gone.
    if (!value.convert(type))
        typeMismatch();
}

} // namespace automation
