#include "bid/shell/dialogfolders.h"

#include "bid/shell/inifile.h"

#include "platform/ini/profile.h"
#include "platform/widgets/commondialog.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

const QString section = u"Folders"_s;

class IniFolderMemory : public widgets::FolderMemory
{
public:
    QString folder(const QString &kind) const override { return GetIniString(section, kind, {}); }
    // A folder the file cannot hold is kept as none: the next dialog opens in the documents folder rather than in
    // a folder used before.
    void remember(const QString &kind, const QString &folder) override
    {
        WriteIniString(section, kind, ini::isStorable(folder) ? folder : QString());
    }
};

} // namespace

widgets::FolderMemory &iniFolderMemory()
{
    static IniFolderMemory memory;
    return memory;
}

} // namespace bidshell
