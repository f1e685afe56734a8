/*
 * Defines the program's two path lists and puts each added path in front, keyed by itself.
 */
#include "bid/shell/recentfiles.h"

namespace bidshell {

RecentFiles RecentFileList;
RecentFiles OpenDocumentSet;

RecentFiles::Pointer RecentFiles::Add(const QString &FileName)
{
    auto entry = std::make_shared<RecentFile>(RecentFile{FileName});
    m_entries.addFront(FileName, entry);
    return entry;
}

} // namespace bidshell
