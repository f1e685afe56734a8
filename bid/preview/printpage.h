#pragma once

#include "platform/vb/numeric.h"

#include <QList>
#include <QSizeF>

#include <functional>

class QObject;

namespace bidpreview {

// One sheet of a print job: its paper and what draws the page on the printer at a scale (a control's
// PrintData, or a page made aside).
struct PrintedSheet
{
    std::function<void(QObject *printer, vb::Single factor)> printData;
    QSizeF paperMm;
};

// Prints the sheets in order on the current printer (platform/print), at true size, each on its own paper, the
// whole run copies times one after the other (collated), in one job. A failure abandons the job and reaches the
// caller; the hourglass shows meanwhile. No sheets, or copies below 1, print nothing.
void printSheets(const QList<PrintedSheet> &sheets, vb::Long copies);

// One page copies times.
void printCopies(const std::function<void(QObject *printer, vb::Single factor)> &printData, QSizeF paperMm,
                 vb::Long copies);

} // namespace bidpreview
