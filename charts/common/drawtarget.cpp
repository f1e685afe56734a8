/*
 * Finds the drawing context of a target whose type is known only at run time, and sets its font
 * through Qt's meta-object calls. The context is looked up once, in the constructor; the object
 * then keeps a reference to the target and a pointer to its context, so both must outlive it. Two
 * free functions serve the mouse handlers: one recognises a lack of memory, the other shows an
 * exception in a message box.
 */
#include "charts/common/drawtarget.h"

#include "controls/background/commonback.h"
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QMetaObject>

#include <new>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// The error number HRESULT E_OUTOFMEMORY of a component that ran out of memory.
constexpr int componentOutOfMemory = int(0x8007000EU);

} // namespace

// Tries the known kinds in turn and takes the first that fits. DrawingSurface is no QObject, hence
// the dynamic_cast. If none fits it throws, so a finished object has a context.
DrawTarget::DrawTarget(QObject &target) : m_target(target)
{
    if (auto *surface = dynamic_cast<DrawingSurface *>(&target)) {
        m_hdc = &surface->surfaceContext();
        return;
    }
    if (auto *panel = qobject_cast<tapestra::CommonBack *>(&target)) {
        m_hdc = &panel->hdc();
        return;
    }
    if (auto *box = qobject_cast<print::PictureBox *>(&target)) {
        m_hdc = &box->hdc();
        return;
    }
    if (auto *printer = qobject_cast<print::Printer *>(&target)) {
        m_hdc = &printer->hdc();
        return;
    }
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"hdc"_s);
}

// The argument travels as a type name and an address, so T must be the type the setter declares.
// The direct connection runs the setter before this returns, while value still exists.
template <typename T> void DrawTarget::put(const char *member, const T &value)
{
    if (!QMetaObject::invokeMethod(&m_target, member, Qt::DirectConnection, QGenericArgument(QMetaType::fromType<T>().name(), &value)))
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QString::fromLatin1(member));
}

void DrawTarget::applyFont(const gdi::StdFont &font, vb::Single zoom)
{
    put("setFontName", font.Name());
    // A font of size 9 at zoom 1.5 is set as 13.5.
    put("setFontSize", float(font.Size()) * zoom);
    put("setFontBold", font.Bold());
    put("setFontItalic", font.Italic());
    put("setFontStrikethru", font.Strikethrough());
    put("setFontUnderline", font.Underline());
}

void DrawTarget::setUnderline(bool on)
{
    put("setFontUnderline", on);
}

bool isOutOfMemory(const std::exception &error)
{
    if (dynamic_cast<const std::bad_alloc *>(&error)) return true;
    const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error);
    return runtime
        && (runtime->number() == vb::ErrorNumber::OutOfMemory || runtime->number() == componentOutOfMemory);
}

void showTrappedError(const QString &label, const std::exception &error)
{
    int number = 0;
    QString description;
    QString source;
    if (const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error)) {
        number = runtime->number();
        description = runtime->description();
        // A RuntimeError has been dealt with above by its own number, so this branch is left for
        // std::bad_alloc, which carries none.
        source = runtime->source();
    } else if (isOutOfMemory(error)) {
        number = vb::ErrorNumber::OutOfMemory;
        description = vb::runtimeErrorText(number);
    } else {
        // Any other exception is shown with number 0 and an empty source.
        description = QString::fromLocal8Bit(error.what());
    }
    ui::messageBox(u"部件发生异常！\r\n\r\n错误代码： "_s + QString::number(number) + u"\r\n\r\n错误描述： "_s
                       + description + u"\r\n\r\n源 ： "_s + source,
                   ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:"_s + label);
}

} // namespace charts
