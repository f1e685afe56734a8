/*
 * Looks up the active document window and hands it to a tree command, doing nothing when the
 * lookup or the cast gives none. Emptying a group takes its own path because it also holds the
 * command lock.
 */
#include "bid/shell/pagecommands.h"

#include "bid/shell/commandlock.h"

#include "bid/document/frmchild.h"
#include "bid/document/treecommands.h"

namespace bidshell {

namespace {

void onActiveWindow(frmMain &main, void (*command)(biddocument::frmChild &))
{
    if (auto *window = qobject_cast<biddocument::frmChild *>(activeDocumentWindow(main)))
        command(*window);
}

} // namespace

void InsertCommand(frmMain &main)
{
    onActiveWindow(main, &biddocument::InsertNodePage);
}

void DeleteCommand(frmMain &main)
{
    onActiveWindow(main, &biddocument::DeleteNodePage);
}

void DeleteGroupPages(frmMain &main)
{
    auto *window = qobject_cast<biddocument::frmChild *>(activeDocumentWindow(main));
    if (!window)
        return;
    // Taken only once a window is known, so a call without a document never locks the commands.
    const CommandLock lock(main);
    biddocument::EmptyNodeGroup(*window);
}

void UpCommand(frmMain &main)
{
    onActiveWindow(main, &biddocument::MoveNodeUp);
}

void DownCommand(frmMain &main)
{
    onActiveWindow(main, &biddocument::MoveNodeDown);
}

} // namespace bidshell
