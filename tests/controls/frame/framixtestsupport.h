#pragma once

#include "controls/frame/xpbutton.h"
#include "platform/automation/eventsink.h"
#include "platform/gdi/types.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <memory>

// Shared by the frame and button tests: an event log that listens as a late-bound host does, a button
// whose pointer position the test sets, and the mouse, key and pixel helpers.
namespace framixtest {

// Every event of the interface that the control raises, as "Name" or "Name(arg, arg, ...)".
class EventLog
{
public:
    EventLog(QObject &control, const automation::Interface &events)
        : m_sink(std::make_unique<automation::EventSink>(
              control, events, [this](const automation::Member &event, const QVariantList &args) {
                  QStringList values;
                  for (const QVariant &arg : args)
                      values << arg.toString();
                  m_entries << (args.isEmpty() ? event.name
                                               : event.name + QLatin1Char('(') +
                                                     values.join(QLatin1Char(',')) + QLatin1Char(')'));
              }))
    {}
    QStringList take() { return std::exchange(m_entries, {}); }
    int connected() const { return m_sink->connectedEventCount(); }

private:
    QStringList m_entries;
    std::unique_ptr<automation::EventSink> m_sink;
};

// The hover tracking asks where the pointer is; the test says.
class TestButton : public framix::XPButton
{
public:
    using XPButton::XPButton;
    void pointAt(QPoint local) { m_pointer = mapToGlobal(local); }
    void pointAway() { m_pointer = mapToGlobal(QPoint(-50, -50)); }

protected:
    QPoint pointerPosition() const override { return m_pointer; }

private:
    QPoint m_pointer{-10000, -10000};
};

inline void sendMouse(QWidget &widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

inline void sendKey(QWidget &widget, QEvent::Type type, int key, const QString &text = {},
                    bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(&widget, &event);
}

inline gdi::Color pixel(const QImage &image, int x, int y)
{
    return gdi::fromQColor(image.pixelColor(x, y));
}

// What the widget shows, on a sentinel background where it shows nothing (outside its window region).
constexpr QRgb sentinel = 0xFFFF00FF;
inline QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(sentinel);
    widget.render(&image);
    return image;
}

} // namespace framixtest
