#pragma once

#include "platform/binfile/stream.h"

namespace binfile {

// A Single read from the stream, refused as damage (a FormatError at its position) unless it is a number,
// not NaN and not infinite, from low to high.
vb::Single getSingleWithin(Stream &in, double low, double high, const QString &what);

} // namespace binfile
