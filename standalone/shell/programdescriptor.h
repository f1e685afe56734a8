#pragma once

#include "platform/toolbar/layout.h"
#include "platform/vb/numeric.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace bidlibraries {
class LibraryWindow;
}
namespace toolbar {
class Tool;
}

// One standalone program's own values: everything the shell needs to be that program. The shell is never
// copied; a program is a descriptor, its document window's content (a paged program's kind adapter,
// pagedkind.h, or a window of its own kind) and a main() of a few lines.
namespace standaloneshell {

class DocumentWindow;
class PagedKind;
class SheetKind;
class frmMain;

// A command row: a tool name and what a click on it runs.
struct ToolCommand
{
    QString name;
    std::function<void(frmMain &main, toolbar::Tool &tool)> run;
};

struct ProgramDescriptor
{
    QString name;          // "Gearoll": the main window's caption and the program's name in boxes
    QString caption;       // the main window's caption where it is not the name ("Vitaroll表")
    QString iniFileName;   // "Ini333.ini", beside the program
    QStringList requiredBaseFiles; // in the order start-up checks them, in Baset beside the program
    QString templateFile;  // the page template in Baset ("Mach.111")

    // The single-table file.
    vb::Long fileKind = 0;  // the kind number at byte 168
    QString fileFilter;     // "Gearoll文件(*.QJX)|*.QJX"
    QString defaultExt;     // "QJX"

    // The document window.
    QString frameTitle;     // the tree pane's title
    QString rootKey;        // the root node's key; a page node's key is it followed by the page ID
    QString rootText;
    // The page nodes' pictures (page, selected page) by their index in the bid's page-tree icons.
    int pageImage = 0;
    int selectedPageImage = 0;

    // A new document's page settings: sizes in points, offsets in twips; not bold, no contract section.
    vb::Single titleFontSize = 16;
    vb::Single subTitleFontSize = 12;
    vb::Single mainFontSize = 10;
    vb::Single offsetT = 0;
    vb::Single offsetL = 0;

    // Every band and tool of the main window.
    QList<toolbar::BandLayout> bands;
    // The program's own command rows, looked up before the shell's: a row of the same name replaces the shell's.
    QList<ToolCommand> commands;

    // A fresh kind adapter: no pages, counter 0 (the paged programs).
    std::function<std::unique_ptr<PagedKind>()> newKind;

    // The program's kind of document window: makes an empty, hidden one (documentwindow.h), parented by the
    // file procedures. Unset, the paged window (frmChild) with a fresh kind adapter.
    std::function<DocumentWindow *(frmMain &main)> newWindow;
    // The program's library window (programlibrary.h), made hidden when the main window loads, its parent the
    // main window; unset for a program without a library.
    std::function<std::unique_ptr<bidlibraries::LibraryWindow>(QWidget *parent)> newLibraryWindow;
    // The bands shown exactly while a document window is active.
    QStringList documentBands{QStringLiteral("barStandard")};

    // The single-sheet programs: a fresh sheet adapter (the records with their presets), which makes the
    // document window one grid without a tree; the zoom box's text when a document window loads; and whether
    // the zoom box keeps a text that is no number, and the text typed, instead of showing the zoom again.
    std::function<std::unique_ptr<SheetKind>()> newSheet;
    QString zoomBoxText = QStringLiteral("90");
    bool zoomBoxKeepsText = false;
    // The splash window's tip while the program starts; none when empty.
    QString splashTip;
};

} // namespace standaloneshell
