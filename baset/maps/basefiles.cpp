/*
 * Supplies the Baset file names: the full list is compiled in from basefiles.inc, and the required
 * list is filtered from it by dropping names ending in ".000".
 */
#include "baset/maps/basefiles.h"

using namespace Qt::StringLiterals;

namespace pagemaps {

const QStringList &baseFiles()
{
    static const QStringList names{
#include "basefiles.inc"
    };
    return names;
}

const QStringList &requiredBaseFiles()
{
    static const QStringList names = [] {
        QStringList required;
        for (const QString &name : baseFiles()) {
            if (!name.endsWith(u".000"_s))
                required << name;
        }
        return required;
    }();
    return names;
}

} // namespace pagemaps
