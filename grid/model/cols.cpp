/*
 * Adds a column under its number; Left stays 0 until the layout pass.
 */
#include "grid/model/cols.h"

namespace lattix {

std::shared_ptr<lattix::Col> Cols::Add(vb::Long Col, vb::Single Width)
{
    auto col = std::make_shared<lattix::Col>();
    col->Col = Col;
    col->Width = Width;
    m_cols.add(Col, col);
    return col;
}

} // namespace lattix
