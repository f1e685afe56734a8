#pragma once

#include "platform/binfile/stream.h"

namespace binfile {

// A Single read from the stream, refused as damage (a FormatError at its position) unless it is a number,
// not NaN and not infinite, from low to high.
vb::Single getSingleWithin(Stream &in, double low, double high, const QString &what);

// What is wrong with a value read as part of a record, for a refusal at the record: empty when it is a number
// from low to high.
QString singleProblem(vb::Single value, double low, double high, const QString &what);

} // namespace binfile
