#pragma once

#include "platform/toolbar/band.h"
#include "platform/toolbar/layout.h"
#include "platform/toolbar/tool.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The menus, toolbars, popup menus and combo boxes of a main window as bands and tools addressed by name.
namespace toolbar {

// Built once from a window's layout table. Toolbars dock at the top of the window in table order, one row
// each; the first
// menu-bar band is the window's own menu, and a document window may register another menu band that the
// menu bar shows while that window is active. The window's central widget, when it is a QMdiArea, tells
// which document window is active. Events reach their handlers through the event edge: a failing handler
// shows the failure box and the program goes on.
class CommandBars : public QObject
{
    Q_OBJECT

public:
    CommandBars(QMainWindow &window, const QList<BandLayout> &layout);
    ~CommandBars() override;

    // False makes every tool inert: no click, combo change or popup reaches the program.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The component's tool and band by name; a name the layout does not hold is run-time error 9.
    Tool &tool(const QString &name) const;
    Band &band(const QString &name) const;
    QList<Band *> bands() const;

    // Lays the window out again after bands or tools changed.
    void recalcLayout();

    // The menu band the menu bar shows while that document window (or its MDI sub-window) is active.
    void registerChildMenu(QWidget *documentWindow, const QString &bandName);
    // The menu band on the menu bar now; nullptr when the layout has none.
    Band *currentMenu() const { return m_currentMenu; }

Q_SIGNALS:
    // A tool was clicked; the component's tool of that name, whichever band it stood on.
    void toolClicked(toolbar::Tool *tool);
    // A combo's text was chosen from its list.
    void comboSelChanged(toolbar::Tool *tool);
    // A combo's text was typed, on Enter or when the combo loses the focus with a changed text.
    void textChanged(toolbar::Tool *tool);
    // A band is about to be shown; hiding it in the handler keeps it from appearing.
    void bandOpened(toolbar::Band *band);

private:
    friend class Band;

    void build(Band &band);
    void addToolBarTool(Band &band, Tool &copy);
    QAction *addMenuTool(Band &band, Tool &copy);
    void fillWindowList(Band &band);
    void showMenuOfActiveWindow();
    void showMenu(Band &menuBand);
    void raiseClick(Tool &copy);
    void raiseComboChange(Tool &copy, const QString &text, bool typed);
    bool raiseBandOpen(Band &band);

    QMainWindow &m_window;
    QMdiArea *m_documents = nullptr;
    // The document window the area last reported active; nullptr when none is.
    QPointer<QMdiSubWindow> m_activeDocument;
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Tool>> m_tools;
    Band *m_mainMenu = nullptr;
    Band *m_currentMenu = nullptr;
    struct ChildMenu
    {
        QPointer<QWidget> window;
        Band *band;
    };
    QList<ChildMenu> m_childMenus;
    bool m_enabled = true;
};

} // namespace toolbar
