#pragma once

#include <QString>

namespace widgets {
class CommonDialog;
}

namespace bidshell {

// The file of a single-table export: the save dialog "导出文件" on the main window's shared dialog, with the
// kind's filter and default extension, an empty name box, replacing a file asked first. The full path, or ""
// when the user cancels (no message) or the dialog fails (the command error box, "( GetSoleSaveFileName )").
QString GetSoleSaveFileName(widgets::CommonDialog &DLG, const QString &Filter, const QString &DefaultExt);
// The file of a single-table import: the open dialog "导入文件", existing files only. The default extension
// stays as the last dialog left it. The full path, or "" as above ("( GetSoleOpenFileName )").
QString GetSoleOpenFileName(widgets::CommonDialog &DLG, const QString &Filter);

} // namespace bidshell
