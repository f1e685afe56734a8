// A Qt generic plugin that a start-up benchmark loads into a program it starts (QT_QPA_GENERIC_PLUGINS), so the
// program itself carries no hook: it writes to the standard error, as "startwatch <moment> <wall ms> <cpu ms>"
// lines, when the first window was shown and painted and when a main window first showed a document window,
// painted, and then ends the process at once (nothing is written, no ini file, no library). The wall time runs
// from QUENDA_START_T0_NS, the monotonic clock's reading the benchmark took before it started the process.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

double milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void report(const char *moment)
{
    static const double start = qEnvironmentVariable("QUENDA_START_T0_NS").toDouble() / 1e6;
    char line[160];
    const int length = std::snprintf(line, sizeof line, "startwatch %s %.3f %.3f\n", moment,
                                     milliseconds(CLOCK_MONOTONIC) - start, milliseconds(CLOCK_PROCESS_CPUTIME_ID));
    if (length > 0)
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line, size_t(length));
}

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

bool showsDocument(const QWidget *widget)
{
    const auto *main = qobject_cast<const QMainWindow *>(widget);
    if (!main || !main->isVisible())
        return false;
    const auto *area = main->findChild<QMdiArea *>();
    if (!area)
        return false;
    for (const QMdiSubWindow *sub : area->subWindowList()) {
        if (sub->isVisible())
            return true;
    }
    return false;
}

class StartWatch : public QObject
{
public:
    StartWatch()
    {
        report("qt");
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // A window is painted as its expose or update request is handled: the event is handled here, then
    // the moment is taken.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (m_inside || !object->isWindowType() ||
            (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return false;
        auto *window = static_cast<QWindow *>(object);
        m_inside = true;
        QCoreApplication::sendEvent(window, event);
        m_inside = false;
        if (!window->isExposed())
            return true;
        if (!m_firstShown) {
            m_firstShown = true;
            report("first-window");
        }
        if (showsDocument(widgetOf(window))) {
            report("document");
            std::_Exit(0);
        }
        return true;
    }

private:
    bool m_inside = false;
    bool m_firstShown = false;
};

class StartWatchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startwatch.json")

public:
    QObject *create(const QString &, const QString &) override { return new StartWatch; }
};

} // namespace

#include "startwatch.moc"
