#pragma once

#include <QStringList>

// The files of the Baset folder beside a program, named once in basefiles.txt beside this header: the build
// generates the required ones and start-up checks them from the same list.
namespace pagemaps {

// All seventeen, in the order start-up builds their paths: each library file (".000") before the templates
// of its kind.
const QStringList &baseFiles();
// The fourteen a program cannot run without, in the order start-up checks them: every base file but the
// three libraries, which a bid can do without.
const QStringList &requiredBaseFiles();

} // namespace pagemaps
