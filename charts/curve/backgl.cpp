/*
 * Publishes the paper panel's member and event tables under this library's interface names, each
 * built once on first use and then returned by reference.
 */
#include "charts/curve/backgl.h"

#include "platform/automation/interface.h"

using namespace Qt::StringLiterals;

namespace curvana {

const automation::Interface &BackGL::dispatchInterface()
{
    static const automation::Interface iface = dispatchInterfaceNamed(u"_BackGL"_s);
    return iface;
}

const automation::Interface &BackGL::eventInterface()
{
    static const automation::Interface iface = eventInterfaceNamed(u"__BackGL"_s);
    return iface;
}

} // namespace curvana
