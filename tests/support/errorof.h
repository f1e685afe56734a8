#pragma once

#include "platform/vb/error.h"

#include <functional>

namespace testsupport {

// The number of the run-time error an action raises; 0 when it raises none.
inline int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

} // namespace testsupport
