// The control's dispatch interface _HengDao in slot order: 16 public fields (0x4003xxxx), then the
// properties (0x6803xxxx) and methods (0x6003xxxx). Hosts call the control by these identifiers, so they are
// part of its contract. Against the management curve's, MoveHor and MoveVer stand after LoadData, which
// shifts the identifiers of the methods between.
#include "charts/barchart/hengdao.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace barrago {

namespace m = charts::members;

const automation::Interface &HengDao::dispatchInterface()
{
    static const automation::Interface table = m::chartInterface(
        u"_HengDao"_s, m::oneKindLineFields(u"DrawingLine"_s), {u"LeftTitleWidth"_s, false, 1610809410});
    return table;
}

const automation::Interface &HengDao::eventInterface()
{
    static const automation::Interface table = m::chartEvents(u"__HengDao"_s);
    return table;
}

} // namespace barrago
