#pragma once

#include <QMetaType>
#include <QVariant>

namespace automation {

// Converts a late-bound value to the type a member takes, as VB coerces a Variant argument: whole numbers
// round half to even (2.5 -> 2) and a value outside the type's range is run-time error 6, never a wrapped
// number; True is -1 and reads back as "True"; a real becomes text as CStr writes it (15 significant digits, so
// 0.1 + 0.2 is "0.3"); a text must read as a number or as True/False, else error 13; Empty becomes 0, False or
// the empty text. Other types go through Qt's conversions (error 13 when there is
// none). A QVariant parameter takes the value as it is.
void coerce(QVariant &value, QMetaType type);

} // namespace automation
