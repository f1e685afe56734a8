// Qt's file dialog behind the common dialog, driven headless as a user would: typing a name and pressing the
// dialog's button.
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"
#include "tests/support/dialogscript.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::DialogScript;

namespace {

// Description and pattern are separated by a bar, as VB's common dialog expects; the file kind
// tested further down comes from the pattern.
const QString weights = u"调价公式近似权重系数文件(*.QXS)|*.QXS"_s;

// Leaves an empty file at the path. The assertion ends only this helper on failure; the calling
// test carries on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The dialog's Save or Open button.
QPushButton *acceptButton(QDialog &dialog)
{
    // The object names used here and in chooseName are those Qt gives the parts of its own,
    // non-native file dialog. Without that button box the result is null, which callers have to
    // check.
    auto *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
    if (!buttons)
        return nullptr;
    return buttons->button(QDialogButtonBox::Save) ? buttons->button(QDialogButtonBox::Save)
                                                   : buttons->button(QDialogButtonBox::Open);
}

// Types a name into the dialog's name box and presses its accept button. Typing into the box drops the list's
// selection, as it does when the box has the focus.
void chooseName(QDialog &dialog, const QString &name)
{
    auto *list = dialog.findChild<QAbstractItemView *>(u"listView"_s);
    ASSERT_TRUE(list);
    list->clearSelection();
    DialogScript::type(dialog, {{u"fileNameEdit"_s, name}});
    QPushButton *accept = acceptButton(dialog);
    ASSERT_TRUE(accept);
    accept->click();
}

// ShowSave and ShowOpen return only when the dialog has ended, so a test queues its steps in
// script first. Each step is handed the dialog that is up at that moment and must finish it or
// lead on to the next one.
struct RealFileDialog : testing::Test
{
    QTemporaryDir folder;
    widgets::CommonDialog DLG;
    DialogScript script;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        DLG.Filter = weights;
        // A cancelled dialog therefore throws, and a test that ends that way by mistake cannot
        // pass unnoticed.
        DLG.CancelError = true;
    }
    // The expected FileName, with the platform's own separators.
    QString path(const QString &name) const { return QDir::toNativeSeparators(folder.filePath(name)); }
    // The export dialog's set-up, opening in the test's folder.
    void setUpSave()
    {
        DLG.DialogTitle = u"导出文件"_s;
        DLG.DefaultExt = u"QXS"_s;
        // A folder ending in a slash, with no name after it, sets where the dialog opens and
        // leaves the name to be typed.
        DLG.FileName = folder.path() + u'/';
        DLG.Flags = widgets::FileFlags::OverwritePrompt | widgets::FileFlags::HideReadOnly |
                    widgets::FileFlags::PathMustExist;
    }
    // Differs from the save set-up in asking for an existing file instead of a prompt before
    // overwriting, and in setting no default extension.
    void setUpOpen()
    {
        DLG.DialogTitle = u"导入文件"_s;
        DLG.FileName = folder.path() + u'/';
        DLG.Flags = widgets::FileFlags::HideReadOnly | widgets::FileFlags::PathMustExist |
                    widgets::FileFlags::FileMustExist;
    }
};

TEST_F(RealFileDialog, ANameTypedWithoutExtensionGetsTheDefaultOne)
{
    setUpSave();
    script.then([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"导出文件"_s);
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        ASSERT_TRUE(fileDialog);
        // Qt wants the patterns in brackets after the description. The description already ends in
        // its own brackets, so the pattern shows twice.
        EXPECT_EQ(fileDialog->nameFilters(), QStringList{u"调价公式近似权重系数文件(*.QXS) (*.QXS)"_s});
        chooseName(dialog, u"weights"_s);
    });
    DLG.ShowSave();
    EXPECT_EQ(DLG.FileName, path(u"weights.QXS"_s));
}

TEST_F(RealFileDialog, ReplacingAFileIsAskedFirstAndDecliningKeepsTheDialogOpen)
{
    touch(folder.filePath(u"old.QXS"_s));
    setUpSave();
    // Becomes null by itself if the dialog is destroyed, so the later check can tell a closed
    // dialog from an open one. It is declared outside the steps because both of them and the timer
    // refer to it.
    QPointer<QDialog> fileDialog;
    script
        .then([&fileDialog](QDialog &dialog) {
            fileDialog = &dialog;
            // The typed name has no extension; the default one makes it old.QXS, the file created
            // above, which brings up the question.
            chooseName(dialog, u"old"_s);
        })
        .then([&fileDialog](QDialog &box) {
            auto *question = qobject_cast<QMessageBox *>(&box);
            ASSERT_TRUE(question) << "replacing was not asked";
            question->button(QMessageBox::No)->click();
            // Put off to the next turn of the event loop, so the question can close and the file
            // dialog take over again before the next name is typed.
            QTimer::singleShot(0, [&fileDialog] {
                ASSERT_TRUE(fileDialog && fileDialog->isVisible()) << "declining closed the dialog";
                chooseName(*fileDialog, u"new"_s);
            });
        });
    DLG.ShowSave();
    EXPECT_EQ(DLG.FileName, path(u"new.QXS"_s));
}

TEST_F(RealFileDialog, AnExportTakesOnlyANameInAFolderThatExists)
{
    // Collects the message boxes shown while it lives, so the warning about the folder can be read
    // here instead of waiting for a click.
    ui::ScriptedService ui;
    setUpSave();
    script.then([this, &ui](QDialog &dialog) {
        chooseName(dialog, folder.filePath(u"gone/weights"_s));
        // The box is already recorded when the click returns. The file dialog stays open after it,
        // which is why a second name can be typed in the same step.
        ASSERT_EQ(ui.boxes().size(), 1);
        EXPECT_EQ(ui.boxes()[0].text, u"文件夹不存在：\r\n"_s + path(u"gone"_s));
        EXPECT_EQ(ui.boxes()[0].title, u"导出文件"_s);
        chooseName(dialog, u"weights"_s);
    });
    DLG.ShowSave();
    EXPECT_EQ(DLG.FileName, path(u"weights.QXS"_s));
}

TEST_F(RealFileDialog, AnImportTakesOnlyAFileThatExists)
{
    touch(folder.filePath(u"there.QXS"_s));
    setUpOpen();
    script.then([](QDialog &dialog) {
        // Only types the name. chooseName would also click, and the point here is that the button
        // is disabled while the file is missing.
        DialogScript::type(dialog, {{u"fileNameEdit"_s, u"missing.QXS"_s}});
        EXPECT_FALSE(acceptButton(dialog)->isEnabled()) << "a missing file could be taken";
        chooseName(dialog, u"there.QXS"_s);
    });
    DLG.ShowOpen();
    EXPECT_EQ(DLG.FileName, path(u"there.QXS"_s));
}

TEST_F(RealFileDialog, AKindsFilesAreListedWhateverTheCaseOfTheirExtension)
{
    // Two spellings of the wanted extension and one file of another kind, which must stay out of
    // the list.
    for (const QString &name : {u"lower.qxs"_s, u"upper.QXS"_s, u"other.QRY"_s})
        touch(folder.filePath(name));
    setUpOpen();
    QStringList listed;
    script.then([&listed](QDialog &dialog) {
        auto *view = dialog.findChild<QAbstractItemView *>(u"listView"_s);
        ASSERT_TRUE(view);
        // The folder is read on a thread of the dialog's own; wait until it has listed what it will.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Rows are counted under the view's root, since the model holds more of the file
            // system than the folder shown. Two rows are expected; after five seconds the loop
            // gives up and the comparison below fails.
            if (view->model()->rowCount(view->rootIndex()) >= 2)
                break;
        }
        // One more round of events after the expected rows, so a third file listed by mistake has
        // a chance to show up.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        dialog.reject();
    });
    // The step ends by rejecting the dialog, which with CancelError set comes out as an exception.
    EXPECT_THROW(DLG.ShowOpen(), vb::RuntimeError);
    // The order of the rows is not what is tested.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"lower.qxs"_s, u"upper.QXS"_s}));
}

TEST_F(RealFileDialog, ACancelIsTheCancelErrorAndLeavesTheName)
{
    setUpSave();
    // Replaces the folder from the set-up with a name that has to survive the cancel.
    DLG.FileName = u"kept"_s;
    script.then([](QDialog &dialog) { dialog.reject(); });
    try {
        DLG.ShowSave();
        FAIL() << "no cancel error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::DialogCancelled);
    }
    EXPECT_EQ(DLG.FileName, u"kept"_s);
}

// A user's home with or without a documents folder, in place of the real one while it lives.
class HomeFolder
{
public:
    // Both variables are saved in the initialisers, before the body changes them. XDG_CONFIG_HOME
    // has to go as well: Qt may look there for the location of the documents folder, and would
    // then find the real user's.
    explicit HomeFolder(bool withDocuments)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        if (withDocuments)
            QDir(m_dir.path()).mkdir(u"Documents"_s);
    }
    // An empty saved value is taken as not set, so the variable is removed instead of being set to
    // nothing. The temporary folder is deleted after this body, when HOME no longer points to it.
    ~HomeFolder()
    {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path(const QString &name = {}) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

// Where the dialogs' folders are kept while a test runs.
class KeptFolders : public widgets::FolderMemory
{
public:
    // Registers itself for as long as it lives. The destructor sets the memory to null, not to an
    // earlier one, so two of these must not overlap.
    KeptFolders() { widgets::setFolderMemory(this); }
    ~KeptFolders() override { widgets::setFolderMemory(nullptr); }
    // An unknown kind gives an empty text, meaning that no folder is kept.
    QString folder(const QString &kind) const override { return kept.value(kind); }
    void remember(const QString &kind, const QString &folder) override { kept[kind] = folder; }
    QHash<QString, QString> kept;
};

// The folder the dialog shows when it comes up; the dialog is then cancelled.
QString folderShown(widgets::CommonDialog &DLG, DialogScript &script)
{
    // Filled by the step while ShowOpen is running; stays empty if the dialog is not Qt's file
    // dialog.
    QString shown;
    script.then([&shown](QDialog &dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        if (fileDialog)
            shown = fileDialog->directory().absolutePath();
        dialog.reject();
    });
    // The step rejects the dialog, which must not throw here. This setting and the cleared name
    // stay on DLG after the call.
    DLG.CancelError = false;
    // A folder left in FileName would decide where the dialog opens and hide the choice being
    // tested.
    DLG.FileName.clear();
    DLG.ShowOpen();
    return shown;
}

// Of several patterns only the first counts: *.qzq;*.QXS gives QZQ. A pattern for all files and a
// missing filter both give an asterisk.
TEST(FileKinds, AreTheFiltersFirstExtensionInCapitals)
{
    const QList<std::pair<QString, QString>> cases{
        {u"Tendara商务文件(*.BDX)|*.BDX"_s, u"BDX"_s}, {u"PDF 文件 (*.pdf)|*.pdf"_s, u"PDF"_s},
        {u"表(*.qzq;*.QXS)|*.qzq;*.QXS"_s, u"QZQ"_s}, {u"所有文件|*.*"_s, u"*"_s},
        {u"所有文件|*"_s, u"*"_s}, {QString(), u"*"_s}};
    for (const auto &[filter, kind] : cases)
        EXPECT_EQ(widgets::fileKind(filter), kind) << qPrintable(filter);
}

// A program started from its own folder (an installed one the user cannot write into) still offers the user's
// own folder.
TEST_F(RealFileDialog, OpensInTheDocumentsFolderNeverInTheFolderTheProgramRunsIn)
{
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const bool withDocuments : {true, false}) {
        HomeFolder home(withDocuments);
        // Without a documents folder the home itself is expected.
        const QString expected = withDocuments ? home.path(u"Documents"_s) : home.path();
        EXPECT_EQ(folderShown(DLG, script), QFileInfo(expected).absoluteFilePath()) << withDocuments;
    }
    QDir::setCurrent(started);
}

TEST_F(RealFileDialog, OpensWhereAFileOfItsKindWasLastChosen)
{
    HomeFolder home(true);
    KeptFolders kept;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"bids"_s));
    setUpSave();
    DLG.FileName.clear();
    // The full path typed here leads out of the documents folder into bids, so the folder kept
    // afterwards can only come from the chosen file.
    script.then([this](QDialog &dialog) { chooseName(dialog, folder.filePath(u"bids/weights"_s)); });
    DLG.ShowSave();
    // The folder is kept under the filter's kind, QXS, without the file name.
    EXPECT_EQ(kept.kept.value(u"QXS"_s), path(u"bids"_s));

    EXPECT_EQ(folderShown(DLG, script), folder.filePath(u"bids"_s));
    // Another kind has nothing kept yet, so it starts in the documents folder although bids is
    // remembered for QXS.
    DLG.Filter = u"Tendara商务文件(*.BDX)|*.BDX"_s;
    EXPECT_EQ(folderShown(DLG, script), home.path(u"Documents"_s));
    // A kept folder that has gone since: the documents folder again.
    DLG.Filter = weights;
    ASSERT_TRUE(QDir(folder.filePath(u"bids"_s)).removeRecursively());
    EXPECT_EQ(folderShown(DLG, script), home.path(u"Documents"_s));
    // A cancelled dialog keeps nothing.
    EXPECT_EQ(kept.kept.size(), 1);
}

} // namespace
