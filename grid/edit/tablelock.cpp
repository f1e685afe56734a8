// The table lock: while it is set the control takes no mouse or keyboard input and its lock picture lies
// over the centre of the page; the input handlers test it as well.
#include "grid/view/qgrid2.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::setTableLocked(bool value)
{
    m_tableLocked = value;
    setEnabled(!value);
    imgLock->setVisible(value);
    if (value) imgLock->raise();
    Q_EMIT propertyChanged(u"TableLocked"_s);
}

} // namespace lattix
