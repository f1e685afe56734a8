/*
 * Sends synthetic wheel turns and committed text straight to a widget and keeps a tally of what
 * gets there, so a test can tell a message that was passed on from one that was kept back.
 */
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

// A window that records the wheel turns and input-method texts that reach it.
class WindowProbe : public QWidget
{
public:
    int wheels = 0;
    QStringList commits;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
    void inputMethodEvent(QInputMethodEvent *event) override { commits << event->commitString(); }
};

inline void turnWheel(QWidget &window, int delta, Qt::MouseButtons buttons = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPointF screen = QPointF(30, 40))
{
    QWheelEvent wheel(QPointF(5, 5), screen, QPoint(), QPoint(0, delta), buttons, modifiers, Qt::NoScrollPhase,
                      false);
    // Delivery is synchronous, so the tallies are up to date as soon as this returns; the event
    // stays on the stack.
    QApplication::sendEvent(&window, &wheel);
}

inline void commitText(QWidget &window, const QString &text)
{
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(&window, &input);
}
