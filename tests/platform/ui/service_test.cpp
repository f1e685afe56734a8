/*
 * Checks the calls that reach the user, such as message boxes, error boxes and the busy pointer,
 * mostly against a ScriptedService that records them and answers in the user's place. The service
 * last created receives the calls and gives way to the one before it when destroyed, so each test
 * keeps its own as a local variable. A timer and the translation of keys to characters are tested
 * without a service, and the last test opens a real box.
 */
#include "platform/ui/input.h"
#include "platform/ui/qtservice.h"
#include "platform/ui/scriptedservice.h"
#include "platform/ui/timer.h"
#include "platform/vb/error.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

TEST(ScriptedService, RecordsTextIconButtonsAndTitle)
{
    ui::ScriptedService scripted;
    ui::messageBox(u"请输入大于0的整数！"_s, ui::Icon::Exclamation, ui::Buttons::Ok, u"警告"_s);
    ASSERT_EQ(scripted.boxes().size(), 1);
    EXPECT_EQ(scripted.boxes()[0], (ui::MessageBox{u"请输入大于0的整数！"_s, ui::Icon::Exclamation, ui::Buttons::Ok, u"警告"_s}));
}

TEST(CommandError, NumberAndDescriptionUnderTheSourceAndLabel)
{
    struct Case
    {
        // A function, so that the error is thrown inside the try block and arrives as a
        // std::exception reference, as it does in a real handler.
        std::function<void()> raise;
        QString formName;
        QString text;
        QString title;
    };
    // The text is "number : description", with 0 for an error that has no number. The title joins
    // form, source and label with bars, and an empty form name drops out together with its bar.
    const QList<Case> cases{
        {[] { throw vb::RuntimeError(6, u"溢出"_s, u"Scrivo"_s); }, u"frmBackProperty"_s, u"6 : 溢出"_s,
         u"错误：frmBackProperty|Scrivo|( txtTitleHeight_Change )"_s},
        // An error that names no source is the program's own.
        {[] { throw vb::RuntimeError(75); }, {}, u"75 : "_s + vb::runtimeErrorText(75),
         u"错误：Quenda|( txtTitleHeight_Change )"_s},
        {[] { throw std::runtime_error("disk full"); }, {}, u"0 : disk full"_s, u"错误：Quenda|( txtTitleHeight_Change )"_s},
    };
    for (const Case &c : cases) {
        ui::ScriptedService scripted;
        try {
            c.raise();
        } catch (const std::exception &error) {
            ui::showCommandError(u"txtTitleHeight_Change"_s, error, c.formName);
        }
        ASSERT_EQ(scripted.boxes().size(), 1);
        EXPECT_EQ(scripted.boxes()[0], (ui::MessageBox{c.text, ui::Icon::Information, ui::Buttons::Ok, c.title}));
    }
}

TEST(CommandError, TheProgramNameIsOneSettingForTheSourceOfEveryBox)
{
    ui::ScriptedService scripted;
    ui::setProgramName(u"Gearoll"_s);
    ui::showCommandError(u"FileOpen"_s, vb::RuntimeError(53));
    // The name is shared by the whole process. It is put back before the checks, since a failed
    // ASSERT leaves the test and later tests would see Gearoll.
    ui::setProgramName(u"Quenda"_s);
    ASSERT_EQ(scripted.boxes().size(), 1);
    EXPECT_EQ(scripted.boxes()[0].title, u"错误：Gearoll|( FileOpen )"_s);
    EXPECT_EQ(ui::programName(), u"Quenda"_s);
}

TEST(ScriptedService, AnswersFromTheScriptThenWithTheDefaultButton)
{
    ui::ScriptedService scripted;
    // One answer for three boxes: the first takes No, the second falls back to the default button,
    // Yes, and the third names button 3 as its default and gets Cancel.
    scripted.answer(ui::Answer::No);
    EXPECT_EQ(ui::messageBox(u"保存吗？"_s, ui::Icon::Question, ui::Buttons::YesNoCancel), ui::Answer::No);
    EXPECT_EQ(ui::messageBox(u"保存吗？"_s, ui::Icon::Question, ui::Buttons::YesNoCancel), ui::Answer::Yes);
    EXPECT_EQ(ui::messageBox(u"保存吗？"_s, ui::Icon::Question, ui::Buttons::YesNoCancel, {}, 3), ui::Answer::Cancel);
}

TEST(ScriptedService, NestsAndRestoresThePreviouslyInstalledService)
{
    ui::ScriptedService outer;
    {
        ui::ScriptedService inner;
        ui::messageBox(u"内"_s);
        EXPECT_EQ(inner.boxes().size(), 1);
    }
    ui::messageBox(u"外"_s);
    // One box and not two: the inner service kept its own, and its end made the outer one current
    // again.
    EXPECT_EQ(outer.boxes().size(), 1);
}

TEST(ControlError, ShowsTheControlsErrorBox)
{
    ui::ScriptedService scripted;
    ui::showControlError(u"Let Rows"_s, vb::RuntimeError(6));
    ASSERT_EQ(scripted.boxes().size(), 1);
    // A fixed first line, then the error's description without its number.
    EXPECT_EQ(scripted.boxes()[0].text, u"部件发生异常！\r\n溢出"_s);
    EXPECT_EQ(scripted.boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:Let Rows"_s);
}

TEST(BusyPointer, IsRestoredOnEveryExit)
{
    ui::ScriptedService scripted;
    try {
        // The two objects count up to a depth of 2. The throw destroys them both on its way out,
        // which brings the count back to zero with no explicit call.
        ui::BusyPointer busy;
        ui::BusyPointer nested;
        EXPECT_EQ(scripted.busyDepth(), 2);
        throw vb::RuntimeError(5);
    } catch (const vb::RuntimeError &) {
    }
    EXPECT_FALSE(scripted.isBusy());
}

TEST(Timer, RunsOnlyWhenEnabledWithAnInterval)
{
    ui::Timer timer;
    EXPECT_FALSE(timer.isRunning());
    // Setting an interval is enough to start it, so a new timer is enabled from the outset and is
    // held back by its missing interval alone.
    timer.setInterval(150);
    EXPECT_TRUE(timer.isRunning());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    int fired = 0;
    QObject::connect(&timer, &ui::Timer::elapsed, [&] { ++fired; });
    // Raises the event by hand, even though the timer is disabled at this point.
    timer.fire();
    EXPECT_EQ(fired, 1);
}

TEST(KeyAscii, IsTheCharacterAKeyTypes)
{
    // The typed text decides, not the key: Key_A gives 97 or 65 depending on its text. Control and
    // Alt give 0 even when there is a text, whereas the keypad modifier does not matter. A
    // character outside ASCII or an empty text gives 0 too.
    const struct
    {
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        qint16 ascii;
    } cases[] = {
        {Qt::Key_A, u"a"_s, {}, 97},
        {Qt::Key_A, u"A"_s, Qt::ShiftModifier, 65},
        {Qt::Key_Space, u" "_s, {}, 32},
        {Qt::Key_Return, u"\r"_s, {}, 13},
        {Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, u"\x1b"_s, {}, 27},
        {Qt::Key_A, u"\x01"_s, Qt::ControlModifier, 0},
        {Qt::Key_A, u"a"_s, Qt::AltModifier, 0},
        {Qt::Key_unknown, u"中"_s, {}, 0},
        {Qt::Key_Left, QString(), {}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::keyAscii(c.key, c.text, c.modifiers), c.ascii) << qPrintable(c.text);
}

} // namespace

namespace {

// The real service's box opens above a window kept above the others, and only then.
TEST(QtService, ABoxIsKeptAboveWhileAWindowIsKeptAbove)
{
    const auto boxKeptAbove = [] {
        bool keptAbove = false;
        // Queued before the box opens, because showMessage blocks until it is closed. The timer
        // then fires inside the box's own event loop, reads the flag while the box exists, and
        // closes it.
        QTimer::singleShot(0, [&keptAbove] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            keptAbove = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->done(QMessageBox::Ok);
        });
        ui::QtService().showMessage({u"提示"_s, ui::Icon::None, ui::Buttons::Ok, u"消息"_s});
        return keptAbove;
    };
    EXPECT_FALSE(boxKeptAbove());
    QWidget splash(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.show();
    EXPECT_TRUE(boxKeptAbove());
    // Hidden but not destroyed, so the last check shows that a window must be visible to count.
    splash.hide();
    EXPECT_FALSE(boxKeptAbove());
}

} // namespace
