#include "bid/shell/gridexport.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/model/tablekind.h"

#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace bidshell {

// The grid names the sheet, fills it and shows the workbook, or says that no spreadsheet program is there; a
// failure while filling is reported in its box. The lock gives the commands and the pointer back however it
// ends.
void frmMain::ExportGridToExcel(lattix::QGrid2 &grid)
{
    const CommandLock lock(*this);
    grid.ExportToExcel();
}

const QList<ToolCommand> &gridExportCommands()
{
    static const QList<ToolCommand> commands{
        {u"FileExport"_s,
         [](frmMain &main, toolbar::Tool &) {
             auto *window = qobject_cast<biddocument::frmChild *>(activeDocumentWindow(main));
             if (window && bidmodel::isGridKind(window->CurClass))
                 main.ExportGridToExcel(*window->QG);
         }},
    };
    return commands;
}

} // namespace bidshell
