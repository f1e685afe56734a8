#pragma once

#include <QString>

#include <functional>

namespace widgets {
class CommonDialog;
}

// The file dialogs of the commands, on the main window's shared dialog DLG.
namespace bidshell {

// Sets DLG up, shows the save or open dialog with the cancel error on and takes its file name, processing pending
// events once. "" when the user cancels (no message) or the dialog fails (the command error box with label).
QString chosenFileName(widgets::CommonDialog &DLG, bool save, const QString &label,
                       const std::function<void()> &setUp);

// The file of a project-file save: the dialog "保存文件" with the project filter and extension, an empty name box,
// replacing a file asked first. The full path, or "" as above ("( GetSaveFileName )").
QString GetSaveFileName(widgets::CommonDialog &DLG);

// The file of a single-table export: the save dialog "导出文件" on the main window's shared dialog, with the
// kind's filter and default extension, an empty name box, replacing a file asked first. The full path, or ""
// when the user cancels (no message) or the dialog fails (the command error box, "( GetSoleSaveFileName )").
QString GetSoleSaveFileName(widgets::CommonDialog &DLG, const QString &Filter, const QString &DefaultExt);
// The file of a single-table import: the open dialog "导入文件", existing files only. The default extension
// stays as the last dialog left it. The full path, or "" as above ("( GetSoleOpenFileName )").
QString GetSoleOpenFileName(widgets::CommonDialog &DLG, const QString &Filter);

} // namespace bidshell
