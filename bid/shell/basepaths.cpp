/*
 * Keeps one program-wide list of full paths, filled by setBasePaths in the order of
 * pagemaps::baseFiles, so that an index found in the names also serves for the paths.
 */
#include "bid/shell/basepaths.h"

#include "baset/maps/basefiles.h"
#include "platform/ui/service.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {
QStringList paths;
}

void setBasePaths(const QString &programFolder)
{
    const QDir baset(QDir(programFolder).filePath(u"Baset"_s));
    paths.clear();
    for (const QString &name : pagemaps::baseFiles())
        paths << baset.filePath(name);
}

const QStringList &BasePaths()
{
    return paths;
}

QString basePath(const QString &fileName)
{
    const qsizetype index = pagemaps::baseFiles().indexOf(fileName);
    // The size test covers a known name asked for before setBasePaths has run, when the list is
    // still empty.
    return index >= 0 && index < paths.size() ? paths.at(index) : QString();
}

bool CheckBaseFile(const QString &path)
{
    const QFileInfo file(path);
    if (file.isFile() && !file.isHidden())
        return true;
    ui::messageBox(u"系统运行所需文件已被移走或删除，系统无法正常运行！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                   u"致命错误"_s);
    return false;
}

} // namespace bidshell
