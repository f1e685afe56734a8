#pragma once

#include "platform/vb/numeric.h"

#include <QSizeF>

#include <functional>

class QObject;

namespace bidpreview {

// Draws the page on show onto a printer at a scale (a control's PrintData).
using PrintDataCall = std::function<void(QObject *printer, vb::Single factor)>;

// Prints one page copies times on the current printer (platform/print), one sheet of paperMm each, in one
// job: printData draws the page on the printer at true size. A failure abandons the job and reaches the
// caller; the hourglass shows meanwhile.
void printCopies(const PrintDataCall &printData, QSizeF paperMm, vb::Long copies);

// Prints copies whole copies of a document of pageCount pages in one job, as printCopies: for each sheet,
// showPage(n) puts page n (from 1) on show and printData draws it.
void printPages(vb::Long pageCount, const std::function<void(vb::Long page)> &showPage,
                const PrintDataCall &printData, QSizeF paperMm, vb::Long copies);

// A grid page's paper (kept in twips) in millimetres.
QSizeF paperMmFromTwips(QSizeF twips);

} // namespace bidpreview
