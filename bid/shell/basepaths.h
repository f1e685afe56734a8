#pragma once

#include <QString>
#include <QStringList>

// The base files beside the program: the folder "Baset" in the program's folder. Start-up builds the paths
// once; every reader of a base file (templates, record editors, libraries) takes its path from here.
namespace bidshell {

// Builds the seventeen paths in their order (pagemaps::baseFiles), under programFolder/Baset.
void setBasePaths(const QString &programFolder);
// The seventeen paths; empty before start-up built them.
const QStringList &BasePaths();
// The path of one base file by its name ("Staff.000"); empty for a name that is no base file or before
// start-up.
QString basePath(const QString &fileName);

// True when path names an ordinary file (not a folder; on Linux a hidden file counts as missing, as a hidden
// or system file does on Windows). Otherwise shows "系统运行所需文件已被移走或删除，系统无法正常运行！" with the
// critical icon under "致命错误", naming no file, and returns False.
bool CheckBaseFile(const QString &path);

} // namespace bidshell
