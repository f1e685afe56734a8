/*
 * Runs the program's main window: its toolbars, the MDI area with the document windows, and start
 * and close. MDIForm_Load reads the stored placement and recent files and opens a file or a new
 * document, holding CanBeUnloaded false so that closeEvent refuses to close meanwhile. Tool clicks
 * are looked up by name in command tables, and the Zoom box acts on the active document window.
 * activeChild decides which window that is, for the zoom, the bands and the library window alike.
 * On closing, the document windows go first, then MDIForm_Unload stores the settings.
 */
#include "standalone/shell/frmmain.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/documentwindow.h"
#include "standalone/shell/programlibrary.h"

#include "bid/libraries/librarydocument.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/toolcommands.h"

#include "bid/document/zoompercent.h"
#include "bid/shell/formplacement.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/recentmenu.h"
#include "bid/shell/startup.h"

#include "platform/gdi/types.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/vb/numbertext.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace standaloneshell {

// The main window's size as designed.
constexpr int designWidthTwips = 8460;
constexpr int designHeightTwips = 6000;

frmMain::frmMain(const ProgramDescriptor &program, QWidget *parent)
    : QMainWindow(parent), m_program(program), m_documents(new QMdiArea(this))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(program.caption.isEmpty() ? program.name : program.caption);
    setCentralWidget(m_documents);
    resize(designWidthTwips / gdi::screenTwipsPerPixel, designHeightTwips / gdi::screenTwipsPerPixel);
    ABar = new toolbar::CommandBars(*this, program.bands);
    connect(ABar, &toolbar::CommandBars::toolClicked, this, [this](toolbar::Tool *tool) { OnToolCommand(*tool); });
    connect(ABar, &toolbar::CommandBars::comboSelChanged, this, [this](toolbar::Tool *tool) { OnZoomChange(*tool); });
    connect(ABar, &toolbar::CommandBars::textChanged, this, [this](toolbar::Tool *tool) { OnZoomChange(*tool); });
    connect(ABar, &toolbar::CommandBars::bandOpened, this, [this](toolbar::Band *band) { OnBandShow(*band); });
    // A document window closed or another one activated: the standard toolbar follows.
    connect(m_documents, &QMdiArea::subWindowActivated, this,
            [this] { ui::atEventEdge(u"frmMain UpdateStandardBar"_s, [this] { UpdateStandardBar(*this); }); });
}

frmMain::~frmMain()
{
    // The document windows go with the MDI area after this body, when the bands are gone: their activation
    // changes must not reach them.
    m_documents->blockSignals(true);
}

DocumentWindow *frmMain::activeChild() const
{
    const QMdiSubWindow *subWindow = m_documents->activeSubWindow();
    auto *window = subWindow ? qobject_cast<DocumentWindow *>(subWindow->widget()) : nullptr;
    // A window still hidden does not count: newDocumentWindow makes them hidden, and commands
    // should not reach one before it is shown.
    return window && window->isVisible() ? window : nullptr;
}

bool HasActiveChild(const frmMain &main)
{
    try {
        return main.activeChild() != nullptr;
    } catch (const std::exception &) {
        return false;
    }
}

// ---- load and unload

bool frmMain::MDIForm_Load(const QString &commandLine)
{
    CanBeUnloaded = false;
    ABar->setEnabled(false);
    try {
        // Made once, even if the load runs again. The source set below is a function, so the
        // active window is looked up when it is called; the cast gives null when there is none or
        // when it takes no library rows.
        if (m_program.newLibraryWindow && !m_library) {
            m_library = m_program.newLibraryWindow(this).release();
            // The transfers go into the active document window when it takes library rows.
            m_library->setDocumentSource(
                [this] { return dynamic_cast<bidlibraries::LibraryDocument *>(activeChild()); });
        }
        bidshell::LoadFormPlacement(*this);
        bidshell::loadRecentFiles();
        // The toolbar changes file "AbarChanges.chn" belongs to the component this one replaces: not read.
        FillZoomLists();
        // Has to follow loadRecentFiles, whose list the menu shows.
        bidshell::RefreshRecentMenu(*ABar);
        if (!commandLine.isEmpty()) {
            show();
            // FileOpenProc writes the path back as it was used, so it gets a copy and not the
            // constant argument.
            QString path = commandLine;
            FileOpenProc(*this, path);
            bidshell::frmSplash &splash = bidshell::splashForm();
            splash.hide();
            splash.CanUnloadAbout = true;
            ABar->setEnabled(true);
        } else {
            FileNewProc(*this);
            CanBeUnloaded = true;
            ABar->setEnabled(true);
        }
        CanBeUnloaded = true;
        return true;
    } catch (const std::exception &error) {
        // The state of a finished start is restored before the error box appears: with
        // CanBeUnloaded still false the window would refuse to close, and the bars would stay
        // disabled.
        bidshell::frmSplash &splash = bidshell::splashForm();
        splash.hide();
        splash.CanUnloadAbout = true;
        CanBeUnloaded = true;
        ABar->setEnabled(true);
        ui::showCommandError(u"MDIForm_Load"_s, error, objectName());
        return false;
    }
}

void frmMain::MDIForm_QueryUnload(qint16 &Cancel)
{
    if (!CanBeUnloaded)
        Cancel = 1;
}

void frmMain::MDIForm_Unload()
{
    bidshell::SaveFormPlacement(*this);
    bidshell::saveRecentFiles();
    if (m_library) {
        m_library->WillSaveModel = true;
        m_library->close();
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    qint16 cancel = 0;
    MDIForm_QueryUnload(cancel);
    if (cancel != 0) {
        event->ignore();
        return;
    }
    // Every document window asks about its changes first; one that stays open keeps the program running.
    for (QMdiSubWindow *subWindow : m_documents->subWindowList()) {
        // subWindowList returns a copy of the list, so closing windows does not disturb the loop.
        // Of three windows, when the second stays open the first is already closed and the third
        // is not asked.
        if (!subWindow->close()) {
            event->ignore();
            return;
        }
    }
    ui::atEventEdge(u"frmMain MDIForm_Unload"_s, [this] { MDIForm_Unload(); });
    event->accept();
}

// ---- the component's events

void frmMain::OnToolCommand(toolbar::Tool &tool)
{
    const QString &name = tool.name();
    // The program's own table comes first and the first match ends the search, so a program can
    // replace a shared command of the same name. A tool in neither table does nothing.
    for (const QList<ToolCommand> *table : {&m_program.commands, &sharedToolCommands()}) {
        for (const ToolCommand &command : *table) {
            if (command.name == name) {
                command.run(*this, tool);
                return;
            }
        }
    }
}

void frmMain::OnZoomChange(toolbar::Tool &tool)
{
    if (tool.name() != u"Zoom"_s)
        return;
    DocumentWindow *window = activeChild();
    if (!window)
        return;
    const QString text = tool.text();
    // Typing 150 gives a factor of 1.5. Text that is no number skips this block and, unless the
    // program keeps the text, is replaced below by the current zoom.
    if (vb::isNumeric(text)) {
        const double typed = *vb::numericValue(text);
        // Beyond a Single's range the number cannot be one to 400 either.
        const bool single = std::fabs(typed) <= double(std::numeric_limits<vb::Single>::max());
        // Converting a double beyond a Single's range is undefined in C++, so such a number, 1e50
        // for example, becomes 0 here and is refused like any other outside the limits.
        const vb::Single x = single ? vb::Single(typed) : 0;
        if (!single || x < 1 || x > 400) {
            ui::messageBox(u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s, ui::Icon::Information,
                           ui::Buttons::Ok, u"提示"_s);
            return;
        }
        window->setZoomFactor(x / 100);
    }
    if (m_program.zoomBoxKeepsText)
        return;
    ABar->tool(u"Zoom"_s).setText(vb::singleText(vb::Single(window->zoomFactor() * 100)));
}

void frmMain::OnBandShow(toolbar::Band &band)
{
    if (m_program.documentBands.contains(band.name()) && !HasActiveChild(*this))
        band.setVisible(false);
}

void frmMain::FillZoomLists()
{
    // Twelve entries, 25 to 300; other values from 1 to 400 can still be typed, as OnZoomChange
    // accepts them.
    toolbar::Tool &zoom = ABar->tool(u"Zoom"_s);
    for (int percent = 25; percent <= 300; percent += 25)
        zoom.addItem(QString::number(percent));
}

void frmMain::showZoom(float zoomFactor)
{
    ABar->tool(u"Zoom"_s).setText(biddocument::zoomPercentText(zoomFactor));
}

} // namespace standaloneshell
