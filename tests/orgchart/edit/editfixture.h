/*
 * Sends synthetic mouse events straight to the chart's paper or to a selection handle, so that a
 * test can play a whole gesture in a few calls. Events are delivered synchronously, and their
 * effects can be checked as soon as a helper returns. The chart's signals are appended to one list
 * in the order they are raised, which lets tests compare sequences as well as counts. Objects are
 * added directly to the collection, without a gesture, a selection or a log entry.
 */
#pragma once

#include "controls/background/commonback.h"
#include "orgchart/control/orvantextbox.h"
#include "orgchart/edit/selectionhandle.h"
#include "platform/ui/scriptedservice.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

// A placed control with scripted mouse sessions on its paper and handles, and a log of its events.
namespace editfixture {

// The position is local to the target. Qt expects button to be the one that caused the event and
// held to be the state after it: a press names its button in both, a move has no causing button,
// and a release no longer counts its button as held.
inline void sendMouse(QWidget &target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, at, target.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&target, &event);
}

// The scripted service comes before the chart, so it is there first and is destroyed last.
struct EditChart
{
    ui::ScriptedService ui;
    scrivo::OrvanTextBox chart;
    QStringList events;

    explicit EditChart(float zoom = 1)
    {
        chart.resize(1000, 1300);
        chart.UserControl_InitProperties();
        chart.setZoomFactor(zoom);
        // The connections follow the setup, so the log starts out empty.
        QObject::connect(&chart, &scrivo::OrvanTextBox::Change, [this] { events << QStringLiteral("Change"); });
        QObject::connect(&chart, &scrivo::OrvanTextBox::DrawingDone, [this] { events << QStringLiteral("DrawingDone"); });
        QObject::connect(&chart, &scrivo::OrvanTextBox::ObjMouseUp, [this] { events << QStringLiteral("ObjMouseUp"); });
        QObject::connect(&chart, &scrivo::OrvanTextBox::TextEditted, [this] { events << QStringLiteral("TextEditted"); });
        QObject::connect(&chart, &scrivo::OrvanTextBox::TextNonEditted,
                         [this] { events << QStringLiteral("TextNonEditted"); });
        // MouseUp hands over its arguments by reference. The log keeps the button and the point,
        // as in "MouseUp 2 350 351", and leaves out the second argument.
        QObject::connect(&chart, &scrivo::OrvanTextBox::MouseUp, [this](qint16 &b, qint16 &, float &x, float &y) {
            events << QStringLiteral("MouseUp %1 %2 %3").arg(b).arg(double(x)).arg(double(y));
        });
    }

    QWidget &paper() { return chart.paper(); }

    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        sendMouse(paper(), QEvent::MouseButtonPress, at, button, button, modifiers);
    }
    // Reports the left button as held, so it belongs after a left press; hover is the move with no
    // button down.
    void drag(QPointF at, Qt::KeyboardModifiers modifiers = {})
    {
        sendMouse(paper(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void hover(QPointF at) { sendMouse(paper(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void release(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        sendMouse(paper(), QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
    }
    // A left drag from one point to another through one move.
    void stroke(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        press(from, Qt::LeftButton, modifiers);
        drag(to, modifiers);
        release(to, Qt::LeftButton, modifiers);
    }
    // Drags a handle by (dx, dy) pixels, grabbed at its middle.
    void dragHandle(scrivo::SelectionHandle &handle, QPointF by, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton)
    {
        // Positions are local to the handle, and the handle follows the pointer. After the move
        // the pointer is therefore over the grip again, which is why the release is sent there and
        // not at grip + by.
        const QPointF grip(3, 3);
        sendMouse(handle, QEvent::MouseButtonPress, grip, button, button, modifiers);
        sendMouse(handle, QEvent::MouseMove, grip + by, Qt::NoButton, button, modifiers);
        sendMouse(handle, QEvent::MouseButtonRelease, grip, button, Qt::NoButton, modifiers);
    }

    std::shared_ptr<scrivo::TextCap> box(vb::Long id) const { return scrivo::asTextCap(chart.MixedObjs->Item(id)); }
    std::shared_ptr<scrivo::LineObj> line(vb::Long id) const { return scrivo::asLineObj(chart.MixedObjs->Item(id)); }
    // Position and size are in pixels at zoom 1, whatever the zoom of the chart. Style 1 makes the
    // box a diamond.
    std::shared_ptr<scrivo::TextCap> addBox(vb::Long id, float x, float y, float w, float h, vb::Integer style = 0)
    {
        auto b = scrivo::asTextCap(chart.MixedObjs->Add(id, scrivo::ObjectClass::TextBox));
        b->X = x;
        b->Y = y;
        b->Width = w;
        b->Height = h;
        b->Style = style;
        b->FontName = QStringLiteral("宋体");
        b->FontSize = 12;
        b->BorderWidth = 0.2f;
        b->AlignMent = scrivo::AlignCenter;
        return b;
    }
    std::shared_ptr<scrivo::LineObj> addLine(vb::Long id, float x1, float y1, float x2, float y2)
    {
        auto l = scrivo::asLineObj(chart.MixedObjs->Add(id, scrivo::ObjectClass::Connector));
        l->X1 = x1;
        l->Y1 = y1;
        l->X2 = x2;
        l->Y2 = y2;
        l->LineWidth = 0.3f;
        l->ArrowSize = 2.5f;
        return l;
    }
    bool anyHandleShown() const
    {
        // Uses isHidden because isVisible would also require the parent windows to be shown, which
        // this fixture does not do.
        for (int i = 0; i < 8; ++i)
            if (!chart.textHandle(i).isHidden())
                return true;
        return !chart.lineHandle(0).isHidden() || !chart.lineHandle(1).isHidden();
    }
};

} // namespace editfixture
