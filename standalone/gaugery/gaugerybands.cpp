/*
 * Describes where this program's menus differ from the shared layout of the paged programs: a
 * settings caption, the popup and the head of the second popup. pagedTableBands makes the list of
 * bands from these.
 */
#include "standalone/gaugery/gaugery.h"

#include "standalone/shell/pagedbands.h"

using namespace Qt::StringLiterals;

namespace gaugery {

QList<toolbar::BandLayout> bands()
{
    using standaloneshell::pagedTool;
    standaloneshell::PagedBands variant;
    variant.pageSettingsCaption = u"页面属性(&T)"_s;
    // Holds variant by reference, so a call sees the fields set so far; popup is still unassigned
    // while its own list is being built.
    const auto tree = [&variant](const QString &name) { return standaloneshell::treeTool(name, variant); };
    const toolbar::ToolLayout addPage = pagedTool(u"AddPageToModel"_s, u"添加本页至仪器库(&P)"_s);
    variant.popup = {addPage,
                     pagedTool(u"AddAllToModel"_s, u"全部添加到仪器库(&T)"_s),
                     pagedTool(u"ManageModel"_s, u"仪器库管理(&M)"_s),
                     toolbar::separator,
                     tree(u"Delete"_s),
                     tree(u"DeleteAllPage"_s),
                     toolbar::separator,
                     tree(u"Up"_s),
                     tree(u"Down"_s),
                     toolbar::separator,
                     tree(u"PrintAll"_s)};
    variant.popup1Head = {pagedTool(u"AddSoleToModel"_s, u"添加至仪器库(&A)"_s), addPage, toolbar::separator};
    return standaloneshell::pagedTableBands(variant);
}

} // namespace gaugery
