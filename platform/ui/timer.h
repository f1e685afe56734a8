#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

// A timer as the forms' timer controls use it: an interval in milliseconds (0 stops it) and an enabled
// switch; it raises elapsed() every interval while enabled. Tests call fire() instead of waiting.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isRunning() const { return m_timer.isActive(); }

    void fire() { Q_EMIT elapsed(); }

Q_SIGNALS:
    void elapsed();

private:
    void update();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace ui
