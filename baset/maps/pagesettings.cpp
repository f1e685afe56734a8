#include "baset/maps/pagesettings.h"

#include <QHash>

namespace pagemaps {

namespace {

// The offsets are single-precision twips; each decimal is the shortest one that gives the stored value
// (2664.9 is 470 tenths of a millimetre). The period table's left offset, 1347.6082, is one step above the
// price index's 1347.608: two neighbouring floats, kept apart as the forms have always had them.
const QHash<int, PageSettings> &table()
{
    static const QHash<int, PageSettings> settings{
        {int(PageKind::Person), {0.9f, 2664.9f, 1353.459f}},
        {int(PageKind::Machinery), {0.9f, 2664.9f, 1353.459f}},
        {int(PageKind::Instrument), {0.9f, 2565.673f, 1162.35f}},
        {int(PageKind::FundUse), {0.9f, 2268, 1332.45f}},
        {int(PageKind::LandUse), {0.9f, 2268, 1216.4f}},
        {int(PageKind::Subcontractor), {0.9f, 2268, 1221.394f}},
        {int(PageKind::SpecialSubcontractor), {0.9f, 2268, 1221.394f}},
        {int(PageKind::WeightCoefficients), {0.9f, 2268, 1417.5f}},
        {int(PageKind::PriceIndex), {0.9f, 2119.8167f, 1347.608f}},
        {int(PageKind::ProductivityPeriod), {0.75f, 2516.716f, 1347.6082f}},
    };
    return settings;
}

} // namespace

const PageSettings *defaultPageSettings(PageKind kind)
{
    const auto found = table().constFind(int(kind));
    return found == table().constEnd() ? nullptr : &*found;
}

} // namespace pagemaps
