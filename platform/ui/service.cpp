#include "platform/ui/service.h"

#include "platform/ui/eventedge.h"

#include "platform/ui/qtservice.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {
Service *installed = nullptr;
}

Service &service()
{
    if (installed)
        return *installed;
    static QtService qtService;
    return qtService;
}

void setService(Service *service) { installed = service; }

Answer messageBox(const QString &text, Icon icon, Buttons buttons, const QString &title, int defaultButton)
{
    return service().showMessage({text, icon, buttons, title, defaultButton});
}

void showControlError(const QString &label, const QString &description)
{
    messageBox(u"部件发生异常！\r\n"_s + description, Icon::Information, Buttons::Ok, u"Errer Code:"_s + label);
}

void showControlError(const QString &label, const std::exception &error)
{
    if (const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error))
        showControlError(label, runtime->description());
    else
        showControlError(label, QString::fromLocal8Bit(error.what()));
}

void reportEventFailure(const QString &label, const std::exception *error) noexcept
{
    try {
        if (error)
            showControlError(label, *error);
        else
            showControlError(label, vb::runtimeErrorText(-1));
    } catch (...) {
        qWarning("The failure box of %s could not be shown", qUtf8Printable(label));
    }
}

} // namespace ui
