/*
 * Blocks the main window's commands while a CommandLock lives, and decides which toolbar bands are
 * visible. The lock's constructor disables the toolbar and the active document window's buttons
 * and trees; release(), run by the destructor or by a failed constructor, turns them back on.
 * Document windows are reached by member name through Qt's properties and meta-object calls, so
 * their class need not be known here, and a name that is not found raises MemberNotFound.
 */
#include "bid/shell/commandlock.h"

#include "bid/shell/frmmain.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"
#include "platform/vb/error.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

// True only while UpdateBars runs; BandRestoreGuard lets other code ask for it.
bool restoringBands = false;

// A member of the document window by name: a control it holds.
QObject *memberObject(QWidget &window, const char *name)
{
    auto *object = window.property(name).value<QObject *>();
    if (!object)
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QString::fromLatin1(name));
    return object;
}

// Enabled of a page button or a tree. A button's own Enabled (its look and its clicks) comes first.
void setMemberEnabled(QWidget &window, const char *name, bool enabled)
{
    QObject *object = memberObject(window, name);
    if (!QMetaObject::invokeMethod(object, "setEnabled", Q_ARG(bool, enabled)))
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QString::fromLatin1(name));
}

void callMember(QWidget &window, const char *name)
{
    if (!QMetaObject::invokeMethod(&window, name))
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QString::fromLatin1(name));
}

// The order must match the array shown in UpdateBars, which pairs the two by index: barQG with
// grid, barXL with slope, barGL with curve, barZT with barChart.
const QStringList pageControlBands{u"barQG"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s};

} // namespace

BandFlags &BandShownFlags()
{
    static BandFlags flags;
    return flags;
}

bool BandRestoreGuard()
{
    return restoringBands;
}

QWidget *activeDocumentWindow(const frmMain &main)
{
    const QMdiSubWindow *subWindow = main.documents().activeSubWindow();
    QWidget *window = subWindow ? subWindow->widget() : nullptr;
    // A hidden window counts as no window, so callers must expect null even when a subwindow is
    // active.
    return window && window->isVisible() ? window : nullptr;
}

bool HasActiveChild(const frmMain &main)
{
    try {
        return activeDocumentWindow(main) != nullptr;
    } catch (const std::exception &) {
        return false;
    }
}

void LockCommands(frmMain &main)
{
    main.ABar->setEnabled(false);
    if (!HasActiveChild(main))
        return;
    QWidget &window = *activeDocumentWindow(main);
    for (const char *name : {"cmdAdd", "cmdDelete", "cmdModel", "cmdInsert", "Tr0", "Tr1"})
        setMemberEnabled(window, name, false);
}

void UnlockCommands(frmMain &main)
{
    main.ABar->setEnabled(true);
    if (!HasActiveChild(main))
        return;
    QWidget &window = *activeDocumentWindow(main);
    // The four command buttons that LockCommands disabled are not simply enabled here; the
    // window's own CheckCmd is called for them, and only the two trees are switched on directly.
    callMember(window, "CheckCmd");
    setMemberEnabled(window, "Tr0", true);
    setMemberEnabled(window, "Tr1", true);
}

void UpdateBars(frmMain &main)
{
    // The rollback restores the earlier value on leaving the function, also when a band or
    // Form_Activate throws.
    const QScopedValueRollback guard(restoringBands, true);
    if (HasActiveChild(main)) {
        main.ABar->band(u"barStandard"_s).setVisible(true);
        const BandFlags &flags = BandShownFlags();
        const bool shown[] = {flags.grid, flags.slope, flags.curve, flags.barChart};
        for (qsizetype i = 0; i < pageControlBands.size(); ++i)
            main.ABar->band(pageControlBands[i]).setVisible(shown[i]);
        // The flags follow the page-kind switching of whichever window switched last; the window now active
        // shows the bands of its own page kind.
        callMember(*activeDocumentWindow(main), "Form_Activate");
    } else {
        for (const QString &band : {u"barStandard"_s, u"barQG"_s, u"barTB"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s})
            main.ABar->band(band).setVisible(false);
    }
}

CommandLock::CommandLock(frmMain &main) : CommandLock(main, activeDocumentWindow(main)) {}

CommandLock::CommandLock(frmMain &main, QWidget *window) : m_main(main), m_window(window)
{
    m_busy.emplace();
    try {
        LockCommands(main);
        if (m_window)
            m_window->setProperty("CanUnlaodMe", false);
    } catch (...) {
        // C++ runs no destructor for an object whose constructor threw, so a lock that failed
        // halfway must be undone by hand before the exception goes on.
        release();
        throw;
    }
}

CommandLock::~CommandLock()
{
    release();
}

// Runs in the destructor, possibly while another exception is unwinding. It is noexcept, so an
// exception escaping from here would end the program.
void CommandLock::release() noexcept
{
    m_busy.reset();
    ui::atEventEdge(u"UnlockCommands"_s, [this] { UnlockCommands(m_main); });
    if (m_window)
        m_window->setProperty("CanUnlaodMe", true);
}

} // namespace bidshell
