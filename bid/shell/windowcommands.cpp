/*
 * Arranges the document windows, switches the active one's pane, opens the help file and closes
 * the main window. The table's entries receive the main window with each click and pass on just
 * what the work needs: an MDI area for tiling, nothing for the help.
 */
#include "bid/shell/windowcommands.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"

#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace bidshell {

const QList<ToolCommand> &windowCommands()
{
    static const QList<ToolCommand> commands{
        {u"TileH"_s, [](frmMain &main, toolbar::Tool &) { tileDocuments(main.documents(), Qt::Horizontal); }},
        {u"TileV"_s, [](frmMain &main, toolbar::Tool &) { tileDocuments(main.documents(), Qt::Vertical); }},
        {u"Casacade"_s, [](frmMain &main, toolbar::Tool &) { main.documents().cascadeSubWindows(); }},
        {u"HelpContent"_s, [](frmMain &, toolbar::Tool &) { openHelp(); }},
        {u"HideList"_s,
         [](frmMain &main, toolbar::Tool &tool) {
             // Without a document window there is no pane, and the mark stays in step with the panes.
             if (auto *window = qobject_cast<biddocument::frmChild *>(activeDocumentWindow(main))) {
                 tool.setChecked(!tool.isChecked());
                 window->HideFrame();
             }
         }},
        {u"FileExit"_s, [](frmMain &main, toolbar::Tool &) { main.close(); }},
    };
    return commands;
}

void tileDocuments(QMdiArea &area, Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    // Without an argument the list comes in creation order, so a window's place among the tiles
    // does not depend on which one is active.
    for (QMdiSubWindow *window : area.subWindowList()) {
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *window = windows[i];
        // The maximised state has to be left first, or the tile's geometry would not hold.
        if (window->isMaximized())
            window->showNormal();
        if (orientation == Qt::Horizontal) {
            // Both edges are taken from the full height and the size is their difference, so
            // rounding leaves no gap or overlap: 100 pixels for 3 windows give tops 0, 33 and 66
            // and heights 33, 33 and 34.
            const int top = room.height() * i / count;
            window->setGeometry(0, top, room.width(), room.height() * (i + 1) / count - top);
        } else {
            const int left = room.width() * i / count;
            window->setGeometry(left, 0, room.width() * (i + 1) / count - left, room.height());
        }
    }
}

QString helpFilePath()
{
    // Taken from the program's own folder, not the working directory, so it does not matter where
    // the program was started from.
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"Help.chm"_s);
}

void openHelp()
{
    const QString path = helpFilePath();
    // A missing file and a refused hand-over end in the same message. fromLocalFile keeps
    // characters such as # in a folder name from being read as URL syntax.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ui::messageBox(u"无法打开帮助文件："_s + path, ui::Icon::Information);
}

} // namespace bidshell
