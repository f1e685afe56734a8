// The control's dispatch interface _ManageCurve in slot order: 16 public fields (0x4003xxxx), then the
// properties (0x6803xxxx) and methods (0x6003xxxx). Hosts call the control by these identifiers, so they are
// part of its contract; they agree with the slope diagram's in some members and differ in others.
#include "charts/curve/managecurve.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace curvana {

namespace m = charts::members;

const automation::Interface &ManageCurve::dispatchInterface()
{
    static const automation::Interface table = m::chartInterface(
        u"_ManageCurve"_s, m::oneKindLineFields(u"DrawingSpline"_s), {u"LeftTitleWidth"_s, true, 1610809411});
    return table;
}

const automation::Interface &ManageCurve::eventInterface()
{
    static const automation::Interface table = m::chartEvents(u"__ManageCurve"_s);
    return table;
}

} // namespace curvana
