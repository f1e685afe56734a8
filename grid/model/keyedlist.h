#pragma once

#include "platform/vb/keyedcollection.h"

namespace lattix {

// The grid's collections key their items by whole numbers (cell keys, range IDs, row and column numbers,
// drawing-object IDs), compared exactly.
template <typename T>
using KeyedList = vb::KeyedCollection<T, vb::Long>;

} // namespace lattix
