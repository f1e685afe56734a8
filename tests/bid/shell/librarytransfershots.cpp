// Not a test: the library windows of the main program with a few entries, and their transfers into a new bid,
// as a user does it, with a screenshot of the whole screen at each step, left in the folder given (default: the
// working folder): libraryshots-1-machinery.png (the machinery library opened by "FromJiXie", two entries
// ticked), libraryshots-2-new-page.png (the bid's new machinery page), libraryshots-3-row.png (an entry added to
// the row under the cursor), libraryshots-4-persons.png (the personnel library opened by "FromRenYuan"),
// libraryshots-5-person.png (the person taken into the bid). For looking at under a display server
// (scripts/library-transfer-shots.sh):
//     xvfb-run -a -s "-screen 0 1280x800x24" LibraryTransferShots <folder>
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/libraryforms.h"

#include "bid/document/frmchild.h"
#include "bid/libraries/librarywindows.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "tests/bid/libraries/sampleentries.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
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
    // A program folder of its own, so that the libraries written at the end go nowhere else.
    QTemporaryDir program;
    QDir(program.path()).mkdir(u"Baset"_s);
    QDirIterator templates(QStringLiteral(QUENDA_BASET_DIR), QDir::Files);
    while (templates.hasNext()) {
        const QString file = templates.next();
        QFile::copy(file, program.filePath(u"Baset/"_s + templates.fileName()));
    }
    bidshell::setBasePaths(program.path());

    bidshell::frmMain main;
    main.resize(1240, 760);
    main.move(10, 10);
    bidshell::LoadLibraryWindows(main);
    main.show();
    bidlibraries::LibraryWindows &libraries = bidshell::LibraryForms(main);
    for (const bidmodel::cJiXie &entry : testsupport::sampleMachinery())
        libraries.JiXieModel().AddJiXie(entry);
    bidmodel::RenYuan person;
    person.Name = u"张建国"_s;
    person.Age = u"45"_s;
    person.Title = u"高级工程师"_s;
    person.CurrentPost = u"项目经理"_s;
    libraries.RenYuanModel().AddMan(person);

    const auto shot = [&output](const QString &name) {
        QApplication::primaryScreen()->grabWindow(0).save(output.filePath(name));
    };
    const auto active = [&main] {
        return qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(main));
    };
    bidlibraries::frmJiXieModel &machinery = libraries.JiXieModel();
    const QList<std::function<void()>> steps{
        [&] { main.OnToolCommand(main.ABar->tool(u"FileNew"_s)); },
        [&] {
            main.OnToolCommand(main.ABar->tool(u"FromJiXie"_s));
            machinery.LV().ListItems().Item(1)->setChecked(true);
            machinery.LV().ListItems().Item(3)->setChecked(true);
            machinery.resize(1200, 600);
            machinery.showNormal();
        },
        [&] {
            shot(u"libraryshots-1-machinery.png"_s);
            machinery.click(u"cmdAddNewPage"_s);
        },
        // Without a window manager nothing takes the activation back from a library window that hid itself.
        [&] { main.activateWindow(); },
        [&] {
            shot(u"libraryshots-2-new-page.png"_s);
            active()->QG->setCurrentRow(7);
            main.OnToolCommand(main.ABar->tool(u"FromJiXie"_s));
            machinery.LV().setSelectedItem(machinery.LV().ListItems().Item(4).get());
            machinery.LV().ListItems().Item(4)->setChecked(true);
            machinery.click(u"cmdAddToRow"_s);
        },
        [&] { main.activateWindow(); },
        [&] {
            shot(u"libraryshots-3-row.png"_s);
            main.OnToolCommand(main.ABar->tool(u"FromRenYuan"_s));
            bidlibraries::frmRenYuanModel &persons = libraries.RenYuanModel();
            persons.LV().ListItems().Item(1)->setChecked(true);
            persons.resize(1200, 600);
            persons.showNormal();
        },
        [&] {
            shot(u"libraryshots-4-persons.png"_s);
            libraries.RenYuanModel().click(u"cmdOK"_s);
        },
        [&] { main.activateWindow(); },
        [&] { shot(u"libraryshots-5-person.png"_s); },
    };
    // One step after the other, each given time to paint, however long the one before took.
    std::function<void(int)> run = [&](int step) {
        if (step == steps.size()) {
            active()->setIsDirty(false);
            bidshell::UnloadLibraryWindows();
            return QApplication::quit();
        }
        steps[step]();
        QTimer::singleShot(900, &main, [&run, step] { run(step + 1); });
    };
    QTimer::singleShot(600, &main, [&run] { run(0); });
    return QApplication::exec();
}
