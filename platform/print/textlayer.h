#pragma once

#include <QString>

// The text layer of a PDF file that this system wrote: its fonts' maps from glyphs back to characters
// (ToUnicode) are made to give the characters drawn, so that searching and copying find the text as it reads.
namespace print {

// Rewrites the file in place (a temporary file renamed over it). False, and the file left as it was, when it
// cannot be read or written.
bool mendTextLayer(const QString &path);

} // namespace print
