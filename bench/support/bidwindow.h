#pragma once

#include "bench/support/bigbid.h"

#include "bid/document/biddocument.h"
#include "bid/document/frmchild.h"
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include <QFileInfo>

#include <memory>

namespace benchbid {

// The main window shown with one new bid's window, its bid grown to persons persons and pages machinery
// pages; nullptr when no window opened. The templates come from the Baset folder the build made.
inline biddocument::frmChild *openGrownBid(bidshell::frmMain &main, int persons, int pages)
{
    bidshell::setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
    main.show();
    bidshell::FileNewProc(main);
    auto *window = qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(main));
    if (!window)
        return nullptr;
    auto document = std::make_unique<biddocument::BidDocument>();
    fill(*document, persons, pages);
    window->takeDocument(std::move(document));
    return window;
}

} // namespace benchbid
