#pragma once

#include "platform/vb/error.h"

#include <memory>

namespace lattix {

// The object a reference holds; a reference to no object is run-time error 91, as using Nothing is. Public
// fields of the control hold such references and hosts may assign them.
template <typename T>
T &object(const std::shared_ptr<T> &reference)
{
    if (!reference)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    return *reference;
}

} // namespace lattix
