#pragma once

#include "controls/background/commonback.h"

namespace slopix {

// The slope diagram's paper panel: the shared paper panel built into the library as a class of its own, with
// the same members, events and behaviour under its own interface names.
class BackXL : public tapestra::CommonBack
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _BackXL
    static const automation::Interface &eventInterface();    // __BackXL

    explicit BackXL(QWidget *parent = nullptr) : CommonBack(parent) {}
};

} // namespace slopix
