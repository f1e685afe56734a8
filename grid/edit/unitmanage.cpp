// The organisation names the unit pick list offers, edited by the user in frmUnit.
#include "grid/view/qgrid2.h"

#include "grid/edit/frmunit.h"
#include "grid/model/objectref.h"

#include <QListWidget>

namespace lattix {

// The dialog changes the names at once; only when it changed any is the pick list rebuilt in their order.
void QGrid2::UnitManage()
{
    frmUnit form(this);
    form.cUnits = cUnits;
    form.exec();
    if (!form.OK) return;
    lstUnit->clear();
    for (const auto &unit : object(cUnits))
        lstUnit->addItem(unit->UnitName);
    Q_EMIT Changed();
}

} // namespace lattix
