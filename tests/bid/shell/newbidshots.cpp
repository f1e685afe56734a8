// Not a test: a new bid, saved, closed and opened again from the recent-file entry of the file menu, as a user
// does it, with a screenshot of the whole screen at each step, left in the folder given (default: the working
// folder): newbid-1-new.png, newbid-2-recent-menu.png, newbid-3-reopened.png. For looking at under a display
// server (scripts/new-bid-shots.sh):
//     xvfb-run -a -s "-screen 0 1280x800x24" NewBidShots <folder>
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QTemporaryDir bids;
    const QString bidPath = QDir(bids.path()).filePath(u"第一合同段.BDX"_s);
    bidshell::setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());

    bidshell::frmMain main;
    main.resize(1240, 760);
    main.move(10, 10);
    main.show();
    const auto shot = [&output](const QString &name) {
        QApplication::primaryScreen()->grabWindow(0).save(output.filePath(name));
    };
    const auto active = [&main] {
        return qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(main));
    };

    const QList<std::function<void()>> steps{
        [&] { main.OnToolCommand(main.ABar->tool(u"FileNew"_s)); },
        [&] {
            shot(u"newbid-1-new.png"_s);
            bidshell::FileSaveProc(main, bidPath, *active());
            active()->close();
            main.OnToolCommand(main.ABar->tool(u"FileNew"_s));
        },
        [&] {
            // The document's file menu as a popup beside the tree pane, photographed and closed while it is up.
            QTimer::singleShot(600, &main, [&] {
                shot(u"newbid-2-recent-menu.png"_s);
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
            });
            QCursor::setPos(main.mapToGlobal(QPoint(300, 120)));
            main.ABar->band(u"ChildmnuFile"_s).popupMenu();
        },
        [&] { main.OnToolCommand(main.ABar->tool(u"Recent1"_s)); },
        [&] { shot(u"newbid-3-reopened.png"_s); },
    };
    // One step after the other, each given time to paint, however long the one before took.
    std::function<void(int)> run = [&](int step) {
        if (step == steps.size())
            return QApplication::quit();
        steps[step]();
        QTimer::singleShot(900, &main, [&run, step] { run(step + 1); });
    };
    QTimer::singleShot(600, &main, [&run] { run(0); });
    return QApplication::exec();
}
