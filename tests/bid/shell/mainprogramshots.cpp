// Not a test: the main program started as a user starts it (start-up, the main window's load with a new bid),
// pages filled, the bid saved, closed and opened again from the recent-file entry, every page printed into a
// PDF file, the page shown exported to a workbook, and the program ended, with a screenshot of the whole screen
// at each step, left in the folder given: main-1-started.png, main-2-filled.png, main-3-reopened.png,
// main-4-print-dialog.png, main-5-export.png, and the printout main-printall.pdf. For looking at under a display
// server (scripts/main-program-shots.sh):
//     xvfb-run -a -s "-screen 0 1280x800x24" MainProgramShots <folder>
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/startup.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/frmchild.h"
#include "bid/preview/printdialog.h"
#include "grid/view/qgrid2.h"
#include "platform/print/printer.h"
#include "platform/toolbar/commandbars.h"
#include "platform/widgets/treeview.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A program folder of its own: the build's Baset beside where the program would be, and its ini file there.
void copyBaset(const QString &programFolder)
{
    const QDir source(QStringLiteral(QUENDA_BASET_DIR));
    QDir(programFolder).mkpath(u"Baset"_s);
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), QDir(programFolder).filePath(u"Baset/"_s + name));
}

void typeInto(biddocument::frmChild &window, pagemaps::PageKind kind, int index, const QString &text)
{
    const pagemaps::ValueCell &cell = pagemaps::pageMap(kind).cells.at(index);
    window.QG->setCellText(cell.row, cell.col, text);
    Q_EMIT window.QG->CellTextChange(cell.row, cell.col, text);
}

void clickNode(biddocument::frmChild &window, const QString &key)
{
    auto node = window.Tr0->tree().Nodes().Item(key);
    if (!node)
        node = window.Tr1->tree().Nodes().Item(key);
    if (node)
        window.NodeClick(node.get());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QTemporaryDir program;
    copyBaset(program.path());
    const QString bidPath = QDir(program.path()).filePath(u"第二合同段.BDX"_s);
    const QString pdf = output.filePath(u"main-printall.pdf"_s);
    QFile::remove(pdf);

    const auto shot = [&output](const QString &name) {
        QApplication::primaryScreen()->grabWindow(0).save(output.filePath(name));
    };
    bidshell::frmMain *main = nullptr;
    const auto active = [&main] {
        return qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(*main));
    };
    const auto click = [&main](const QString &tool) { main->OnToolCommand(main->ABar->tool(tool)); };
    // A modal window that the next step opens: photographed once it is up, then answered.
    const auto whenModal = [&](const QString &name, std::function<void(QWidget &)> answer) {
        QTimer::singleShot(900, qApp, [&shot, name, answer] {
            QWidget *modal = QApplication::activeModalWidget();
            shot(name);
            if (modal)
                answer(*modal);
        });
    };

    const QList<std::function<void()>> steps{
        [&] {
            if (!bidshell::Main(program.path()))
                QApplication::exit(1);
            main = &bidshell::mainForm();
            main->resize(1240, 760);
            main->move(10, 10);
        },
        [&] {
            shot(u"main-1-started.png"_s);
            biddocument::frmChild &window = *active();
            clickNode(window, u"RenYuan1"_s);
            typeInto(window, pagemaps::PageKind::Person, 0, u"王五"_s);
            clickNode(window, u"JiXie1"_s);
            typeInto(window, pagemaps::PageKind::Machinery, 1, u"沥青摊铺机"_s);
            typeInto(window, pagemaps::PageKind::Machinery, 2, u"ABG423"_s);
        },
        [&] {
            shot(u"main-2-filled.png"_s);
            bidshell::FileSaveProc(*main, bidPath, *active());
            active()->close();
        },
        [&] { click(u"Recent1"_s); },
        [&] {
            shot(u"main-3-reopened.png"_s);
            print::setCurrentPrinter(print::Printer::pdfFile(pdf, 300));
            whenModal(u"main-4-print-dialog.png"_s, [](QWidget &modal) {
                if (auto *dialog = qobject_cast<bidpreview::frmPrint *>(&modal)) {
                    dialog->Copies = 1;
                    dialog->OK = true;
                    dialog->accept();
                }
            });
            click(u"PrintAll"_s);
        },
        [&] {
            clickNode(*active(), u"JiXie1"_s);
            whenModal(u"main-5-export.png"_s, [](QWidget &modal) { modal.close(); });
            click(u"FileExport"_s);
        },
        [&] { click(u"FileExit"_s); },
    };
    // One step after the other, each given time to paint, however long the one before took.
    std::function<void(int)> run = [&](int step) {
        if (step == steps.size())
            return QApplication::quit();
        steps[step]();
        QTimer::singleShot(900, qApp, [&run, step] { run(step + 1); });
    };
    QTimer::singleShot(300, qApp, [&run] { run(0); });
    const int code = QApplication::exec();
    bidshell::endForms();
    return code;
}
