// PrintData: the page drawn onto a preview picture box or a printer.
#include "grid/view/pageprint.h"
#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/qgrid2.h"
#include "platform/print/printtarget.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace lattix {

// A refused target and a failure while drawing are shown in their boxes and also raised to the caller, so that a
// host printing a job can abandon it instead of finishing a half-drawn page.
void QGrid2::PrintData(QObject *Obj, float &Factor)
{
    const vb::Single factor = Factor;
    // A pending edit goes to the page first, so the printout shows what the user typed (while a pick list is
    // open the list's own choice commits, as everywhere else).
    if (!Text1->isHidden()) {
        bool cancel = false;
        Text1_Validate(cancel);
    }
    Text1->hide();
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden())
            list->hide();
    }
    FocusRect1->hide();

    std::optional<print::Target> target;
    try {
        target = print::printTarget(Obj);
        if (target) {
            printPage(page(), *target, factor);
            if (m_showPhoto)
                PaintPhoto(*target->dc, factor);
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"PrintData"_s, error);
        throw;
    }
    if (!target)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch, u"无效的输出对象，有效的输出对象为图片框或打印机！"_s,
                               u"PrintData"_s);
}

} // namespace lattix
