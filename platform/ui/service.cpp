/*
 * Routes message boxes to the service in force and builds the texts of the error boxes. The error
 * functions end in messageBox(), so an installed test service receives their boxes too. The
 * installed pointer and the program name are shared by the whole program.
 */
#include "platform/ui/service.h"

#include "platform/ui/eventedge.h"

#include "platform/ui/qtservice.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {
Service *installed = nullptr;

QString &programNameSetting()
{
    static QString name = u"Quenda"_s;
    return name;
}
} // namespace

const QString &programName()
{
    return programNameSetting();
}

void setProgramName(const QString &name)
{
    programNameSetting() = name;
}

Service &service()
{
    if (installed)
        return *installed;
    // Built on the first call that finds nothing installed, and kept until the program ends.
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
    // The what() of any other exception is read as text in the local 8-bit encoding.
    if (const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error))
        showControlError(label, runtime->description());
    else
        showControlError(label, QString::fromLocal8Bit(error.what()));
}

void showCommandError(const QString &label, const std::exception &error, const QString &formName)
{
    const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error);
    // An exception that is not a RuntimeError shows as number 0. A RuntimeError without a source,
    // with form Main and label Open, gives the title "错误：Main|Quenda|( Open )" under the default
    // program name.
    const int number = runtime ? runtime->number() : 0;
    const QString description = runtime ? runtime->description() : QString::fromLocal8Bit(error.what());
    const QString source = runtime && !runtime->source().isEmpty() ? runtime->source() : programName();
    const QString form = formName.isEmpty() ? QString() : formName + u"|"_s;
    messageBox(QString::number(number) + u" : "_s + description, Icon::Information, Buttons::Ok,
               u"错误："_s + form + source + u"|( "_s + label + u" )"_s);
}

void reportEventFailure(const QString &label, const std::exception *error) noexcept
{
    // Showing the box may itself throw, and an exception leaving a noexcept function ends the
    // program, so the last resort is a logged warning.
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
