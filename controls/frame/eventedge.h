#pragma once

#include <QtGlobal>

#include <exception>

namespace framix {

// Runs an event handler's body so that no exception reaches Qt's event loop. The controls trap no errors
// of their own; what can fail here is a host's handler of an event the control raised, which is logged.
template <typename Body> void atEventEdge(Body &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        qWarning("A handler of a control event failed: %s", error.what());
    }
}

} // namespace framix
