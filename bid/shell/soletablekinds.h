#pragma once

#include "bid/model/tablekind.h"

#include <QStringView>

#include <span>

namespace biddocument {
class frmChild;
}

// The thirteen kinds a bid exports to and imports from single-table files, one row each: what the commands,
// their dialogs and their error boxes name, and what an import refreshes. The export and import procedures
// (soletablefiles.h) are one each for all of them.
namespace bidshell {

// How a kind travels: persons and pages appended under new IDs, one page's records overwritten, or a chart's
// stream written and read by its control.
enum class SoleProcedure { Paged, OnePage, Chart };

struct SoleTableKind
{
    bidmodel::PageClass kind;
    QStringView saveTool;    // the export command, "SaveRenYuanFile"
    QStringView loadTool;    // the import command, "LoadRenYuanFile"
    QStringView filter;      // both dialogs' filter, "Vitaroll文件(*.QRY)|*.QRY"
    QStringView extension;   // the export dialog's default extension, "QRY"
    QStringView exportLabel; // the error boxes' labels, "FileSaveRenYuan" and "FileOpenRenYuan"
    QStringView importLabel;
    QStringView zoomBox;                             // a chart kind's zoom box, "XLZoom"
    void (biddocument::frmChild::*fill)() = nullptr; // a one-page kind's records into the grid, ShowXiShu
};

// In the order of the export and import menus.
std::span<const SoleTableKind> soleTableKinds();
SoleProcedure procedureOf(const SoleTableKind &kind);

} // namespace bidshell
