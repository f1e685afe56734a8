#include "standalone/shell/programlibrary.h"

#include "standalone/shell/frmmain.h"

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
        if (QPushButton *button = library->button(name))
            button->setVisible(withTransfers);
    }
    library->show();
    library->raise();
    library->activateWindow();
}

} // namespace standaloneshell
