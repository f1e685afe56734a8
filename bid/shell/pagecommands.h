#pragma once

namespace bidshell {

class frmMain;

// The page commands on the trees of the active document window ("Insert", "Delete", "DeleteGroup", "Up",
// "Down"); nothing without one.
void InsertCommand(frmMain &main);
void DeleteCommand(frmMain &main);
// Empties the group of the selected node under the command lock (hourglass, commands locked), which is given
// back on every way out, a failure included.
void DeleteGroupPages(frmMain &main);
void UpCommand(frmMain &main);
void DownCommand(frmMain &main);

} // namespace bidshell
