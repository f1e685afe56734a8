/*
 * Builds a main window's menus, toolbars and combo boxes from a layout table and turns what the
 * user does on them into signals. Each band holds its own copies of its tools; copies of one name
 * are joined under one shared tool, which tool() returns and the click and combo signals carry.
 * The constructor creates the bands and popup menus first, then the widgets, then fills the menu
 * bar. User actions reach raiseClick() or raiseComboChange() with the copy, which check the
 * enabled state and emit through the event edge. The active document window decides which menu
 * band stands on the menu bar.
 */
#include "platform/toolbar/commandbars.h"

#include "platform/toolbar/named.h"
#include "platform/ui/eventedge.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace toolbar {

namespace {
// Marks the entries a window list put into its menu, so that the next opening replaces them.
constexpr char windowEntry[] = "toolbarWindowEntry";
} // namespace

// The window is the QObject parent, so it deletes this object with itself. Its central widget has
// to be set beforehand: it is looked at once, here, and if it is no QMdiArea, window lists stay
// empty and no document window's menu is shown.
CommandBars::CommandBars(QMainWindow &window, const QList<BandLayout> &layout)
    : QObject(&window), m_window(window), m_documents(qobject_cast<QMdiArea *>(window.centralWidget()))
{
    for (const BandLayout &bandLayout : layout) {
        m_bands.push_back(std::unique_ptr<Band>(new Band(*this, bandLayout)));
        Band &band = *m_bands.back();
        if (band.kind() == BandKind::Popup) {
            band.m_menu = new QMenu(band.caption(), &m_window);
            band.m_menu->setObjectName(band.name());
        }
        if (band.kind() == BandKind::MenuBar && !m_mainMenu)
            m_mainMenu = &band;
        // Tools of one name get one shared tool, made from the first copy met: Save on a toolbar
        // and again in a popup gives two copies and one shared tool, whose caption is the
        // toolbar's if that band comes first.
        for (const auto &copy : band.m_tools) {
            auto shared = std::find_if(m_tools.begin(), m_tools.end(),
                                       [&copy](const auto &tool) { return tool->name() == copy->name(); });
            if (shared == m_tools.end()) {
                m_tools.push_back(std::unique_ptr<Tool>(new Tool(
                    {copy->name(), copy->caption(), copy->tipText(), copy->kind(), copy->m_opens, copy->isVisible()}, nullptr)));
                shared = std::prev(m_tools.end());
            }
            (*shared)->m_copies.append(copy.get());
        }
    }
    // A second pass, because a sub-band tool may open a popup that stands later in the table; by
    // now all popups have their QMenu.
    for (const auto &band : m_bands)
        build(*band);
    if (m_mainMenu)
        showMenu(*m_mainMenu);
    if (m_documents)
        connect(m_documents, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
            m_activeDocument = active;
            showMenuOfActiveWindow();
        });
}

CommandBars::~CommandBars() = default;

void CommandBars::build(Band &band)
{
    switch (band.kind()) {
    case BandKind::Toolbar: {
        // Asked before the new bar is made, since the bar is itself a direct child of the window
        // and would be counted.
        const bool firstRow = m_window.findChildren<QToolBar *>(Qt::FindDirectChildrenOnly).isEmpty();
        auto *bar = new QToolBar(band.caption(), &m_window);
        bar->setObjectName(band.name());
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->setMovable(false);
        // The program alone decides which toolbars show.
        bar->toggleViewAction()->setVisible(false);
        // One row per band, so that a shown band never hides tools of another behind an extension arrow; a
        // row whose band is hidden takes no room.
        if (!firstRow)
            m_window.addToolBarBreak(Qt::TopToolBarArea);
        m_window.addToolBar(Qt::TopToolBarArea, bar);
        band.m_toolBar = bar;
        for (int i = 0; i < int(band.m_tools.size()); ++i) {
            if (band.separatorBefore(i))
                bar->addSeparator();
            addToolBarTool(band, *band.m_tools[size_t(i)]);
        }
        bar->setVisible(band.isVisible());
        break;
    }
    case BandKind::MenuBar:
        for (const auto &copy : band.m_tools) {
            // The window owns the action, not the menu bar, because showMenu() takes actions off
            // the bar and puts them back later.
            copy->m_action = new QAction(&m_window);
            copy->m_action->setObjectName(copy->name());
            if (copy->kind() == ToolKind::SubBand)
                copy->m_action->setMenu(this->band(copy->m_opens).m_menu);
            Tool *clicked = copy.get();
            connect(copy->m_action, &QAction::triggered, this, [this, clicked] { raiseClick(*clicked); });
            copy->show();
        }
        break;
    case BandKind::Popup:
        for (int i = 0; i < int(band.m_tools.size()); ++i) {
            if (band.separatorBefore(i))
                band.m_menu->addSeparator();
            addMenuTool(band, *band.m_tools[size_t(i)]);
        }
        // The close is queued because aboutToShow comes before the menu is on screen, when there
        // is nothing to close yet.
        connect(band.m_menu, &QMenu::aboutToShow, this, [this, &band] {
            fillWindowList(band);
            // A band opened from a menu bar or another menu; popupMenu() has raised the event already.
            if (!band.m_visible && !band.open())
                QMetaObject::invokeMethod(band.m_menu, &QMenu::close, Qt::QueuedConnection);
        });
        // Clearing the flag lets the next opening raise the event again.
        connect(band.m_menu, &QMenu::aboutToHide, this, [&band] { band.m_visible = false; });
        break;
    }
}

void CommandBars::addToolBarTool(Band &band, Tool &copy)
{
    QToolBar &bar = *band.m_toolBar;
    if (copy.kind() == ToolKind::Combo) {
        auto *box = new QWidget(&bar);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(4, 0, 4, 0);
        copy.m_label = new QLabel(box);
        copy.m_combo = new QComboBox(box);
        copy.m_combo->setObjectName(copy.name());
        copy.m_combo->setEditable(true);
        copy.m_combo->setInsertPolicy(QComboBox::NoInsert);
        copy.m_combo->setMinimumContentsLength(4);
        copy.m_label->setBuddy(copy.m_combo);
        row->addWidget(copy.m_label);
        row->addWidget(copy.m_combo);
        // A widget on a toolbar is shown and hidden through the action that addWidget() returns,
        // so that action is kept as the tool's.
        copy.m_action = bar.addWidget(box);
        copy.m_action->setObjectName(copy.name());
        Tool *changed = &copy;
        connect(copy.m_combo, &QComboBox::activated, this,
                [this, changed](int index) { raiseComboChange(*changed, changed->m_combo->itemText(index), false); });
        connect(copy.m_combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, changed] { raiseComboChange(*changed, changed->m_combo->currentText(), true); });
    } else {
        copy.m_action = bar.addAction(QString());
        copy.m_action->setObjectName(copy.name());
        if (copy.kind() == ToolKind::SubBand)
            copy.m_action->setMenu(this->band(copy.m_opens).m_menu);
        Tool *clicked = &copy;
        connect(copy.m_action, &QAction::triggered, this, [this, clicked] { raiseClick(*clicked); });
    }
    copy.show();
}

QAction *CommandBars::addMenuTool(Band &band, Tool &copy)
{
    copy.m_action = new QAction(band.m_menu);
    copy.m_action->setObjectName(copy.name());
    if (copy.kind() == ToolKind::SubBand)
        copy.m_action->setMenu(this->band(copy.m_opens).m_menu);
    band.m_menu->addAction(copy.m_action);
    Tool *clicked = &copy;
    connect(copy.m_action, &QAction::triggered, this, [this, clicked] { raiseClick(*clicked); });
    copy.show();
    return copy.m_action;
}

// The document windows in the area's order, each entry activating its window; the active one checked.
void CommandBars::fillWindowList(Band &band)
{
    // actions() returns a copy of the list, so entries can be removed during the loop.
    for (QAction *action : band.m_menu->actions()) {
        if (action->property(windowEntry).toBool()) {
            band.m_menu->removeAction(action);
            action->deleteLater();
        }
    }
    for (const auto &copy : band.m_tools) {
        if (copy->kind() != ToolKind::WindowList || !copy->isVisible() || !m_documents)
            continue;
        int number = 0;
        for (QMdiSubWindow *sub : m_documents->subWindowList()) {
            // A second window titled Orders becomes "&2 Orders", with 2 as its access key. The
            // title goes in last, so a percent sign in it is not taken for a placeholder.
            auto *entry = new QAction(u"&%1 %2"_s.arg(++number).arg(sub->windowTitle()), band.m_menu);
            entry->setProperty(windowEntry, true);
            entry->setCheckable(true);
            entry->setChecked(sub == m_documents->currentSubWindow());
            entry->setEnabled(m_enabled);
            // An entry stays in the menu until the next opening and may outlive its window; the
            // guarded pointer is then null and the click does nothing.
            QPointer<QMdiSubWindow> target(sub);
            connect(entry, &QAction::triggered, this, [this, target] {
                if (m_enabled && target)
                    m_documents->setActiveSubWindow(target);
            });
            // Entries go before the list tool's own action, so they run 1, 2, 3 at its place in
            // the menu.
            band.m_menu->insertAction(copy->m_action, entry);
        }
    }
}

Tool &CommandBars::tool(const QString &name) const
{
    return named::find(m_tools, name);
}

Band &CommandBars::band(const QString &name) const
{
    return named::find(m_bands, name);
}

QList<Band *> CommandBars::bands() const
{
    return named::list(m_bands);
}

void CommandBars::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_window.menuBar()->setEnabled(enabled);
    for (const auto &band : m_bands) {
        if (band->m_toolBar)
            band->m_toolBar->setEnabled(enabled);
        if (band->m_menu)
            band->m_menu->setEnabled(enabled);
    }
}

void CommandBars::recalcLayout()
{
    // Carries out a pending layout now instead of when control returns to the event loop.
    if (QLayout *layout = m_window.layout())
        layout->activate();
}

void CommandBars::registerChildMenu(QWidget *documentWindow, const QString &bandName)
{
    Band &menuBand = band(bandName);
    // Drops entries of destroyed windows and an earlier one for this window, so registering again
    // replaces its menu.
    m_childMenus.removeIf([documentWindow](const ChildMenu &entry) { return !entry.window || entry.window == documentWindow; });
    m_childMenus.append({documentWindow, &menuBand});
    showMenuOfActiveWindow();
}

void CommandBars::showMenuOfActiveWindow()
{
    QMdiSubWindow *active = m_activeDocument;
    Band *menuBand = m_mainMenu;
    if (active) {
        for (const ChildMenu &entry : std::as_const(m_childMenus)) {
            if (entry.window && (entry.window == active || entry.window == active->widget()))
                menuBand = entry.band;
        }
    }
    if (menuBand && menuBand != m_currentMenu)
        showMenu(*menuBand);
}

void CommandBars::showMenu(Band &menuBand)
{
    m_currentMenu = &menuBand;
    QMenuBar &bar = *m_window.menuBar();
    // Removing only detaches: the actions live on with their connections for the next time their
    // band is shown.
    for (QAction *action : bar.actions())
        bar.removeAction(action);
    for (const auto &copy : menuBand.m_tools)
        bar.addAction(copy->m_action);
}

void CommandBars::raiseClick(Tool &copy)
{
    copy.show(); // a click never changes the check mark
    if (!m_enabled || !copy.isEnabled() || copy.kind() == ToolKind::SubBand)
        return;
    Tool &clicked = tool(copy.name());
    ui::atEventEdge(u"ABar ToolClick"_s, [&] { Q_EMIT toolClicked(&clicked); });
}

void CommandBars::raiseComboChange(Tool &copy, const QString &text, bool typed)
{
    Tool &combo = tool(copy.name());
    if (!m_enabled || !copy.isEnabled()) {
        copy.show();
        return;
    }
    // editingFinished comes on Enter and again when the focus leaves, so typed text equal to the
    // shared tool's is no change. A choice from the list is reported even when it repeats the
    // current text.
    if (typed && text == combo.text())
        return;
    // Stored before the event, so that a handler asking the tool finds the new text.
    combo.setText(text);
    if (typed)
        ui::atEventEdge(u"ABar TextChange"_s, [&] { Q_EMIT textChanged(&combo); });
    else
        ui::atEventEdge(u"ABar ComboSelChange"_s, [&] { Q_EMIT comboSelChanged(&combo); });
}

bool CommandBars::raiseBandOpen(Band &band)
{
    // Band::open() has set the flag; a handler's setVisible(false) clears it, and the value read
    // afterwards is the answer.
    ui::atEventEdge(u"ABar BandOpen"_s, [&] { Q_EMIT bandOpened(&band); });
    return band.m_visible;
}

} // namespace toolbar
