// The button under the mouse and the keyboard: hover tracking, presses, clicks, keys, access keys, focus.
#include "controls/frame/olecolor.h"
#include "framixtestsupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using framix::XPButton;
using framixtest::pixel;
using framixtest::rendered;
using framixtest::sendKey;
using framixtest::sendMouse;
using framixtest::TestButton;
using gdi::rgb;

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

// The names stand for looks that can be told apart by a sampled pixel colour, not for internal
// states. A test compares against one of these and so sees what was painted, whatever the button's
// own flags say.
enum class Face { Normal, Pressed, Hover, Focus, Disabled };

// Which face a 75 x 23 button shows, told apart by the colour of row 1 and row 3.
Face faceOf(const QImage &image)
{
    // Row 1 at x = 10 settles four of the faces by an exact colour match. Row 3 is checked only
    // when none of them matched.
    const gdi::Color row1 = pixel(image, 10, 1);
    if (row1 == rgb(255, 240, 207)) return Face::Hover;
    if (row1 == rgb(206, 231, 251)) return Face::Focus;
    if (row1 == rgb(209, 204, 192)) return Face::Pressed;
    if (row1 == rgb(245, 244, 234)) return Face::Disabled;
    // EXPECT does not return, so an unknown picture records a failure and is still reported as
    // Normal. A test that expects Normal therefore fails here if row 3 has the wrong colour.
    EXPECT_EQ(pixel(image, 10, 3), rgb(255, 255, 253));
    return Face::Normal;
}

// Each test gets a fresh host window holding an edit, three buttons and a second edit. The helpers
// send synthetic events to the first button, and the log records what that button raises.
class ButtonInput : public ::testing::Test
{
protected:
    ButtonInput()
    {
        host.setGeometry(100, 100, 400, 100);
        // Qt's tab order follows the order in which the children are created, so it runs before,
        // b1, b2, b3, after. The arrow key test relies on this, and moving either edit's creation
        // would change its expected targets.
        before = new QLineEdit(&host);
        before->setGeometry(5, 5, 60, 20);
        for (int i = 0; i < 3; ++i) {
            auto *b = new TestButton(&host);
            b->setObjectName(u"b"_s + QString::number(i + 1));
            // The buttons stand 90 pixels apart at x = 80, 170 and 260. At 75 pixels wide they
            // leave 15 pixels between them. The size must stay 75 x 23, because faceOf reads fixed
            // rows.
            b->setGeometry(80 + i * 90, 20, 75, 23);
            b->UserControl_InitProperties();
            // Only the first button has an access key, "o" from "&Open". The others become
            // "Button2" and "Button3" with no mark.
            b->setCaption(i == 0 ? u"&Open"_s : u"Button"_s + QString::number(i + 1));
            buttons << b;
        }
        after = new QLineEdit(&host);
        after->setGeometry(5, 60, 60, 20);
        host.show();
        QApplication::setActiveWindow(&host);
        // The log is attached last, so anything raised while the fixture is built stays out of the
        // first events() call.
        log = std::make_unique<framixtest::EventLog>(button(), XPButton::eventInterface());
    }

    TestButton &button() { return *buttons[0]; }
    // Taking the log also empties it. Tests use a bare events() call to drop what the setup steps
    // raised, so that the next check sees new events alone.
    QStringList events() { return log->take(); }
    Face face() { return faceOf(rendered(button())); }

    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        sendMouse(button(), QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void press(QPoint at, Qt::MouseButton which = Qt::LeftButton)
    {
        // Qt reports the pressed button as part of the held buttons during a press, but no longer
        // during its release. That is why press passes the button twice and release passes
        // NoButton.
        sendMouse(button(), QEvent::MouseButtonPress, at, which, which);
    }
    void release(QPoint at, Qt::MouseButton which = Qt::LeftButton)
    {
        sendMouse(button(), QEvent::MouseButtonRelease, at, which, Qt::NoButton);
    }
    // The pointer over the button at a point, with a move there.
    void hoverAt(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        // The button's idea of where the pointer is and the position in the event are separate
        // inputs. The pointer is set first so that the move is handled with the pointer already in
        // place.
        button().pointAt(at);
        move(at, held);
    }
    // Fires the hover timer by hand, so tests need not wait and can choose the moment at which a
    // departed pointer is noticed.
    void tick() { button().hoverTimer().fire(); }

    // Declared first and so destroyed last. It owns the edits and buttons as their parent, which
    // is why the members below are plain pointers. The log goes before the button it was built on.
    QWidget host;
    QLineEdit *before = nullptr;
    QLineEdit *after = nullptr;
    QList<TestButton *> buttons;
    std::unique_ptr<framixtest::EventLog> log;
};

TEST_F(ButtonInput, TheHostHearsEveryEventByName)
{
    EXPECT_EQ(log->connected(), 9);
}

// In MouseMove(0,0,10,10) the first number is the held buttons and the last two are the position.
// The first move in raises MouseOver ahead of MouseMove, and the second raises MouseMove alone.
TEST_F(ButtonInput, HoverInSettleAndOut)
{
    hoverAt({10, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseOver"_s, u"MouseMove(0,0,10,10)"_s}));
    EXPECT_EQ(face(), Face::Hover);
    EXPECT_TRUE(button().hoverTimer().isEnabled());

    hoverAt({11, 10});
    EXPECT_EQ(events(), QStringList{u"MouseMove(0,0,11,10)"_s});
    // Settled: further moves raise and repaint nothing.
    hoverAt({12, 11});
    hoverAt({40, 12});
    EXPECT_TRUE(events().isEmpty());

    tick(); // still over the button
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(face(), Face::Hover);

    // No event is sent here. The pointer is merely elsewhere, and it takes the next tick to raise
    // MouseOut, restore the normal face and stop the timer.
    button().pointAway();
    tick();
    EXPECT_EQ(events(), QStringList{u"MouseOut"_s});
    EXPECT_EQ(face(), Face::Normal);
    EXPECT_FALSE(button().hoverTimer().isEnabled());
    EXPECT_FALSE(button().hoverOn());

    // In again: the hover look and MouseOver come back.
    hoverAt({20, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseOver"_s, u"MouseMove(0,0,20,10)"_s}));
}

// Point (0,0) lies within the widget's 75 x 23 rectangle but outside its rounded shape. Even
// MouseMove is withheld there, so the hit test must go by the shape and not by the rectangle.
TEST_F(ButtonInput, CutAwayCornerCountsAsOutside)
{
    button().pointAt({0, 0});
    move({0, 0});
    EXPECT_TRUE(events().isEmpty());
    EXPECT_FALSE(button().hoverOn());
}

TEST_F(ButtonInput, LeftClickRaisesDownUpAndClick)
{
    hoverAt({30, 10});
    events();
    press({30, 10});
    EXPECT_EQ(events(), QStringList{u"MouseDown(1,0,30,10)"_s});
    EXPECT_EQ(face(), Face::Pressed);
    release({30, 10});
    // MouseUp comes before Click. A host that reacts to both depends on this order.
    EXPECT_EQ(events(), (QStringList{u"MouseUp(1,0,30,10)"_s, u"Click"_s}));
    EXPECT_NE(face(), Face::Pressed);
}

TEST_F(ButtonInput, DraggedOutShowsUnpressedAndReleaseOutsideMakesNoClick)
{
    hoverAt({30, 10});
    press({30, 10});
    hoverAt({31, 10}, Qt::LeftButton); // held: the pressed look, no hover ring
    EXPECT_EQ(face(), Face::Pressed);
    events();

    button().pointAway();
    // With the left button held, Qt keeps sending moves to the pressed widget, so positions
    // outside it arrive, here x = -20. The event is still passed on to the host while the face
    // goes back to normal.
    move({-20, 10}, Qt::LeftButton);
    EXPECT_EQ(events(), QStringList{u"MouseMove(1,0,-20,10)"_s});
    EXPECT_EQ(face(), Face::Normal);

    release({-20, 10});
    EXPECT_EQ(events(), QStringList{u"MouseUp(1,0,-20,10)"_s});
}

TEST_F(ButtonInput, DraggedBackInAfterTheTimerNoticedShowsPressedAgain)
{
    hoverAt({30, 10});
    press({30, 10});
    hoverAt({31, 10}, Qt::LeftButton);
    button().pointAway();
    move({-20, 10}, Qt::LeftButton);
    // The tick raises MouseOut although the left button is still down. Without this step the test
    // would cover a drag out and back that the timer had missed.
    tick();
    EXPECT_EQ(events().last(), u"MouseOut"_s);

    hoverAt({30, 10}, Qt::LeftButton);
    EXPECT_EQ(events(), QStringList{u"MouseMove(1,0,30,10)"_s}); // no MouseOver
    EXPECT_EQ(face(), Face::Pressed);
    EXPECT_FALSE(button().hoverTimer().isEnabled());

    release({30, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseUp(1,0,30,10)"_s, u"Click"_s}));
    // No timer will clear the latch; the release did, so the hover look works again.
    hoverAt({32, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseOver"_s, u"MouseMove(0,0,32,10)"_s}));
    EXPECT_EQ(face(), Face::Hover);
}

// Held buttons add up: right is 2, left and right together are 3. Such moves reach the host but
// start no hover and leave the latch at 0, so a later plain move can still begin one.
TEST_F(ButtonInput, MovesWithOtherButtonsHeldOnlyPassOn)
{
    hoverAt({30, 10}, Qt::RightButton);
    hoverAt({31, 10}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(events(), (QStringList{u"MouseMove(2,0,30,10)"_s, u"MouseMove(3,0,31,10)"_s}));
    EXPECT_FALSE(button().hoverOn());
    EXPECT_EQ(button().moveLatch(), 0);
}

TEST_F(ButtonInput, RightButtonNeitherPressesNorClicks)
{
    button().pointAt({30, 10});
    press({30, 10}, Qt::RightButton);
    EXPECT_EQ(face(), Face::Normal);
    release({30, 10}, Qt::RightButton);
    EXPECT_EQ(events(), (QStringList{u"MouseDown(2,0,30,10)"_s, u"MouseUp(2,0,30,10)"_s}));

    // The next Space shows no pressed face, yet its release clicks and makes the one after pressed.
    button().setFocus();
    events();
    sendKey(button(), QEvent::KeyPress, Qt::Key_Space, u" "_s);
    EXPECT_NE(face(), Face::Pressed);
    sendKey(button(), QEvent::KeyRelease, Qt::Key_Space, u" "_s);
    EXPECT_TRUE(events().contains(u"Click"_s));
    sendKey(button(), QEvent::KeyPress, Qt::Key_Space, u" "_s);
    EXPECT_EQ(face(), Face::Pressed);
}

// Click comes on the release, before KeyUp, and needs the press of that same key. Space followed
// by a Return release gives KeyUp(13,0) and no Click. While Space is held, repeated presses raise
// KeyDown and KeyPress again, repeated releases raise nothing, and the final release clicks once.
TEST_F(ButtonInput, SpaceAndEnterClickOnlyWhenTheSameKeyIsReleased)
{
    struct Step
    {
        QEvent::Type type;
        int key;
        bool autoRepeat;
    };
    struct Case
    {
        const char *name;
        QList<Step> steps;
        QStringList expected;
    };
    const QString space = u" "_s;
    const QList<Case> cases = {
        {"space then enter",
         {{QEvent::KeyPress, Qt::Key_Space, false}, {QEvent::KeyRelease, Qt::Key_Return, false}},
         {u"KeyDown(32,0)"_s, u"KeyPress(32)"_s, u"KeyUp(13,0)"_s}},
        {"space",
         {{QEvent::KeyPress, Qt::Key_Space, false}, {QEvent::KeyRelease, Qt::Key_Space, false}},
         {u"KeyDown(32,0)"_s, u"KeyPress(32)"_s, u"Click"_s, u"KeyUp(32,0)"_s}},
        {"held space",
         {{QEvent::KeyPress, Qt::Key_Space, false},
          {QEvent::KeyRelease, Qt::Key_Space, true},
          {QEvent::KeyPress, Qt::Key_Space, true},
          {QEvent::KeyRelease, Qt::Key_Space, false}},
         {u"KeyDown(32,0)"_s, u"KeyPress(32)"_s, u"KeyDown(32,0)"_s, u"KeyPress(32)"_s, u"Click"_s,
          u"KeyUp(32,0)"_s}},
        {"enter",
         {{QEvent::KeyPress, Qt::Key_Return, false}, {QEvent::KeyRelease, Qt::Key_Return, false}},
         {u"KeyDown(13,0)"_s, u"KeyPress(13)"_s, u"Click"_s, u"KeyUp(13,0)"_s}},
    };
    button().setFocus();
    for (const Case &c : cases) {
        // The button and its focus are shared by the cases, but the log starts empty for each. The
        // first case leaves Space unreleased, so the second also shows that a stale press does not
        // add a click.
        events();
        for (const Step &step : c.steps) {
            const QString text = step.key == Qt::Key_Space ? space : u"\r"_s;
            sendKey(button(), step.type, step.key, text, step.autoRepeat);
        }
        EXPECT_EQ(events(), c.expected) << c.name;
    }
}

TEST_F(ButtonInput, SpaceShowsThePressedFaceUntilReleased)
{
    button().setFocus();
    // The left press comes first because the face shown for Space depends on the mouse button last
    // used. After a right click the first Space shows no pressed face.
    press({30, 10});
    release({30, 10}); // PressedButton 1
    sendKey(button(), QEvent::KeyPress, Qt::Key_Space, u" "_s);
    EXPECT_EQ(face(), Face::Pressed);
    sendKey(button(), QEvent::KeyRelease, Qt::Key_Space, u" "_s);
    EXPECT_NE(face(), Face::Pressed);
}

TEST_F(ButtonInput, ArrowsMoveTheFocusWithinTheHostWindowAfterKeyDown)
{
    QWidget other;
    other.setGeometry(600, 100, 100, 60);
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    // The second window holds a focus widget of its own, so the check at the end of the loop can
    // tell whether an arrow key disturbed another window.
    otherEdit->setFocus(); // the other window's own focus widget

    struct Case
    {
        int key;
        int from;
        QWidget *expected;
    };
    // From b2, Right and Left both go forward to b3, while Down and Up both go back to b1. The
    // last two cases leave the row of buttons: Right from b3 reaches the second edit, and Up from
    // b1 the first.
    const QList<Case> cases = {
        {Qt::Key_Right, 1, buttons[2]}, {Qt::Key_Left, 1, buttons[2]}, {Qt::Key_Down, 1, buttons[0]},
        {Qt::Key_Up, 1, buttons[0]},    {Qt::Key_Right, 2, after},     {Qt::Key_Up, 0, before},
    };
    for (const Case &c : cases) {
        TestButton &from = *buttons[c.from];
        from.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &from);
        // Records who has the focus while KeyDown is being raised. It starts as null, so a KeyDown
        // that never came fails the check as surely as a focus moved too early.
        QWidget *focusDuringKeyDown = nullptr;
        const auto connection = QObject::connect(&from, &XPButton::KeyDown,
                                                 [&] { focusDuringKeyDown = QApplication::focusWidget(); });
        sendKey(from, QEvent::KeyPress, c.key);
        // The lambda refers to a variable local to this pass of the loop. b2 is used in four
        // passes, so a connection left in place would write to a dead variable.
        QObject::disconnect(connection);
        EXPECT_EQ(focusDuringKeyDown, &from) << c.key;
        EXPECT_EQ(QApplication::focusWidget(), c.expected) << c.key << " from b" << c.from + 1;
        EXPECT_EQ(other.focusWidget(), otherEdit);
    }
}

TEST_F(ButtonInput, AccessKeyClicks)
{
    ASSERT_EQ(button().accessKey(), QChar(u'o'));
    before->setFocus();
    // The call returns true when a shortcut took the key. The focus is in an edit, which shows
    // that the button need not have it to be clicked this way.
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(before, 0, Qt::Key_O, Qt::AltModifier));
    EXPECT_EQ(events(), QStringList{u"Click"_s});
    // An access key leaves the same pressed button as a left click, and the face later shown on
    // focus depends on that value.
    EXPECT_EQ(button().pressedButton(), 1);

    // A new caption gives a new key and drops the old one.
    button().setCaption(u"&Save"_s);
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(before, 0, Qt::Key_O, Qt::AltModifier));
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(before, 0, Qt::Key_S, Qt::AltModifier));
    EXPECT_EQ(events(), QStringList{u"Click"_s});

    // "&&" is a literal "&": no key.
    button().setCaption(u"A&&B"_s);
    EXPECT_TRUE(button().accessKey().isNull());
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(before, 0, Qt::Key_B, Qt::AltModifier));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ButtonInput, AccessKeyOfADisabledButtonDoesNothing)
{
    button().setEnabled(false);
    before->setFocus();
    qt_sendShortcutOverrideEvent(before, 0, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ButtonInput, DoubleClickPressesAgainButClicksOnce)
{
    button().pointAt({30, 10});
    press({30, 10});
    release({30, 10});
    // Qt sends a double click in place of the second press. The button raises MouseDown for it at
    // 0,0 instead of 30,10, and the release that follows raises MouseUp without a second Click.
    sendMouse(button(), QEvent::MouseButtonDblClick, {30, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(face(), Face::Pressed);
    release({30, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseDown(1,0,30,10)"_s, u"MouseUp(1,0,30,10)"_s, u"Click"_s,
                                     u"MouseDown(1,0,0,0)"_s, u"MouseUp(1,0,30,10)"_s}));
}

// A double click whose release went elsewhere (the host opened a window from its MouseDown) does not cost
// the next click.
TEST_F(ButtonInput, ADoubleClickWithoutItsReleaseDoesNotSwallowTheNextClick)
{
    button().pointAt({30, 10});
    press({30, 10});
    release({30, 10});
    sendMouse(button(), QEvent::MouseButtonDblClick, {30, 10}, Qt::LeftButton, Qt::LeftButton);
    // Drops the first click and the double click, so the expected list covers the new press alone.
    // That press must clear what the double click left behind, or its Click would be missing.
    events();
    press({30, 10});
    release({30, 10});
    EXPECT_EQ(events(), (QStringList{u"MouseDown(1,0,30,10)"_s, u"MouseUp(1,0,30,10)"_s, u"Click"_s}));
}

TEST_F(ButtonInput, DisabledButtonRaisesNoMouseDown)
{
    button().setEnabled(false);
    button().pointAt({30, 10});
    press({30, 10});
    release({30, 10});
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(face(), Face::Disabled);
    // Enabled again, it presses.
    button().setEnabled(true);
    press({30, 10});
    EXPECT_EQ(face(), Face::Pressed);
}

TEST_F(ButtonInput, FocusShowsTheRingOrAfterAClickThePressedFace)
{
    button().setFocus();
    EXPECT_TRUE(button().hasFocusLook());
    EXPECT_EQ(face(), Face::Focus);
    before->setFocus();
    EXPECT_FALSE(button().hasFocusLook());
    EXPECT_EQ(face(), Face::Normal);

    // After a click the pressed button is 1: getting the focus shows the pressed face until the next repaint.
    button().pointAt({30, 10});
    press({30, 10});
    release({30, 10});
    // The focus has to leave first, since setFocus on the widget that already has it would cause
    // no focus change and so nothing to test.
    before->setFocus();
    button().setFocus();
    EXPECT_EQ(face(), Face::Pressed);
    // Any setter that repaints would do. The repaint replaces the pressed face with the focus
    // ring, though the focus itself has not moved.
    button().setForeColor(0);
    EXPECT_EQ(face(), Face::Focus);
}

TEST_F(ButtonInput, KeysTheButtonDoesNotUseGoOnToTheHost)
{
    button().setFocus();
    // The event is built here so that its accepted flag can be read afterwards. Qt offers key
    // events as accepted, so false means the button declined the key, even though it raised
    // KeyDown and KeyPress for it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s);
    QApplication::sendEvent(&button(), &escape);
    EXPECT_FALSE(escape.isAccepted());
    EXPECT_EQ(events(), (QStringList{u"KeyDown(27,0)"_s, u"KeyPress(27)"_s}));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QApplication::sendEvent(&button(), &space);
    EXPECT_TRUE(space.isAccepted());
}

} // namespace
