#pragma once

#include "controls/background/commonback.h"

namespace curvana {

// The management curve's paper panel: the shared paper panel built into the library as a class of its own,
// with the same members, events and behaviour under its own interface names.
class BackGL : public tapestra::CommonBack
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _BackGL
    static const automation::Interface &eventInterface();    // __BackGL

    explicit BackGL(QWidget *parent = nullptr) : CommonBack(parent) {}
};

} // namespace curvana
