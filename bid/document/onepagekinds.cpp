// The pages of the kinds a bid has once: the price-adjustment weights, the base-period price index and the
// productivity and period table.
#include "bid/document/frmchild.h"

#include "bid/document/pagecells.h"

#include "grid/view/qgrid2.h"

namespace biddocument {

void frmChild::ShowXiShu()
{
    XiShuPair weights{ZhaoBiaoXiShu(), TouBiaoXiShu()};
    showPageCells(*QG, pagemaps::PageKind::WeightCoefficients, weights);
}

void frmChild::ShowJiQi()
{
    showPageCells(*QG, pagemaps::PageKind::PriceIndex, JiQi());
}

void frmChild::ShowZhouQi()
{
    showPageCells(*QG, pagemaps::PageKind::ProductivityPeriod, ZhouQiPage());
}

} // namespace biddocument
