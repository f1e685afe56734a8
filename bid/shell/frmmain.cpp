/*
 * Builds the main window around an MDI area and turns the signals of its command bars into calls
 * of its own handlers. A tool click is looked up by name in ToolCommands() and the entry found is
 * run with the window and the tool, while zoom box and band signals go to OnZoomChange and
 * OnBandShow. The document host is made on the first request for it.
 */
#include "bid/shell/frmmain.h"

#include "bid/shell/documentwindows.h"
#include "bid/shell/mainbands.h"
#include "bid/shell/toolcommands.h"
#include "platform/toolbar/commandbars.h"

#include <QMdiArea>

using namespace Qt::StringLiterals;

namespace bidshell {

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), m_documents(new QMdiArea(this))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Tendara之商务"_s);
    setCentralWidget(m_documents);
    ABar = new toolbar::CommandBars(*this, mainWindowBands());
    connect(ABar, &toolbar::CommandBars::toolClicked, this, [this](toolbar::Tool *tool) { OnToolCommand(*tool); });
    connect(ABar, &toolbar::CommandBars::comboSelChanged, this, [this](toolbar::Tool *tool) { OnZoomChange(*tool); });
    connect(ABar, &toolbar::CommandBars::textChanged, this, [this](toolbar::Tool *tool) { OnZoomChange(*tool); });
    connect(ABar, &toolbar::CommandBars::bandOpened, this, [this](toolbar::Band *band) { OnBandShow(*band); });
}

frmMain::~frmMain()
{
    // The document windows go with the MDI area after this body, when the bands and the document host are gone:
    // their activation changes must reach neither.
    m_documents->blockSignals(true);
}

biddocument::DocumentHost &frmMain::documentHost()
{
    if (!m_documentHost)
        m_documentHost = std::make_unique<DocumentWindowHost>(*this);
    return *m_documentHost;
}

void frmMain::OnToolCommand(toolbar::Tool &tool)
{
    // The first entry with the name ends the search, so a second one of the same name would never
    // run.
    for (const ToolCommand &command : ToolCommands()) {
        if (command.name == tool.name()) {
            command.run(*this, tool);
            return;
        }
    }
}

} // namespace bidshell
