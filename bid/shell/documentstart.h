#pragma once

#include <QPointer>

namespace biddocument {
class frmChild;
}

// What a new bid and an opened one do alike to the document window they build: the window made hidden and
// discarded unless the build completes, the window's page settings from the persons', the panes and the charts'
// zoom boxes, and the window shown at the end.
namespace bidshell {

class frmMain;

// A document window being built: made with newDocumentWindow, hidden, refusing to close (CanUnlaodMe False).
// Unless release() is called, the window goes again with its sub-window, never shown.
class WindowUnderConstruction
{
public:
    explicit WindowUnderConstruction(frmMain &main);
    ~WindowUnderConstruction();
    WindowUnderConstruction(const WindowUnderConstruction &) = delete;
    WindowUnderConstruction &operator=(const WindowUnderConstruction &) = delete;

    biddocument::frmChild &window() const { return *m_window; }
    // The build completed: the window stays.
    void release() { m_window = nullptr; }

private:
    QPointer<biddocument::frmChild> m_window;
};

// The menu and toolbar component disabled for a scope, enabled again on every way out.
class ComponentDisabled
{
public:
    explicit ComponentDisabled(frmMain &main);
    ~ComponentDisabled();
    ComponentDisabled(const ComponentDisabled &) = delete;
    ComponentDisabled &operator=(const ComponentDisabled &) = delete;

private:
    frmMain &m_main;
};

// The persons' page settings ("RenYuan") into the window's own, as loading the persons' kind takes them: the kind
// shown at first is the persons', so its zoom box and any later write of the window's settings start from them,
// never from zeros. Nothing is loaded into the grid.
void takePersonsSettings(frmMain &main, biddocument::frmChild &window);
// The splitters and both tree frames visible.
void showTreePane(biddocument::frmChild &window);
// The grid and the button strip visible, the persons' kind current.
void showPersonsKind(biddocument::frmChild &window);
// The persons' empty template "Staff.111" from the base files into the grid; a template the grid refuses it
// reports itself, and the grid keeps what it held.
void loadPersonsTemplate(biddocument::frmChild &window);
// Whether the bid holds a person node; the first in tree order is what showFirstPerson shows.
bool hasPersons(const biddocument::frmChild &window);
// The first person in tree order selected and shown as a click on its node shows it, so that the grid shows a
// page that stores what is typed into it; nothing without persons.
void showFirstPerson(biddocument::frmChild &window);
// The charts' zoom factors in their boxes "XLZoom", "GLZoom", "ZTZoom".
void showChartZooms(frmMain &main, biddocument::frmChild &window);
// Shows the finished window maximised as the active one and restores the bands (a failure there is shown and
// the window stays); it may be closed from now on.
void showFinishedWindow(frmMain &main, biddocument::frmChild &window);

} // namespace bidshell
