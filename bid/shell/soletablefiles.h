#pragma once

#include "bid/shell/soletablekinds.h"
#include "bid/shell/toolcommands.h"

#include <QList>
#include <QString>

namespace biddocument {
class frmChild;
}

// The export and import of one kind of a bid to and from its single-table file, one procedure each for all
// thirteen kinds (soletablekinds.h), and their commands.
//
// While one runs: the hourglass, the commands locked and the window refusing to close; all three are restored
// on every way out, before any message. A failure shows the command error box under the kind's label; a file
// of another kind says "不可识别的文件格式！" ("不能打开文件…"); a chart stream its control refuses has had
// the control's own box. The result is False then, and the bid is as it was (the files' routines read a whole
// file before they change anything, and write through a safe save).
namespace bidshell {

class frmMain;

// Writes the kind of Child's bid to FileName, replacing any file there whole. The bid stays as it was, clean
// or changed.
bool exportSoleTable(frmMain &main, const SoleTableKind &kind, const QString &FileName,
                     biddocument::frmChild &Child);
// Takes the file into Child's bid and marks it changed: a paged kind's persons or pages appended under new
// IDs (the page shown is not refilled), a one-page kind's records overwritten, a chart replaced (its zoom
// then in the kind's zoom box). A grid kind's fonts, offsets and contract section go into its page settings,
// and when the kind is the one shown, onto the page at once (a one-page kind's records too); the bid keeps
// its zoom.
bool importSoleTable(frmMain &main, const SoleTableKind &kind, const QString &FileName,
                     biddocument::frmChild &Child);

// The 26 commands "SaveRenYuanFile" ... "LoadZongTiFile": the kind's dialog, then with a path chosen the
// procedure on the document window active at that moment. A cancelled dialog, or no document window, does
// nothing.
const QList<ToolCommand> &soleTableCommands();

} // namespace bidshell
