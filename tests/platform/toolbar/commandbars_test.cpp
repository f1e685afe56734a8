/*
 * Builds a window with menu bars, toolbars and popups from one layout and drives them as a user or
 * the program would, through actions, key events and signals. The fixture turns the component's
 * signals into strings in a shared list, so a test can compare which events came and in what
 * order. Tools are reached in two ways: through the component, where a change of state spreads to
 * the bands that carry the tool, and through a band, where the caption is that band's own. The
 * later tests cover opening and hiding bands, menus tied to document windows, and errors.
 */
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using toolbar::BandKind;
using toolbar::ToolKind;

namespace {

// A window with a menu bar, a child menu, two toolbars (one with a zoom box) and two popups sharing a tool.
QList<toolbar::BandLayout> fixtureLayout()
{
    // The tests lean on the overlaps: Share has a different caption in each of its two popups,
    // Line sits on a toolbar and a popup, and Open on a toolbar and in FileMenu. A SubBand entry
    // names the band it opens, and both menu bars open FileMenu.
    return {
        {u"barMain"_s, u"主"_s, BandKind::Toolbar,
         {{u"Open"_s, u"打开(&O)"_s, u"打开文件"_s}, toolbar::separator, {u"Zoom"_s, u"缩放(&T)"_s, {}, ToolKind::Combo}},
         true},
        {u"barDraw"_s, u"画"_s, BandKind::Toolbar, {{u"Line"_s, u"线(&L)"_s}}},
        {u"Menu"_s, {}, BandKind::MenuBar, {{u"mnuFile"_s, u"文件(&F)"_s, {}, ToolKind::SubBand, u"FileMenu"_s}}},
        {u"DocMenu"_s, {}, BandKind::MenuBar,
         {{u"mnuFile"_s, u"文件(&F)"_s, {}, ToolKind::SubBand, u"FileMenu"_s},
          {u"mnuWindow"_s, u"窗口(&W)"_s, {}, ToolKind::SubBand, u"WindowMenu"_s}}},
        {u"FileMenu"_s, {}, BandKind::Popup, {{u"Open"_s, u"打开(&O)"_s}, {u"Share"_s, u"全部(&A)"_s}}},
        {u"WindowMenu"_s, {}, BandKind::Popup, {{u"List"_s, {}, {}, ToolKind::WindowList}}},
        {u"Popup"_s, {}, BandKind::Popup, {{u"Share"_s, u"全部添加(&A)"_s}, toolbar::separator, {u"Line"_s, u"线(&L)"_s}}},
    };
}

// Members are built in the order declared, so window must stay ahead of area, which takes it as
// parent.
struct Fixture : testing::Test
{
    QMainWindow window;
    // Owned by window through the parent link, so it is not deleted here.
    QMdiArea *area = new QMdiArea(&window);
    toolbar::CommandBars *bars = nullptr;
    QStringList events; // "click Open", "typed Zoom 150", "chosen Zoom 75", "open barDraw"

    void SetUp() override
    {
        window.setCentralWidget(area);
        bars = new toolbar::CommandBars(window, fixtureLayout());
        QObject::connect(bars, &toolbar::CommandBars::toolClicked, [this](toolbar::Tool *tool) {
            EXPECT_EQ(tool->band(), nullptr) << "the component's tool, not a band's copy";
            events << u"click "_s + tool->name();
        });
        // The text is read inside the handler, so the tool must already hold the new text when the
        // signal is raised.
        QObject::connect(bars, &toolbar::CommandBars::textChanged,
                         [this](toolbar::Tool *tool) { events << u"typed "_s + tool->name() + u' ' + tool->text(); });
        QObject::connect(bars, &toolbar::CommandBars::comboSelChanged,
                         [this](toolbar::Tool *tool) { events << u"chosen "_s + tool->name() + u' ' + tool->text(); });
        QObject::connect(bars, &toolbar::CommandBars::bandOpened,
                         [this](toolbar::Band *band) { events << u"open "_s + band->name(); });
    }

    // Finds the action a band shows for a tool, by the tool's name in objectName. Bands without a
    // toolbar are searched through their menu. The callers use the pointer unchecked, so both
    // names must come from fixtureLayout().
    QAction *actionOf(const QString &band, const QString &tool) const
    {
        toolbar::Band &b = bars->band(band);
        const QList<QAction *> actions = b.toolBar() ? b.toolBar()->actions() : b.menu()->actions();
        for (QAction *action : actions) {
            if (action->objectName() == tool)
                return action;
        }
        ADD_FAILURE() << "no action " << qPrintable(tool) << " on " << qPrintable(band);
        return nullptr;
    }

    QComboBox *zoomBox() const { return window.findChild<QComboBox *>(u"Zoom"_s); }

    // Sends key presses straight to the widget, so neither focus nor an event loop is needed. The
    // characters travel in the event's text with key code 0, and the closing Return finishes the
    // edit.
    static void type(QWidget *target, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
    }
};

TEST_F(Fixture, AToolOnSeveralBandsKeepsACaptionPerBandAndSharesItsState)
{
    EXPECT_EQ(bars->band(u"FileMenu"_s).tool(u"Share"_s).caption(), u"全部(&A)"_s);
    EXPECT_EQ(bars->band(u"Popup"_s).tool(u"Share"_s).caption(), u"全部添加(&A)"_s);

    // A caption set through one band changes the action there and leaves the Popup entry alone.
    bars->band(u"FileMenu"_s).tool(u"Share"_s).setCaption(u"D:\\a.BDX"_s);
    EXPECT_EQ(actionOf(u"FileMenu"_s, u"Share"_s)->text(), u"D:\\a.BDX"_s);
    EXPECT_EQ(actionOf(u"Popup"_s, u"Share"_s)->text(), u"全部添加(&A)"_s);

    // Fetched from the component and not from a band, so enabling, checking and hiding reach both
    // popups.
    toolbar::Tool &share = bars->tool(u"Share"_s);
    share.setEnabled(false);
    share.setChecked(true);
    for (const QString &band : {u"FileMenu"_s, u"Popup"_s}) {
        EXPECT_FALSE(actionOf(band, u"Share"_s)->isEnabled());
        EXPECT_TRUE(actionOf(band, u"Share"_s)->isChecked());
        EXPECT_TRUE(bars->band(band).tool(u"Share"_s).isChecked());
    }
    share.setVisible(false);
    EXPECT_FALSE(actionOf(u"Popup"_s, u"Share"_s)->isVisible());
}

TEST_F(Fixture, AClickFromAnyBandRaisesOneEventAndLeavesTheCheckMark)
{
    // Qt flips the mark of a checkable action when it is triggered. The two clicks go to different
    // actions, so each would end up unchecked if the tool's state were not put back.
    bars->tool(u"Line"_s).setChecked(true);
    actionOf(u"barDraw"_s, u"Line"_s)->trigger();
    actionOf(u"Popup"_s, u"Line"_s)->trigger();
    EXPECT_EQ(events, (QStringList{u"click Line"_s, u"click Line"_s}));
    EXPECT_TRUE(bars->tool(u"Line"_s).isChecked());
    EXPECT_TRUE(actionOf(u"barDraw"_s, u"Line"_s)->isChecked());

    bars->tool(u"Open"_s).setEnabled(false);
    actionOf(u"barMain"_s, u"Open"_s)->trigger();
    EXPECT_EQ(events.size(), 2) << "a disabled tool is inert";
}

TEST_F(Fixture, ASubmenuEntryOpensItsBandAndIsNoCommand)
{
    const QList<QAction *> entries = window.menuBar()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), u"文件(&F)"_s);
    // The entry carries the band's own QMenu, not a copy of it.
    EXPECT_EQ(entries[0]->menu(), bars->band(u"FileMenu"_s).menu());
    entries[0]->trigger();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Fixture, TypedAndChosenComboTextsRaiseTheirEventsAndTheProgramsTextNone)
{
    toolbar::Tool &zoom = bars->tool(u"Zoom"_s);
    for (const QString &item : {u"50"_s, u"75"_s, u"100"_s})
        zoom.addItem(item);
    // Setting the text from the program selects an existing entry: the count stays 3 and no event
    // is raised.
    zoom.setText(u"100"_s);
    EXPECT_EQ(zoomBox()->currentText(), u"100"_s);
    EXPECT_EQ(zoomBox()->count(), 3);
    EXPECT_TRUE(events.isEmpty());

    // The box still shows 100, and typing without clearing it would give 100150.
    zoomBox()->lineEdit()->clear();
    type(zoomBox()->lineEdit(), u"150"_s);
    EXPECT_EQ(zoom.text(), u"150"_s);
    // Emitted by hand, the signal leaves the box's current text at 150. The tool must therefore
    // take its text from entry 1 of 50, 75, 100.
    Q_EMIT zoomBox()->activated(1);
    EXPECT_EQ(zoom.text(), u"75"_s);
    EXPECT_EQ(events, (QStringList{u"typed Zoom 150"_s, u"chosen Zoom 75"_s}));
    EXPECT_EQ(zoomBox()->count(), 3) << "a typed text joins no list";
}

TEST_F(Fixture, DisabledEveryToolIsInert)
{
    bars->setEnabled(false);
    for (toolbar::Band *band : bars->bands()) {
        // The menu bars hold submenu entries only, which raise no click in any case.
        if (band->kind() == BandKind::MenuBar)
            continue;
        for (toolbar::Tool *tool : band->tools()) {
            if (tool->kind() == ToolKind::Button)
                actionOf(band->name(), tool->name())->trigger();
        }
    }
    // Signals emitted by hand still reach their slots when the widget is disabled, so the
    // component has to check its own enabled state in them.
    zoomBox()->lineEdit()->setText(u"150"_s);
    Q_EMIT zoomBox()->lineEdit()->editingFinished();
    Q_EMIT zoomBox()->activated(0);
    bars->band(u"Popup"_s).popupMenu();
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u", "_s));
    EXPECT_FALSE(window.menuBar()->isEnabled());
    EXPECT_FALSE(bars->band(u"barMain"_s).toolBar()->isEnabled());

    // The tools' own states were not touched by the component's switch, so Open works again at
    // once.
    bars->setEnabled(true);
    actionOf(u"barMain"_s, u"Open"_s)->trigger();
    EXPECT_EQ(events, QStringList{u"click Open"_s});
}

TEST_F(Fixture, ABandTheHandlerHidesNeverAppears)
{
    window.show();
    // Connected after the fixture's recorder, and slots run in the order of connection, so the
    // opening is noted before the band is hidden.
    QObject::connect(bars, &toolbar::CommandBars::bandOpened, [](toolbar::Band *band) { band->setVisible(false); });
    // Showing raises bandOpened first, and what the handler decides about visibility must stand
    // afterwards.
    bars->band(u"barDraw"_s).setVisible(true);
    EXPECT_FALSE(bars->band(u"barDraw"_s).isVisible());
    EXPECT_FALSE(bars->band(u"barDraw"_s).toolBar()->isVisible());

    // A popup hidden by the handler is not shown at all; were it shown, the timer would close it.
    QTimer::singleShot(200, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    bars->band(u"Popup"_s).popupMenu();
    EXPECT_EQ(events, (QStringList{u"open barDraw"_s, u"open Popup"_s}));
    EXPECT_FALSE(bars->band(u"Popup"_s).menu()->isVisible());
}

TEST_F(Fixture, AShownToolbarRaisesTheOpenEventOnceAndKeepsItsPlace)
{
    // A child widget counts as visible only when its window is shown, so the isVisible() checks
    // need this.
    window.show();
    toolbar::Band &draw = bars->band(u"barDraw"_s);
    draw.setLeft(240);
    draw.setTop(1200);
    draw.setVisible(true);
    // The band is already visible, so this second call must raise nothing.
    draw.setVisible(true);
    EXPECT_EQ(events, QStringList{u"open barDraw"_s});
    EXPECT_TRUE(draw.toolBar()->isVisible());
    // The position reads back as it was set, although the toolbar is docked in the top area and
    // does not sit at those coordinates.
    EXPECT_EQ(draw.left(), 240);
    EXPECT_EQ(draw.top(), 1200);
    EXPECT_EQ(window.toolBarArea(draw.toolBar()), Qt::TopToolBarArea);
    draw.setVisible(false);
    EXPECT_FALSE(draw.toolBar()->isVisible());
}

TEST_F(Fixture, ARegisteredDocumentMenuShowsWhileItsWindowIsActive)
{
    window.show();
    QMdiSubWindow *first = area->addSubWindow(new QWidget);
    first->setWindowTitle(u"新建文件1"_s);
    first->show();
    QMdiSubWindow *second = area->addSubWindow(new QWidget);
    second->setWindowTitle(u"新建文件2"_s);
    second->show();
    // The menu is tied to the document widget inside the sub-window, not to the sub-window itself.
    bars->registerChildMenu(first->widget(), u"DocMenu"_s);

    area->setActiveSubWindow(first);
    EXPECT_EQ(bars->currentMenu(), &bars->band(u"DocMenu"_s));
    // DocMenu has two entries, File and Window, where the plain menu has one.
    EXPECT_EQ(window.menuBar()->actions().size(), 2);

    area->setActiveSubWindow(second);
    // The second window has no menu registered, so the window's plain menu returns.
    EXPECT_EQ(bars->currentMenu(), &bars->band(u"Menu"_s));

    area->setActiveSubWindow(first);
    QMenu *windows = bars->band(u"WindowMenu"_s).menu();
    // The window list is built when the menu is about to show; raising the signal gives the list
    // without opening a popup.
    Q_EMIT windows->aboutToShow();
    QStringList listed;
    for (QAction *action : windows->actions()) {
        if (action->isVisible())
            listed << action->text() + (action->isChecked() ? u" *"_s : QString());
    }
    // Windows are numbered from 1, with the digit as the access key, and the active one is
    // checked.
    EXPECT_EQ(listed, (QStringList{u"&1 新建文件1 *"_s, u"&2 新建文件2"_s}));

    first->close();
    // Destroys the window and its registered widget at once, without waiting for the event loop.
    // The switch below then shows that the menu lookup copes with a registered widget that is
    // gone.
    delete first;
    area->setActiveSubWindow(second);
    EXPECT_EQ(bars->currentMenu(), &bars->band(u"Menu"_s));
}

TEST_F(Fixture, AMissingNameIsSubscriptOutOfRange)
{
    // Names are case-sensitive, so "open" does not find Open. The last lookup fails because
    // barDraw lacks the tool, although the component has it.
    for (const auto &lookUp : std::initializer_list<std::function<void()>>{
             [this] { bars->tool(u"open"_s); }, [this] { bars->band(u"Nothing"_s); },
             [this] { bars->band(u"barDraw"_s).tool(u"Open"_s); }}) {
        try {
            lookUp();
            ADD_FAILURE() << "no error";
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), vb::ErrorNumber::SubscriptOutOfRange);
        }
    }
}

TEST_F(Fixture, AFailingHandlerShowsTheFailureBoxAndTheProgramGoesOn)
{
    ui::ScriptedService ui;
    // Runs in addition to the fixture's handler. The error has to be caught inside the component,
    // since it must not travel through Qt's signal code to trigger().
    QObject::connect(bars, &toolbar::CommandBars::toolClicked,
                     [](toolbar::Tool *) { throw vb::RuntimeError(vb::ErrorNumber::Overflow); });
    actionOf(u"barMain"_s, u"Open"_s)->trigger();
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].title, u"Errer Code:ABar ToolClick"_s);
}

} // namespace
