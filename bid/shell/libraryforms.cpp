/*
 * Keeps the one set of library windows that the program shares, in a static pointer that
 * LibraryForms fills at first need and UnloadLibraryWindows empties. The windows learn which bid
 * to copy into from a callback that looks up the active document window at each call, so no
 * document pointer is kept here.
 */
#include "bid/shell/libraryforms.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/libraries/librarywindows.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

std::unique_ptr<bidlibraries::LibraryWindows> &libraryWindows()
{
    static std::unique_ptr<bidlibraries::LibraryWindows> windows;
    return windows;
}

bidlibraries::LibraryWindows::Paths basePaths()
{
    return {basePath(u"Staff.000"_s), basePath(u"Staff.333"_s), basePath(u"Mach.000"_s),
            basePath(u"Mach.333"_s),  basePath(u"YiQi.000"_s),  basePath(u"YiQi.333"_s)};
}

} // namespace

void LoadLibraryWindows(frmMain &main)
{
    LibraryForms(main);
}

bidlibraries::LibraryWindows &LibraryForms(frmMain &main)
{
    auto &windows = libraryWindows();
    if (!windows) {
        // The windows can outlive the main window; the guarded pointer then turns null and the
        // callback answers that there is no document.
        const QPointer<frmMain> owner(&main);
        windows = std::make_unique<bidlibraries::LibraryWindows>(
            basePaths(), [owner]() -> bidlibraries::LibraryDocument * {
                auto *window = owner ? qobject_cast<biddocument::frmChild *>(activeDocumentWindow(*owner)) : nullptr;
                return window ? &window->libraryDocument() : nullptr;
            });
    }
    return *windows;
}

void UnloadLibraryWindows()
{
    auto &windows = libraryWindows();
    if (!windows)
        return;
    windows->unload();
    // With the pointer empty, a second unload does nothing and a later LibraryForms would make a
    // new set.
    windows.reset();
}

} // namespace bidshell
