/*
 * Supplies the panel's dispatch and event tables under its own interface names, each built on the
 * first call and then kept for later ones.
 */
#include "charts/slope/backxl.h"

#include "platform/automation/interface.h"

using namespace Qt::StringLiterals;

namespace slopix {

const automation::Interface &BackXL::dispatchInterface()
{
    static const automation::Interface iface = dispatchInterfaceNamed(u"_BackXL"_s);
    return iface;
}

const automation::Interface &BackXL::eventInterface()
{
    static const automation::Interface iface = eventInterfaceNamed(u"__BackXL"_s);
    return iface;
}

} // namespace slopix
