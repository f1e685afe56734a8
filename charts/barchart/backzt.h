#pragma once

#include "controls/background/commonback.h"

namespace barrago {

// The bar chart's paper panel: the shared paper panel built into the library as a class of its own,
// with the same members, events and behaviour under its own interface names.
class BackZT : public tapestra::CommonBack
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _BackZT
    static const automation::Interface &eventInterface();    // __BackZT

    explicit BackZT(QWidget *parent = nullptr) : CommonBack(parent) {}
};

} // namespace barrago
