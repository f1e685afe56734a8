/*
 * Drives HookWinMsg with real Qt events and checks what it reports, what it lets through and which
 * window it holds. A control watches a window once two things are set, Begin and the handle hW,
 * and they may come in either order. A matching event is raised as WinMsg with four numbers, and
 * defWinPro then decides whether the window gets it too. The probe window counts arrivals while
 * the fixture records reports, so comparing the two shows where an event went. Later tests cover
 * lifetimes, failing handlers, late-bound hosts and the property bag.
 */
#include "controls/hook/hookwinmsg.h"
#include "controls/hook/windowmessage.h"
#include "hookprobe.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/ui/scriptedservice.h"
#include "platform/ui/windowhandle.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using snarel::HookWinMsg;

namespace {

struct Reported
{
    // The two parameters are signed, so an expected value with its top bit set is written as an
    // unsigned constant and cast to qint32.
    qint32 hWnd, uMsg, wParam, lParam;
    bool operator==(const Reported &) const = default;
};

// A hook on a probe window, recording what it reports.
class HookTest : public testing::Test
{
protected:
    void SetUp() override
    {
        hook = std::make_unique<HookWinMsg>();
        QObject::connect(hook.get(), &HookWinMsg::WinMsg, [this](qint32 h, qint32 m, qint32 w, qint32 l) {
            reported.push_back({h, m, w, l});
        });
    }

    // Switches on first and names the window second, so the attempt to hook happens in setHW. If
    // the window is taken, the control stays on without a window; in the reverse order setBegin
    // would refuse and leave it off.
    void bind(HookWinMsg &control, QWidget &target)
    {
        control.setBegin(true);
        control.setHW(ui::windowHandle(&target));
    }

    // Members are destroyed in reverse order, so the hook goes before the window it may still be
    // watching.
    WindowProbe window;
    std::unique_ptr<HookWinMsg> hook;
    std::vector<Reported> reported;
};

TEST(HookWinMsgControl, NewControlHasTheDefaultsAndAFixedSizeOf480Twips)
{
    HookWinMsg hook;
    EXPECT_EQ(hook.hW(), 0);
    EXPECT_EQ(hook.uMsg(), -1);
    EXPECT_EQ(hook.wParam(), -1);
    EXPECT_EQ(hook.lParam(), -1);
    EXPECT_TRUE(hook.defWinPro());
    EXPECT_FALSE(hook.Begin());
    EXPECT_FALSE(hook.isHooked());

    // One size is too large, one too small and one wrong in height only; each must come back to
    // 480 / 15 = 32 pixels a side.
    for (const QSize size : {QSize(100, 100), QSize(5, 5), QSize(32, 200)}) {
        hook.resize(size);
        EXPECT_EQ(hook.size(), QSize(32, 32)) << "480 twips at 15 twips a pixel";
    }
}

TEST(HookWinMsgControl, HostsReachEveryPropertyByDispatchIdAndByName)
{
    HookWinMsg hook;
    const automation::Interface &iface = HookWinMsg::dispatchInterface();
    struct Case
    {
        QString name;
        qint32 dispId;
        QVariant value;
    };
    // Each value differs from the default of its property, so a put that stored nothing would fail
    // on the read that follows.
    const Case cases[] = {
        {u"uMsg"_s, 0x68030005, 522},
        {u"wParam"_s, 0x68030004, 7},
        {u"lParam"_s, 0x68030003, 9},
        {u"defWinPro"_s, 0x68030002, false},
        {u"hW"_s, 0x68030006, 1234},
        {u"Begin"_s, 0x68030001, true},
    };
    for (const Case &c : cases) {
        // Writing by number and reading by name makes both lookups lead to the same property.
        automation::putProperty(hook, iface, c.dispId, c.value);
        EXPECT_EQ(automation::getProperty(hook, iface, c.name), c.value) << c.name.toStdString();
    }
    EXPECT_EQ(iface.members().size(), 6);
    EXPECT_EQ(HookWinMsg::eventInterface().find(u"WinMsg"_s)->dispId, 1);
}

TEST(HookWinMsgControl, EveryLetNotifiesItsOwnName)
{
    HookWinMsg hook;
    QStringList names;
    QObject::connect(&hook, &HookWinMsg::propertyChanged, [&](const QString &name) { names << name; });
    // Apart from uMsg, these calls store the value the control already holds. A setter that
    // returned early on an equal value would drop its name from the list.
    hook.setHW(0);
    hook.setUMsg(522);
    hook.setWParam(-1);
    hook.setLParam(-1);
    hook.setDefWinPro(true);
    hook.setBegin(false); // no change of state, still notified
    EXPECT_EQ(names, (QStringList{u"hW"_s, u"uMsg"_s, u"wParam"_s, u"lParam"_s, u"defWinPro"_s, u"Begin"_s}));
}

TEST_F(HookTest, BeginThenHandleHooksTheWindowAndReportsTheWheel)
{
    hook->setBegin(true);
    EXPECT_TRUE(hook->Begin());
    EXPECT_FALSE(hook->isHooked()) << "no handle yet: on, waiting";
    turnWheel(window, 120);
    EXPECT_TRUE(reported.empty());

    hook->setHW(ui::windowHandle(&window));
    ASSERT_TRUE(hook->isHooked());
    // -120 in 16 bits is 0xFF88, and 1 + 8 = 9 fills the low word. Screen y keeps 70000 - 65536 =
    // 4464, so lParam is 4464 * 65536 + 300.
    turnWheel(window, -120, Qt::LeftButton, Qt::ControlModifier, QPointF(300, 70000));

    const qint32 h = ui::windowHandle(&window);
    ASSERT_EQ(reported.size(), 1u);
    // delta -120 in the high word; left button (1) and Ctrl (8) in the low word; screen y above 32767 wraps
    EXPECT_EQ(reported[0], (Reported{h, 522, qint32(0xFF880009u), qint32((quint32(70000 & 0xFFFF) << 16) | 300)}));
    EXPECT_LT(reported[0].wParam, 0) << "a turn towards the user is negative";
    EXPECT_EQ(window.wheels, 2) << "defWinPro passes the message on, and the unwatched turn went by";
}

TEST_F(HookTest, HandleThenBeginHooksTooAndInputMethodTextIsReadableDuringTheEvent)
{
    // While the control is off, setHW only keeps the handle; setBegin then does the hooking.
    hook->setHW(ui::windowHandle(&window));
    EXPECT_FALSE(hook->isHooked());
    hook->setBegin(true);
    ASSERT_TRUE(hook->isHooked());

    const qint32 h = ui::windowHandle(&window);
    QString seen;
    // The four arguments have no room for the text itself, so a handler fetches it by window
    // handle while the signal is being raised.
    QObject::connect(hook.get(), &HookWinMsg::WinMsg, [&](qint32 hWnd, qint32 uMsg, qint32, qint32) {
        if (uMsg == 271)
            seen = snarel::imeResultString(hWnd);
    });
    commitText(window, u"高速公路"_s);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], (Reported{h, 271, 0, snarel::ResultString}));
    EXPECT_EQ(seen, u"高速公路"_s);
    EXPECT_EQ(snarel::imeResultString(h), QString()) << "only while the message is reported";
    EXPECT_EQ(window.commits, QStringList{u"高速公路"_s});

    // The first argument is text still being edited and the commit string stays empty, so there is
    // nothing to report.
    QInputMethodEvent composing(u"gao"_s, {});
    QApplication::sendEvent(&window, &composing);
    EXPECT_EQ(reported.size(), 1u) << "text still being composed is no message";
}

TEST_F(HookTest, FiltersPickTheMessagesAndLetTheOthersPassUnreported)
{
    hook->setUMsg(522);
    bind(*hook, window);
    commitText(window, u"字"_s);
    turnWheel(window, 120);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].uMsg, 522);
    EXPECT_EQ(window.commits.size(), 1) << "a filtered-out message reaches the window";

    reported.clear();
    hook->setUMsg(-1);
    // With no button or key held the low word is 0, so the turn of 120 gives exactly 120 * 65536
    // and matches. The turn of -120 gives 0xFF880000 and goes by unreported.
    hook->setWParam(qint32(120u << 16));
    turnWheel(window, -120);
    turnWheel(window, 120);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].wParam, qint32(120u << 16));

    reported.clear();
    // A filter of -1 accepts any value, so from here lParam alone decides. The wheel turn at
    // screen point (30, 40) carries 40 * 65536 + 30 = 2621470 and is passed over, while committed
    // text carries ResultString.
    hook->setWParam(-1);
    hook->setLParam(snarel::ResultString);
    turnWheel(window, 120);
    commitText(window, u"字"_s);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].uMsg, 271);
}

TEST_F(HookTest, WithoutDefWinProAMatchingMessageIsKeptFromTheWindow)
{
    hook->setUMsg(522);
    // The flag matters only for messages that pass the filters: the wheel turn is held back, but
    // the text goes through although defWinPro is false.
    hook->setDefWinPro(false);
    bind(*hook, window);
    turnWheel(window, 120);
    commitText(window, u"字"_s);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(window.wheels, 0) << "swallowed";
    EXPECT_EQ(window.commits.size(), 1) << "a message that does not match still reaches the window";
}

TEST_F(HookTest, AHandlerThatClearsDefWinProKeepsBackTheMessageItHandles)
{
    bind(*hook, window);
    // defWinPro is still true when the turn arrives. The control must read it after the handlers
    // have run, or clearing it here would take effect one message too late.
    QObject::connect(hook.get(), &HookWinMsg::WinMsg, [this] { hook->setDefWinPro(false); });
    turnWheel(window, 120);
    EXPECT_EQ(window.wheels, 0);
}

// A window belongs to the first hook that takes it. What becomes of a latecomer depends on the
// setter that makes the attempt: a refused setHW leaves Begin true, a refused setBegin leaves it
// false.
TEST_F(HookTest, OneHookPerWindow)
{
    bind(*hook, window);
    const qint32 h = ui::windowHandle(&window);

    HookWinMsg second; // hosts' order: Begin, then hW
    second.setBegin(true);
    second.setHW(h);
    EXPECT_FALSE(second.isHooked());
    EXPECT_TRUE(second.Begin()) << "on, without a window";

    HookWinMsg third; // handle first, then Begin
    third.setHW(h);
    third.setBegin(true);
    EXPECT_FALSE(third.isHooked());
    EXPECT_FALSE(third.Begin()) << "refused: stays off";

    int secondReports = 0;
    QObject::connect(&second, &HookWinMsg::WinMsg, [&] { ++secondReports; });
    turnWheel(window, 120);
    EXPECT_EQ(reported.size(), 1u) << "the first hook keeps receiving";
    EXPECT_EQ(secondReports, 0);
    EXPECT_EQ(window.wheels, 1) << "the window gets the message once";
}

TEST_F(HookTest, ChangingTheHandleMovesTheHookToTheNewWindow)
{
    WindowProbe other;
    bind(*hook, window);
    // Changing the handle while on does two things: it takes the new window and releases the old
    // one. The turn sent to the old window must therefore go unreported, and another control must
    // be able to hook it.
    hook->setHW(ui::windowHandle(&other));
    ASSERT_TRUE(hook->isHooked());

    turnWheel(window, 120);
    turnWheel(other, 120);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].hWnd, ui::windowHandle(&other));

    HookWinMsg next; // the old window is free again
    bind(next, window);
    EXPECT_TRUE(next.isHooked());
}

TEST_F(HookTest, MovingToATakenWindowLeavesTheHookOnWithoutAWindow)
{
    WindowProbe other;
    HookWinMsg owner;
    bind(owner, other);
    bind(*hook, window);
    // The old window is given up even though the new one is refused, so a failed move does not
    // fall back to where the hook was.
    hook->setHW(ui::windowHandle(&other));
    EXPECT_TRUE(hook->Begin());
    EXPECT_FALSE(hook->isHooked());
    turnWheel(window, 120);
    EXPECT_TRUE(reported.empty()) << "the old window was given back";
}

TEST_F(HookTest, SwitchingOffAndDestroyingReleaseTheWindow)
{
    bind(*hook, window);
    hook->setBegin(false);
    EXPECT_FALSE(hook->isHooked());
    turnWheel(window, 120);
    EXPECT_TRUE(reported.empty());

    // Switching on again uses the stored handle; no second setHW is needed.
    hook->setBegin(true);
    EXPECT_TRUE(hook->isHooked()) << "the handle is kept";
    hook.reset();
    // The count of 2 below is made up of the turn sent after switching off and this one, sent
    // after destruction. Both reach the window.
    turnWheel(window, 120);
    EXPECT_EQ(window.wheels, 2);

    HookWinMsg next;
    bind(next, window);
    EXPECT_TRUE(next.isHooked()) << "destruction emptied the slot";
}

TEST_F(HookTest, SwitchingOffWithoutAWindowTurnsTheHookOff)
{
    hook->setBegin(true);
    // Nothing is hooked yet, but the on state must still be cleared. If it stayed set, the setHW
    // below would take the window.
    hook->setBegin(false);
    EXPECT_FALSE(hook->Begin());
    hook->setHW(ui::windowHandle(&window));
    EXPECT_FALSE(hook->isHooked());
}

TEST(HookWinMsgControl, AHookAsTheWindowsOwnChildDiesWithIt)
{
    auto window = std::make_unique<WindowProbe>();
    // The window owns this control and deletes it from its own destructor, when the WindowProbe
    // part is already gone. Releasing the hook may therefore not count on a complete window.
    auto *hook = new HookWinMsg(window.get());
    hook->setBegin(true);
    hook->setHW(ui::windowHandle(window.get()));
    ASSERT_TRUE(hook->isHooked());
    window.reset(); // the grid's case: the hook goes with the window it watches
    SUCCEED();
}

TEST(HookWinMsgControl, AWindowDestroyedFirstLeavesTheHookOnWithoutAWindow)
{
    HookWinMsg hook;
    auto window = std::make_unique<WindowProbe>();
    // Taken while the window is alive, because the lookup below needs the number after the window
    // has gone.
    const qint32 h = ui::windowHandle(window.get());
    hook.setBegin(true);
    hook.setHW(h);
    window.reset();
    EXPECT_FALSE(hook.isHooked());
    EXPECT_TRUE(hook.Begin());
    EXPECT_EQ(ui::windowFromHandle(h), nullptr);
    // There is no window left to release; this call is here to run that path.
    hook.setBegin(false);
}

TEST(HookWinMsgControl, AHandlerMayDestroyTheControl)
{
    WindowProbe window;
    auto *hook = new HookWinMsg;
    // The control is deleted in the middle of raising its own signal, so the code that raised it
    // may not touch the control's members afterwards. The first turn must still reach the window,
    // and the second must find no leftover of the hook.
    QObject::connect(hook, &HookWinMsg::WinMsg, [hook] { delete hook; });
    hook->setBegin(true);
    hook->setHW(ui::windowHandle(&window));
    turnWheel(window, 120);
    EXPECT_EQ(window.wheels, 1);
    turnWheel(window, 120);
    EXPECT_EQ(window.wheels, 2);
}

TEST(HookWinMsgControl, AFailingHandlerIsReportedAndTheMessageStillArrives)
{
    ui::ScriptedService scripted;
    WindowProbe window;
    HookWinMsg hook;
    // The control has to catch this itself, since Qt does not support exceptions passing through
    // its event delivery. The box shows a fixed first line and then the text of the error.
    QObject::connect(&hook, &HookWinMsg::WinMsg, [] { throw vb::RuntimeError(vb::ErrorNumber::Overflow); });
    hook.setBegin(true);
    hook.setHW(ui::windowHandle(&window));
    turnWheel(window, 120);
    EXPECT_EQ(window.wheels, 1);
    ASSERT_EQ(scripted.boxes().size(), 1);
    EXPECT_EQ(scripted.boxes()[0].text, u"部件发生异常！\r\n溢出"_s);
}

TEST(HookWinMsgControl, ALateBoundHostReceivesWinMsg)
{
    WindowProbe window;
    HookWinMsg hook;
    QVariantList received;
    // The sink hands over the arguments in the order of the signal, so index 1 is uMsg and index 2
    // is wParam. A turn of 240 with nothing held gives 240 * 65536 = 15728640.
    automation::EventSink sink(hook, HookWinMsg::eventInterface(),
                               [&](const automation::Member &event, const QVariantList &args) {
                                   if (event.name == u"WinMsg"_s)
                                       received = args;
                               });
    EXPECT_EQ(sink.connectedEventCount(), 1);
    hook.setBegin(true);
    hook.setHW(ui::windowHandle(&window));
    turnWheel(window, 240);
    ASSERT_EQ(received.size(), 4);
    EXPECT_EQ(received[1].toInt(), 522);
    EXPECT_EQ(received[2].toInt(), 240 << 16);
}

TEST(HookWinMsgBag, DefaultsAreNotWrittenAndTheRestIsWrittenInOrder)
{
    HookWinMsg hook;
    automation::PropertyBag bag;
    hook.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.count(), 0);

    // The setters are called in another order than the keys expected below, so the order must come
    // from the writing method. wParam 0 is written because its default is -1, and Begin is left
    // out although it is on.
    hook.setDefWinPro(false);
    hook.setLParam(3);
    hook.setUMsg(522);
    hook.setHW(77);
    hook.setWParam(0);
    hook.setBegin(true);
    hook.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{u"hW"_s, u"uMsg"_s, u"wParam"_s, u"lParam"_s, u"defWinPro"_s}));

    HookWinMsg loaded;
    loaded.UserControl_ReadProperties(bag);
    EXPECT_EQ(loaded.hW(), 77);
    EXPECT_EQ(loaded.uMsg(), 522);
    EXPECT_EQ(loaded.wParam(), 0);
    EXPECT_EQ(loaded.lParam(), 3);
    EXPECT_FALSE(loaded.defWinPro());
    EXPECT_FALSE(loaded.Begin()) << "a loaded control is off until its host switches it on";
}

TEST(HookWinMsgBag, MissingKeysGiveTheDefaultsAndAStoredBeginIsIgnored)
{
    HookWinMsg hook;
    // These start away from the defaults, so a key missing from the bag has to reset its property
    // and not just leave it alone.
    hook.setUMsg(5);
    hook.setDefWinPro(false);
    automation::PropertyBag bag;
    bag.WriteProperty(u"Begin"_s, true);
    bag.WriteProperty(u"wParam"_s, 8);
    hook.UserControl_ReadProperties(bag);
    EXPECT_EQ(hook.uMsg(), -1);
    EXPECT_EQ(hook.wParam(), 8);
    EXPECT_TRUE(hook.defWinPro());
    EXPECT_FALSE(hook.Begin());
}

TEST(HookWinMsgBag, AValueOfTheWrongKindIsATypeMismatch)
{
    HookWinMsg hook;
    automation::PropertyBag bag;
    // The word cannot be turned into a number, so reading must throw, and uMsg must keep the value
    // it had.
    bag.WriteProperty(u"uMsg"_s, u"wheel"_s);
    try {
        hook.UserControl_ReadProperties(bag);
        FAIL() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::TypeMismatch);
    }
    EXPECT_EQ(hook.uMsg(), -1);
}

} // namespace
