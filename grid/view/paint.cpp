// The two page painters of the control: DrawRect, the normal repaint, and DrawRectPaste, the paste
// command's repaint, which draws no rulers. Both paint onto Back1's image and show it; a failure ends the
// painting where it is and is reported in the control's box, with what was drawn left on the surface.
#include "grid/model/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/pagepainter.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <new>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

struct Failure
{
    QString number; // empty when the failure carries no run-time error number
    QString description;
    QString source;
};

Failure failureOf(const std::exception &error)
{
    if (const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error))
        return {QString::number(runtime->number()), runtime->description(),
                runtime->source().isEmpty() ? u"Lattix"_s : runtime->source()};
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return {QString::number(vb::ErrorNumber::OutOfMemory), vb::runtimeErrorText(vb::ErrorNumber::OutOfMemory),
                u"Lattix"_s};
    return {QString(), QString::fromLocal8Bit(error.what()), u"Lattix"_s};
}

} // namespace

void QGrid2::DrawRect()
{
    try {
        PagePainter(*this, Back1->hDC(), *Back1->Font()).paint(false);
        Back1->Refresh();
    } catch (const std::exception &error) {
        const Failure failure = failureOf(error);
        Back1->Refresh();
        ui::messageBox(u"部件发生异常！\r\n"_s + failure.source + u"\r\n"_s + failure.number + failure.description,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:DrawRect"_s);
    }
}

void QGrid2::DrawRectPaste()
{
    try {
        PagePainter(*this, Back1->hDC(), *Back1->Font()).paint(true);
        Back1->Refresh();
    } catch (const std::exception &error) {
        const Failure failure = failureOf(error);
        Back1->Refresh();
        ui::messageBox(u"部件发生异常！\r\n\r\n"_s + failure.number + failure.description, ui::Icon::Information,
                       ui::Buttons::Ok, u"Errer Code:DrawRectPaste"_s);
    }
}

} // namespace lattix
