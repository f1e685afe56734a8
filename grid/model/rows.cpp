/*
 * Creates a row, stores it under its own number and returns it; Top stays 0 until layout.
 */
#include "grid/model/rows.h"

namespace lattix {

std::shared_ptr<lattix::Row> Rows::Add(vb::Long Row, vb::Single Height)
{
    auto row = std::make_shared<lattix::Row>();
    row->Row = Row;
    row->Height = Height;
    m_rows.add(Row, row);
    return row;
}

} // namespace lattix
