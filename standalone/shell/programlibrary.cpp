/*
 * Opens a program's library window and supplies the command rows that manage it or send rows and
 * pages of the active document window to it.
 */
#include "standalone/shell/programlibrary.h"

#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/toolcommands.h"

#include "grid/view/qgrid2.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace standaloneshell {

void showLibraryWindow(frmMain &main, bool withTransfers)
{
    bidlibraries::LibraryWindow *library = main.libraryWindow();
    if (!library)
        return;
    for (const QString &name :
         {u"cmdOK"_s, u"cmdAddNewPage"_s, u"cmdAddToEnd"_s, u"cmdAddToRow"_s, u"cmdReverse"_s, u"cmdSelectAll"_s}) {
        // One window serves both uses, so visibility is set on every call, not hidden once. A name
        // the window has no button for is passed over.
        if (QPushButton *button = library->button(name))
            button->setVisible(withTransfers);
    }
    library->show();
    library->raise();
    library->activateWindow();
}

ToolCommand manageLibraryCommand()
{
    return {u"ManageModel"_s, [](frmMain &main, toolbar::Tool &) { showLibraryWindow(main, false); }};
}

QList<ToolCommand> rowLibraryCommands()
{
    // The current row and page are read inside the lambdas, at the click, not when this list is
    // made.
    return {
        onActiveWindow(u"AddSoleToModel"_s, [](frmChild &window) { window.AddRowToModel(window.QG->CurrentRow()); }),
        onActiveWindow(u"AddPageToModel"_s, [](frmChild &window) { window.AddPageToModel(window.QG->TableID); }),
        onActiveWindow(u"AddAllToModel"_s, [](frmChild &window) { window.AddAllToModel(); }),
        manageLibraryCommand(),
    };
}

} // namespace standaloneshell
