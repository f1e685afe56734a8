/*
 * Supplies the paper panel's two interface descriptions, each looked up by name on the first call
 * and kept for later ones.
 */
#include "charts/barchart/backzt.h"

#include "platform/automation/interface.h"

using namespace Qt::StringLiterals;

namespace barrago {

const automation::Interface &BackZT::dispatchInterface()
{
    static const automation::Interface iface = dispatchInterfaceNamed(u"_BackZT"_s);
    return iface;
}

const automation::Interface &BackZT::eventInterface()
{
    static const automation::Interface iface = eventInterfaceNamed(u"__BackZT"_s);
    return iface;
}

} // namespace barrago
