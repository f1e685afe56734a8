/*
 * Ties the names of the library tools to functions that take the main window and the clicked tool.
 * A function either shows a library window obtained from LibraryForms or finds the active bid
 * window and calls one of its copying methods. Machinery and instruments share templates, filled
 * in with the page kind and the method to call, while persons have functions of their own.
 */
#include "bid/shell/librarycommands.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/libraryforms.h"

#include "bid/document/frmchild.h"
#include "bid/libraries/librarywindows.h"
#include "bid/model/tablekind.h"
#include "grid/view/qgrid2.h"
#include "platform/ui/service.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

namespace kind = bidmodel::PageClasses;
using biddocument::frmChild;
using bidlibraries::LibraryWindow;
using bidlibraries::LibraryWindows;

// A library window shown modeless, its buttons that take entries into a bid shown (From) or hidden (Manage).
template <LibraryWindow &(*window)(LibraryWindows &), bool taking>
void showLibrary(frmMain &main, toolbar::Tool &)
{
    // LibraryForms makes the windows if they do not exist yet, so this needs no earlier call.
    LibraryWindow &library = window(LibraryForms(main));
    library.showWithButtons(library.takingButtons(), taking);
}

// These are free functions because showLibrary takes, as its template argument, a pointer to a
// function that picks one window out of the set.
LibraryWindow &persons(LibraryWindows &windows) { return windows.RenYuanModel(); }
LibraryWindow &machinery(LibraryWindows &windows) { return windows.JiXieModel(); }
LibraryWindow &instruments(LibraryWindows &windows) { return windows.YiQiModel(); }

frmChild *activeBid(frmMain &main)
{
    // The cast gives null both without an active window and for a window of another class, so
    // callers need a single test.
    return qobject_cast<frmChild *>(activeDocumentWindow(main));
}

void personToLibrary(frmMain &main, toolbar::Tool &)
{
    frmChild *bid = activeBid(main);
    if (!bid || bid->IsTr1)
        return;
    // The person comes from the selection in Tr0. No selection, or a node of another class, leaves
    // the library as it is.
    const auto node = bid->Tr0->SelectedItem();
    if (node && bidmodel::ClassOfNode(node->Key()) == kind::RenYuan)
        bid->AddNodeToModel(node.get());
}

void allPersonsToLibrary(frmMain &main, toolbar::Tool &)
{
    frmChild *bid = activeBid(main);
    if (!bid)
        return;
    // An empty list ends here, so the message of success below never follows a copy of nothing.
    if (bid->RenYuans().Count() < 1) {
        ui::messageBox(u"未发现可供添加的人员！"_s, ui::Icon::Information, ui::Buttons::Ok, u"添加人员"_s);
        return;
    }
    {
        // The block ends the lock's life before the closing message box opens, so the commands are
        // already given back while it shows.
        const CommandLock lock(main);
        for (const auto &person : bid->RenYuans())
            bid->AddIDToModel(person->ID);
    }
    ui::messageBox(u"已将全部人员添加到人员库！"_s, ui::Icon::Information, ui::Buttons::Ok, u"添加人员"_s);
}

// The row under the grid's cursor, or the page shown, of a machinery (3) or instrument (4) page.
template <vb::Long pageKind, bool (frmChild::*addRow)(vb::Long)>
void rowToLibrary(frmMain &main, toolbar::Tool &)
{
    // The page kind is tested first: the JiXie version does nothing on a YiQi page, whatever row
    // the cursor is on.
    frmChild *bid = activeBid(main);
    if (bid && bid->CurClass == pageKind && bid->QG->TableID > 0)
        (bid->*addRow)(bid->QG->CurrentRow());
}

template <vb::Long pageKind, void (frmChild::*addPage)(vb::Long)>
void pageToLibrary(frmMain &main, toolbar::Tool &)
{
    // The method gets the grid's TableID; CurID is only a condition, and either of them at 0 or
    // below stops the copy.
    frmChild *bid = activeBid(main);
    if (bid && bid->CurClass == pageKind && bid->QG->TableID > 0 && bid->CurID > 0)
        (bid->*addPage)(bid->QG->TableID);
}

template <void (frmChild::*addAll)()>
void allToLibrary(frmMain &main, toolbar::Tool &)
{
    // No page kind is tested, so the command reaches the bid whatever page it shows.
    if (frmChild *bid = activeBid(main))
        (bid->*addAll)();
}

} // namespace

const QList<ToolCommand> &libraryCommands()
{
    // Each name must equal a tool name in mainWindowBands(), because a click finds its command by
    // comparing the two.
    static const QList<ToolCommand> commands{
        {u"FromRenYuan"_s, showLibrary<persons, true>},
        {u"ManageRenYuan"_s, showLibrary<persons, false>},
        {u"FromJiXie"_s, showLibrary<machinery, true>},
        {u"ManageJiXie"_s, showLibrary<machinery, false>},
        {u"FromYiQi"_s, showLibrary<instruments, true>},
        {u"ManageYiQi"_s, showLibrary<instruments, false>},
        {u"ToRenYuan"_s, personToLibrary},
        {u"AllToRenYuan"_s, allPersonsToLibrary},
        {u"ToJiXie"_s, rowToLibrary<kind::JiXie, &frmChild::AddJiXieRowToModel>},
        {u"PageToJiXie"_s, pageToLibrary<kind::JiXie, &frmChild::AddJiXiePageToModel>},
        {u"AllToJiXie"_s, allToLibrary<&frmChild::AddAllJiXieToModel>},
        {u"ToYiQi"_s, rowToLibrary<kind::YiQi, &frmChild::AddYiQiRowToModel>},
        {u"PageToYiQi"_s, pageToLibrary<kind::YiQi, &frmChild::AddYiQiPageToModel>},
        {u"AllToYiQi"_s, allToLibrary<&frmChild::AddAllYiQiToModel>},
    };
    return commands;
}

} // namespace bidshell
