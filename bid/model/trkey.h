#pragma once

#include "bid/model/collections.h"

#include <QString>

namespace bidmodel {

struct TrKey
{
    QString Key;
};

// A set of keys: the tree-node keys already written by a tree section writer, or the entries a library
// window's delete command gathers before it deletes them.
class TrKeys : public PositionCollection<TrKey>
{
public:
    // A key already present fails (457).
    Pointer Add(const QString &Key);
};

} // namespace bidmodel
