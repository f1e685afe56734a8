/*
 * Reads numbers from typed text and writes numbers back as text. numericValue copies the accepted
 * characters into a plain string while checking the grammar, then lets Qt convert that string;
 * isNumeric merely asks whether this succeeded.
 */
#include "platform/vb/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Needs at least three characters, which the caller checks. A sign after the base letter is
// refused here because toLongLong would accept it. "&HFF" gives 255, "&O17" gives 15.
std::optional<double> radixValue(const QString &text)
{
    const QChar base = text.at(1).toUpper();
    if ((base != u'H' && base != u'O') || text.at(2) == u'+' || text.at(2) == u'-')
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.mid(2).toLongLong(&ok, base == u'H' ? 16 : 8);
    return ok ? std::optional<double>(double(value)) : std::nullopt;
}

} // namespace

std::optional<double> numericValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > 2 && trimmed.front() == u'&')
        return radixValue(trimmed);
    // sign? digits-and-commas (. digits)? ([ED] sign? digits)?, with at least one digit before the exponent
    QString plain;
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    const auto takeSign = [&] {
        if (i < n && (trimmed.at(i) == u'+' || trimmed.at(i) == u'-'))
            plain += trimmed.at(i++);
    };
    // Commas are skipped without being counted, wherever they stand among the digits: "1,234.5"
    // becomes "1234.5", while "," alone has no digit and is refused.
    const auto takeDigits = [&](bool commas) {
        int digits = 0;
        while (i < n && (isAsciiDigit(trimmed.at(i)) || (commas && trimmed.at(i) == u','))) {
            if (trimmed.at(i) != u',') {
                plain += trimmed.at(i);
                ++digits;
            }
            ++i;
        }
        return digits;
    };
    takeSign();
    int mantissaDigits = takeDigits(true);
    if (i < n && trimmed.at(i) == u'.') {
        plain += trimmed.at(i++);
        mantissaDigits += takeDigits(false);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (trimmed.at(i).toUpper() == u'E' || trimmed.at(i).toUpper() == u'D')) {
        plain += u'e';
        ++i;
        takeSign();
        if (takeDigits(false) == 0)
            return std::nullopt;
    }
    // Anything left over, as in "12abc", makes the whole text non-numeric.
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isNumeric(const QString &text)
{
    return numericValue(text).has_value();
}

QString singleText(Single value)
{
    QString text = QString::number(double(value), 'g', 7);
    // Qt writes the exponent in lower case; 1e+20 becomes "1E+20".
    return text.replace(u"e+"_s, u"E+"_s).replace(u"e-"_s, u"E-"_s);
}

QString Str(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

} // namespace vb
