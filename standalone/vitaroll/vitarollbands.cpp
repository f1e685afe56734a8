/*
 * Fills in what sets this program's bands apart, two captions and the popup menu, and leaves the
 * rest to the shared paged-table layout.
 */
#include "standalone/vitaroll/vitaroll.h"

#include "standalone/shell/pagedbands.h"

using namespace Qt::StringLiterals;

namespace vitaroll {

QList<toolbar::BandLayout> bands()
{
    using standaloneshell::pagedTool;
    standaloneshell::PagedBands variant;
    variant.printAllCaption = u"打印全部(&T)"_s;
    variant.pageSettingsCaption = u"页面属性(&T)"_s;
    // Passes variant as it stands at each call, so the captions are set before this is used; the
    // popup is not yet assigned while its own entries are being made.
    const auto tree = [&variant](const QString &name) { return standaloneshell::treeTool(name, variant); };
    variant.popup = {pagedTool(u"AddToModel"_s, u"添加到人员库(&A)"_s),
                     pagedTool(u"AddAllToModel"_s, u"全部添加至人员库(&T)"_s),
                     pagedTool(u"ManageModel"_s, u"人员库管理(&M)"_s),
                     toolbar::separator,
                     tree(u"Delete"_s),
                     tree(u"DeleteAllMan"_s),
                     toolbar::separator,
                     tree(u"PrintAll"_s),
                     toolbar::separator,
                     tree(u"Up"_s),
                     tree(u"Down"_s)};
    return standaloneshell::pagedTableBands(variant);
}

} // namespace vitaroll
