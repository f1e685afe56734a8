/*
 * Builds tagged scalar values and converts them to Long and to text. Several tags share one
 * storage kind: whole numbers, flags and currency sit in a qint64, reals and dates in a double.
 * The conversions therefore switch on the tag first and then read the storage through the checked
 * accessors.
 */
#include "platform/vb/variant.h"

#include "platform/vb/error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

// Currency in decimal digits, never through a double: 1000 gives "0.1", -12345 "-1.2345".
QString currencyText(qint64 tenThousandths)
{
    // Negating as unsigned also works for the smallest qint64, whose magnitude does not fit a
    // signed one.
    const quint64 magnitude = tenThousandths < 0 ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    QString text = QString::number(magnitude / 10000);
    if (const quint64 fraction = magnitude % 10000) {
        // The padding keeps leading zeros of the fraction: 10500 splits into 1 and 500, which
        // becomes "0500", then "05", giving "1.05".
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return tenThousandths < 0 ? u'-' + text : text;
}

} // namespace

bool isStorableVarType(qint16 code)
{
    // The valid codes have gaps, so they are listed one by one; 9 and 10, for instance, give
    // false.
    switch (VarType(code)) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::String:
    case VarType::Boolean:
    case VarType::Byte:
        return true;
    }
    return false;
}

Variant Variant::null()
{
    Variant v;
    v.m_type = VarType::Null;
    return v;
}

Variant Variant::currency(qint64 tenThousandths)
{
    Variant v;
    v.m_type = VarType::Currency;
    v.m_value = tenThousandths;
    return v;
}

Variant Variant::date(double oleDate)
{
    Variant v;
    v.m_type = VarType::Date;
    v.m_value = oleDate;
    return v;
}

Variant Variant::byte(quint8 value)
{
    Variant v;
    v.m_type = VarType::Byte;
    v.m_value = qint64(value);
    return v;
}

// Checks the storage, not the tag, so a currency comes back unscaled, and Empty and Null, which
// store nothing, throw.
qint64 Variant::wholeValue() const
{
    if (const auto *value = std::get_if<qint64>(&m_value))
        return *value;
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

double Variant::realValue() const
{
    if (const auto *value = std::get_if<double>(&m_value))
        return *value;
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

const QString &Variant::textValue() const
{
    if (const auto *value = std::get_if<QString>(&m_value))
        return *value;
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

Long Variant::toLong() const
{
    switch (m_type) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        throw RuntimeError(94, u"无效使用 Null"_s, {});
    case VarType::Currency:
        // Scaled back to units before rounding: 25000 stands for 2.5 and gives 2, the even
        // neighbour.
        return cLng(double(wholeValue()) / 10000.0);
    case VarType::Single:
    case VarType::Double:
    case VarType::Date:
        return cLng(realValue());
    case VarType::String: {
        bool ok = false;
        const double value = textValue().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) // "nan" and "inf" are no numbers to VB
            throw RuntimeError(ErrorNumber::TypeMismatch);
        return cLng(value);
    }
    default:
        // Integer, Long, Boolean and Byte arrive here, so True gives -1. The vb:: prefix is needed
        // because the member toLong hides the free function.
        return vb::toLong(wholeValue());
    }
}

QString Variant::toText() const
{
    switch (m_type) {
    case VarType::Empty:
        return {};
    case VarType::Null:
        throw RuntimeError(94, u"无效使用 Null"_s, {});
    case VarType::Boolean:
        return wholeValue() ? u"True"_s : u"False"_s;
    case VarType::Currency:
        return currencyText(wholeValue());
    case VarType::Single:
        // Seven digits hide the noise of a float widened to double: 0.1 stays "0.1".
        return QString::number(realValue(), 'g', 7).toUpper(); // VB writes 1E+20
    case VarType::Double:
    case VarType::Date:
        return QString::number(realValue(), 'g', 15).toUpper();
    case VarType::String:
        return textValue();
    default:
        return QString::number(wholeValue());
    }
}

} // namespace vb
