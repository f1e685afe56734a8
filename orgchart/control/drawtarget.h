#pragma once

#include "platform/vb/error.h"

#include <memory>

class QObject;

namespace gdi {
class DrawingContext;
}

namespace scrivo {

// The drawing context of a target a host hands in: the paper, a picture box or the printer. Nothing is
// run-time error 91, anything else 438.
gdi::DrawingContext &contextOf(QObject *object);

// The object a host handed in; nothing is run-time error 91.
template <typename T> T &presentObject(const std::shared_ptr<T> &object)
{
    if (!object)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    return *object;
}

} // namespace scrivo
