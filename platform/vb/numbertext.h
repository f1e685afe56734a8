#pragma once

#include "platform/vb/numeric.h"

#include <QString>

#include <optional>

// Numbers in text as VB reads and writes them in forms.
namespace vb {

// IsNumeric: a number as a user types one, blanks around it allowed: a sign, digits with thousands
// separators, a decimal point, an exponent (E or D), or &H / &O followed by hexadecimal or octal digits.
// "+", "-", "." and an empty text are not numbers.
bool isNumeric(const QString &text);
// The number an IsNumeric text stands for; none when the text is not numeric.
std::optional<double> numericValue(const QString &text);

// A Single in the general format: its shortest decimal text, up to 7 significant digits (12.5 -> "12.5",
// 125 -> "125", 0.25 -> "0.25").
QString singleText(Single value);

// Str of a whole number: a blank before a number that is 0 or more, the minus sign before a negative one
// (2 -> " 2", -3 -> "-3").
QString Str(qint64 value);

} // namespace vb
