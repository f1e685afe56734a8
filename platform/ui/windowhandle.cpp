/*
 * Two hashes in one lazily built registry map widgets to handles and back. The first request for a
 * widget fills both, and its destroyed signal clears both, so a handle stops resolving once its
 * widget is gone.
 */
#include "platform/ui/windowhandle.h"

#include <QHash>
#include <QWidget>

namespace ui {

namespace {

struct Registry
{
    QHash<const QObject *, qint32> handles;
    QHash<qint32, QWidget *> widgets;
    qint32 next = 0x00010010;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

qint32 windowHandle(QWidget *widget)
{
    if (!widget)
        return 0;
    Registry &reg = registry();
    if (const auto found = reg.handles.constFind(widget); found != reg.handles.constEnd())
        return *found;
    const qint32 handle = reg.next;
    reg.next += 4;
    reg.handles.insert(widget, handle);
    reg.widgets.insert(handle, widget);
    // By this signal only the QObject part remains, hence the QObject key and the captured handle.
    QObject::connect(widget, &QObject::destroyed, [handle](QObject *object) {
        Registry &r = registry();
        r.handles.remove(object);
        r.widgets.remove(handle);
    });
    return handle;
}

QWidget *windowFromHandle(qint32 handle)
{
    return registry().widgets.value(handle, nullptr);
}

} // namespace ui
