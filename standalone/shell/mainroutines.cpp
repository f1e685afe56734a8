/*
 * Forwards the windows' calls to the bid document routines, adding only the change mark and the
 * refresh that follow accepted page settings.
 */
#include "standalone/shell/mainroutines.h"

#include "standalone/shell/gridwindow.h"

#include "bid/document/pagesettings.h"
#include "bid/document/treemoves.h"

namespace standaloneshell {

namespace mainroutines {

void SetBackProperty(GridWindow &window)
{
    // When the dialog reports False, IsDirty stays as it was and the grid is not refreshed.
    if (!biddocument::editPageSettings(&window, window.PageSettings))
        return;
    window.IsDirty = true;
    window.RefreshPage();
}

void RefreshPage(GridWindow &window)
{
    biddocument::applyPageSettings(*window.QG, window.PageSettings);
}

bool MoveNodeUp(widgets::Tree &tree, const std::shared_ptr<widgets::TreeNode> &node)
{
    return bidpages::MoveNodeUp(tree, node);
}

bool MoveNodeDown(widgets::Tree &tree, const std::shared_ptr<widgets::TreeNode> &node)
{
    return bidpages::MoveNodeDown(tree, node);
}

} // namespace mainroutines

} // namespace standaloneshell
