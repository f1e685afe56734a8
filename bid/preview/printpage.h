#pragma once

#include "platform/vb/numeric.h"

#include <QSizeF>

#include <functional>

class QObject;

namespace bidpreview {

// Prints one page copies times on the current printer (platform/print), one sheet of paperMm each, in one
// job: printData draws the page on the printer at true size. A failure abandons the job and reaches the
// caller; the hourglass shows meanwhile.
void printCopies(const std::function<void(QObject *printer, vb::Single factor)> &printData, QSizeF paperMm,
                 vb::Long copies);

} // namespace bidpreview
