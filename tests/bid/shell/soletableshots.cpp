// Not a test: a machinery page and a slope diagram exported from one bid through the menus' commands and
// their real file dialogs, then imported into a second bid, and a file of another kind refused, with a
// screenshot of the whole screen at each step left in the folder given (default: the working folder):
// soletable-1-export-dialog.png, soletable-2-import-dialog.png, soletable-3-imported-page.png,
// soletable-4-imported-chart.png, soletable-5-foreign-file.png. For looking at under a display server
// (scripts/sole-table-shots.sh):
//     xvfb-run -a -s "-screen 0 1280x800x24" SoleTableShots <folder>
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "charts/slope/xielv.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/widgets/treeview.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using biddocument::frmChild;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QTemporaryDir files;
    const QString machineryFile = QDir(files.path()).filePath(u"第一合同段机械.QJX"_s);
    const QString slopeFile = QDir(files.path()).filePath(u"第一合同段.QXL"_s);
    bidshell::setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());

    bidshell::frmMain main;
    main.resize(1240, 760);
    main.move(10, 10);
    main.show();
    const auto shot = [&output](const QString &name) {
        QApplication::primaryScreen()->grabWindow(0).save(output.filePath(name));
    };
    const auto active = [&main] { return qobject_cast<frmChild *>(bidshell::activeDocumentWindow(main)); };
    const auto command = [&main](const QString &tool) { main.OnToolCommand(main.ABar->tool(tool)); };
    const auto click = [&active](widgets::TreeView &tree, const QString &key) {
        const auto node = tree.tree().Nodes().Item(key);
        tree.tree().setSelectedItem(node.get());
        active()->NodeClick(node.get());
    };
    // The file dialog the command is about to show: the path typed into its name box, photographed when
    // asked, then OK.
    const auto answerDialog = [&](const QString &file, const QString &shotName) {
        QTimer::singleShot(700, &main, [&, file, shotName] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
            if (!name) return;
            name->setText(file);
            QTimer::singleShot(400, dialog, [&, dialog, shotName] {
                if (!shotName.isEmpty()) shot(shotName);
                static_cast<QDialog *>(dialog)->accept(); // the dialog's own checks run as for OK
            });
        });
    };

    const QList<std::function<void()>> steps{
        [&] { command(u"FileNew"_s); },
        [&] {
            // The first bid: a machinery row and a slope diagram at 125 %.
            frmChild &from = *active();
            from.MachinePages().Item(1)->cJiXies.Item(1)->MC = u"压路机"_s;
            from.MachinePages().Item(1)->cJiXies.Item(1)->XingHao = u"YZ18"_s;
            from.XL->setZoomFactor(1.25f);
            click(*from.Tr0, u"JiXie1"_s);
        },
        [&] {
            answerDialog(machineryFile, u"soletable-1-export-dialog.png"_s);
            command(u"SaveJiXieFile"_s);
        },
        [&] {
            answerDialog(slopeFile, {});
            command(u"SaveXieLvFile"_s);
        },
        [&] { command(u"FileNew"_s); },
        [&] {
            answerDialog(machineryFile, u"soletable-2-import-dialog.png"_s);
            command(u"LoadJiXieFile"_s);
        },
        [&] { click(*active()->Tr0, u"JiXie2"_s); },
        [&] {
            shot(u"soletable-3-imported-page.png"_s);
            answerDialog(slopeFile, {});
            command(u"LoadXieLvFile"_s);
        },
        [&] { click(*active()->Tr1, u"XieLv"_s); },
        [&] {
            shot(u"soletable-4-imported-chart.png"_s);
            // The machinery file chosen for the persons' import: refused with its message.
            QTimer::singleShot(1500, &main, [&] {
                shot(u"soletable-5-foreign-file.png"_s);
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) box->accept();
            });
            answerDialog(machineryFile, {});
            command(u"LoadRenYuanFile"_s);
        },
    };
    // One step after the other, each given time to paint, however long the one before took.
    std::function<void(int)> run = [&](int step) {
        if (step == steps.size()) return QApplication::quit();
        steps[step]();
        QTimer::singleShot(900, &main, [&run, step] { run(step + 1); });
    };
    QTimer::singleShot(600, &main, [&run] { run(0); });
    return QApplication::exec();
}
