// Shows the main window as a user would see it with a document open: every toolbar shown, the zoom boxes
// filled; saves a screenshot of the whole screen as "<name>-plain.png", opens the document's file menu, saves
// another as the name given and ends. For looking at under a display server:
//     xvfb-run -a -s "-screen 0 1600x900x24" MainWindowShot shot.png
#include "bid/shell/frmmain.h"
#include "platform/toolbar/commandbars.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"mainwindow.png"_s;

    bidshell::frmMain main;
    main.resize(1560, 860);
    main.move(20, 20);
    QMdiSubWindow *document = main.documents().addSubWindow(new QWidget);
    document->setWindowTitle(u"新建文件1"_s);
    document->resize(700, 420);
    main.ABar->registerChildMenu(document->widget(), u"ChileMenu"_s);
    main.FillZoomLists();
    for (const QString &zoom : {u"QGZoom"_s, u"XLZoom"_s, u"GLZoom"_s, u"ZTZoom"_s})
        main.ABar->tool(zoom).setText(u"100"_s);
    // Every toolbar at once, which no page kind shows: the band check is left out.
    QObject::disconnect(main.ABar, &toolbar::CommandBars::bandOpened, &main, nullptr);
    for (toolbar::Band *band : main.ABar->bands()) {
        if (band->kind() == toolbar::BandKind::Toolbar && band->name() != u"barTB"_s)
            band->setVisible(true);
    }
    main.ABar->tool(u"Recent1"_s).setCaption(u"/home/bids/第一合同段.BDX"_s);
    main.ABar->tool(u"Recent1"_s).setVisible(true);
    main.show();
    document->show();
    main.documents().setActiveSubWindow(document);

    QTimer::singleShot(800, &main, [&main, &output] {
        QString plain = output;
        plain.insert(plain.endsWith(u".png"_s) ? plain.size() - 4 : plain.size(), u"-plain"_s);
        QApplication::primaryScreen()->grabWindow(0).save(plain);
        main.activateWindow();
        main.menuBar()->setActiveAction(main.menuBar()->actions().front());
    });
    QTimer::singleShot(2000, &app, [&app, &output] {
        QApplication::primaryScreen()->grabWindow(0).save(output);
        app.quit();
    });
    return app.exec();
}
