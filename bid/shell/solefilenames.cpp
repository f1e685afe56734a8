/*
 * Runs the file dialogs on one shared CommonDialog, whose settings outlast each call. The wrappers
 * differ in the settings their lambdas make; chosenFileName applies them, shows the dialog and
 * turns a cancel or a failure into an empty string, so callers need to test only for that.
 */
#include "bid/shell/solefilenames.h"

#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

using widgets::FileFlags::FileMustExist;
using widgets::FileFlags::HideReadOnly;
using widgets::FileFlags::OverwritePrompt;
using widgets::FileFlags::PathMustExist;

} // namespace

QString chosenFileName(widgets::CommonDialog &DLG, bool save, const QString &label,
                       const std::function<void()> &setUp)
{
    try {
        // Inside the try, so a setting that fails is reported like the dialog itself; CancelError
        // follows, so no setup can leave it off.
        setUp();
        DLG.CancelError = true;
        if (save)
            DLG.ShowSave();
        else
            DLG.ShowOpen();
        // Copied before events are processed, since a handler run there could use the shared
        // dialog and change its FileName.
        const QString chosen = DLG.FileName;
        ui::service().processEvents();
        return chosen;
    } catch (const vb::RuntimeError &error) {
        // With CancelError on, a cancel arrives as an error too and is passed over silently.
        if (error.number() != vb::ErrorNumber::DialogCancelled)
            ui::showCommandError(label, error);
    } catch (const std::exception &error) {
        ui::showCommandError(label, error);
    }
    return {};
}

QString GetSaveFileName(widgets::CommonDialog &DLG)
{
    return chosenFileName(DLG, true, u"GetSaveFileName"_s, [&] {
        DLG.DialogTitle = u"保存文件"_s;
        DLG.Filter = u"Tendara商务文件(*.BDX)|*.BDX"_s;
        DLG.DefaultExt = u"BDX"_s;
        // The shared dialog would otherwise still hold the name from its last use.
        DLG.FileName.clear();
        DLG.Flags = OverwritePrompt | HideReadOnly | PathMustExist; // 2054
    });
}

QString GetSoleSaveFileName(widgets::CommonDialog &DLG, const QString &Filter, const QString &DefaultExt)
{
    return chosenFileName(DLG, true, u"GetSoleSaveFileName"_s, [&] {
        DLG.DialogTitle = u"导出文件"_s;
        DLG.Filter = Filter;
        DLG.DefaultExt = DefaultExt;
        DLG.FileName.clear();
        DLG.Flags = OverwritePrompt | HideReadOnly | PathMustExist; // 2054
    });
}

// No default extension: the one the last dialog set stays in force.
QString GetSoleOpenFileName(widgets::CommonDialog &DLG, const QString &Filter)
{
    return chosenFileName(DLG, false, u"GetSoleOpenFileName"_s, [&] {
        DLG.DialogTitle = u"导入文件"_s;
        DLG.FileName.clear();
        DLG.Filter = Filter;
        DLG.Flags = HideReadOnly | PathMustExist | FileMustExist; // 6148
    });
}

} // namespace bidshell
