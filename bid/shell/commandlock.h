#pragma once

#include "platform/ui/service.h"

#include <QPointer>
#include <QWidget>

#include <optional>

// The main window's commands and toolbar bands kept in step with the document windows: locking the commands
// while a long operation runs, and restoring the bands after a document window was shown or closed. The active
// document window is reached by member name (its cmdAdd, cmdDelete, cmdModel, cmdInsert, Tr0, Tr1, CheckCmd,
// Form_Activate and CanUnlaodMe), so every program's document window serves.
namespace bidshell {

class frmMain;

// Which page-control bands the document windows' page-kind switching last placed and showed (True) or hid:
// program-wide, belonging to no window. All start False.
struct BandFlags
{
    bool grid = false;     // "barQG"
    bool slope = false;    // "barXL"
    bool curve = false;    // "barGL"
    bool barChart = false; // "barZT"
};
BandFlags &BandShownFlags();

// True only while UpdateBars runs: the main window's band-show handler then changes nothing.
bool BandRestoreGuard();

// The main window's active document window when there is one and it is visible, else none.
QWidget *activeDocumentWindow(const frmMain &main);
// Whether there is such a window; any failure while asking counts as none.
bool HasActiveChild(const frmMain &main);

// Disables the menu and toolbar component and, in the active document window, the four page buttons and
// both trees. Keeps no count: one UnlockCommands undoes any number of locks.
void LockCommands(frmMain &main);
// Enables the component again and, in the active document window, the page buttons its shown kind allows
// (its CheckCmd) and both trees.
void UnlockCommands(frmMain &main);
// Shows the standard band and the page-control bands as BandShownFlags say while a document window is active,
// then the bands of that window's page kind (its Form_Activate); hides all six bands when none is.
void UpdateBars(frmMain &main);

// One command's hold on the program while it works on a bid: the hourglass, the commands locked and the
// active document window's CanUnlaodMe False. All three are restored on every way out, the pointer first, so
// a command that reports its failure after the guard has gone shows its box with the normal pointer:
//
//     try {
//         const CommandLock lock(main);
//         ... work ...
//     } catch (const vb::RuntimeError &error) {
//         ... the box ...
//     }
class CommandLock
{
public:
    explicit CommandLock(frmMain &main);
    // The same on a given document window rather than the active one (a window being closed, a window not
    // shown yet).
    CommandLock(frmMain &main, QWidget *window);
    ~CommandLock();
    CommandLock(const CommandLock &) = delete;
    CommandLock &operator=(const CommandLock &) = delete;

private:
    void release() noexcept;

    frmMain &m_main;
    QPointer<QWidget> m_window; // the document window the command works on
    std::optional<ui::BusyPointer> m_busy;
};

} // namespace bidshell
