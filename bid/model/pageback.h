#pragma once

#include "bid/model/collections.h"

#include <QString>

// The page settings of one table kind, and a document's settings of all fourteen kinds.
namespace bidmodel {

struct PageBack
{
    QString Key; // the kind's key word
    vb::Single ZoomFactor = 0.9f;
    // For a paged kind the document's counter of issued IDs (not the number of pages), copied in when a
    // project file is written and back out when it is read; stored and otherwise unused for the other kinds.
    vb::Long PageCount = 0;
    bool TitleFontBold = false;
    vb::Single TitleFontSize = 0;
    bool SubTitleFontBold = false;
    vb::Single SubTitleFontSize = 0;
    bool MainFontBold = false;
    vb::Single MainFontSize = 0;
    vb::Single OffsetL = 0; // twips, as the grid's OffsetL
    vb::Single OffsetT = 0; // twips, as the grid's OffsetT
    QString HeTongDuan = QStringLiteral("一"); // contract-section number; the page shows "第" + it + "合同段"
};

// Keyed by the kinds' key words; a document holds one entry per kind, added in kind order.
class PageBacks : public PositionCollection<PageBack>
{
public:
    // A new entry with the defaults and Key set; a key already present fails (457).
    Pointer Add(const QString &Key);
};

} // namespace bidmodel
