/*
 * Checks how Qt events become message numbers, how committed text is kept for reading, and how
 * widgets get their handles. toMessage returns false for an event with no counterpart and
 * otherwise fills in the message. The text is held by a scope object and can be read only by its
 * window's handle.
 */
#include "controls/hook/windowmessage.h"
#include "platform/ui/windowhandle.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WindowMessage, WheelTurnsCarryDeltaKeysAndScreenPoint)
{
    struct Case
    {
        QPoint angle;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPointF screen;
        quint32 wParam;
        quint32 lParam;
    };
    // 0x16 is right button 2 + Shift 4 + middle button 16. A delta of 40000 stops at 32767, the
    // largest signed 16-bit value, and so does not turn negative. Screen x of -5 becomes 65536 - 5
    // = 0xFFFB and must not spill into the word that holds y.
    const Case cases[] = {
        {{0, 120}, Qt::NoButton, Qt::NoModifier, {10, 20}, 120u << 16, (20u << 16) | 10},
        {{0, -120}, Qt::NoButton, Qt::NoModifier, {0, 0}, 0xFF880000u, 0},
        {{0, 360}, Qt::RightButton | Qt::MiddleButton, Qt::ShiftModifier, {1, 2}, (360u << 16) | 0x16, (2u << 16) | 1},
        {{0, 40000}, Qt::NoButton, Qt::NoModifier, {-5, 3}, 32767u << 16, (3u << 16) | 0xFFFB},
    };
    for (const Case &c : cases) {
        QWheelEvent wheel({1, 1}, c.screen, {}, c.angle, c.buttons, c.modifiers, Qt::NoScrollPhase, false);
        snarel::Message message;
        ASSERT_TRUE(snarel::toMessage(wheel, message));
        EXPECT_EQ(message.uMsg, 522);
        EXPECT_EQ(quint32(message.wParam), c.wParam);
        EXPECT_EQ(quint32(message.lParam), c.lParam);
    }
}

TEST(WindowMessage, OnlyVerticalTurnsAndCommittedTextAreMessages)
{
    snarel::Message message;
    // The turn has 120 in x and 0 in y, so there is no vertical delta to carry.
    QWheelEvent sideways({1, 1}, {1, 1}, {}, {120, 0}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_FALSE(snarel::toMessage(sideways, message));
    QInputMethodEvent composing(u"gao"_s, {});
    EXPECT_FALSE(snarel::toMessage(composing, message));
    QMouseEvent press(QEvent::MouseButtonPress, {1, 1}, {1, 1}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(snarel::toMessage(press, message));

    QInputMethodEvent committed;
    committed.setCommitString(u"高"_s);
    ASSERT_TRUE(snarel::toMessage(committed, message));
    EXPECT_EQ(message.uMsg, 271);
    EXPECT_EQ(message.lParam, snarel::ResultString);
}

TEST(WindowMessage, ResultTextBelongsToItsWindowAndScopesNest)
{
    EXPECT_EQ(snarel::imeResultString(0), QString());
    {
        snarel::ImeResultScope outer(5, u"外"_s);
        {
            // Only the innermost text can be read: window 5 gets nothing until this scope ends and
            // puts the outer text back.
            snarel::ImeResultScope inner(9, u"内"_s);
            EXPECT_EQ(snarel::imeResultString(9), u"内"_s);
            EXPECT_EQ(snarel::imeResultString(5), QString());
        }
        EXPECT_EQ(snarel::imeResultString(5), u"外"_s);
    }
    EXPECT_EQ(snarel::imeResultString(5), QString());
}

TEST(WindowHandle, AWidgetKeepsItsHandleAndLosesItWithItsLife)
{
    EXPECT_EQ(ui::windowHandle(nullptr), 0);
    auto first = std::make_unique<QWidget>();
    QWidget second;
    const qint32 h = ui::windowHandle(first.get());
    EXPECT_NE(h, 0);
    EXPECT_EQ(ui::windowHandle(first.get()), h);
    EXPECT_NE(ui::windowHandle(&second), h);
    EXPECT_EQ(ui::windowFromHandle(h), first.get());
    // A handle that outlives its widget must look up as null, not as a dangling pointer.
    first.reset();
    EXPECT_EQ(ui::windowFromHandle(h), nullptr);
    EXPECT_EQ(ui::windowFromHandle(12345), nullptr);
}

} // namespace
