#pragma once

#include <QString>

#include <exception>

// The user-interface services the controls and windows call: message boxes, the hourglass pointer and
// processing pending events once. Tests install a ScriptedService so that nothing ever blocks.
namespace ui {

// Values as MsgBox takes them, so that the numbers of the original calls can be kept.
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Buttons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox
{
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title;
    int defaultButton = 1; // 1-based, as vbDefaultButton1..3

    bool operator==(const MessageBox &) const = default;
};

class Service
{
public:
    virtual ~Service() = default;

    virtual Answer showMessage(const MessageBox &box) = 0;
    // The hourglass pointer; calls nest, the pointer returns when every busy call is undone.
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
    // Processes pending events once (DoEvents).
    virtual void processEvents() = 0;
};

// The service in force: the Qt one unless a test or host installed another.
Service &service();
// Installs a service (not owned); nullptr restores the Qt one.
void setService(Service *service);

// The program's name, one setting for the whole program ("Quenda" unless the program sets its own): the title
// of a box shown without one and the source of a run-time error that names none.
const QString &programName();
void setProgramName(const QString &name);

// MsgBox with the arguments in the original order. A box without a title shows the program's name.
Answer messageBox(const QString &text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                  const QString &title = {}, int defaultButton = 1);

// The box a control shows when it traps a run-time error in one of its routines:
// "部件发生异常！", CR LF and the description, information icon, title "Errer Code:" and the routine's label.
void showControlError(const QString &label, const QString &description);
void showControlError(const QString &label, const std::exception &error);

// The error box of a routine or handler that traps run-time errors: "number : description", information icon,
// title "错误：", the form's name and "|" when one is given, the error's source (the program's name when it has
// none), "|" and "( label )", such as "错误：Quenda|( GetSoleSaveFileName )".
void showCommandError(const QString &label, const std::exception &error, const QString &formName = {});

// Shows the hourglass for the length of a scope, failures included.
class BusyPointer
{
public:
    BusyPointer() { service().setBusy(true); }
    ~BusyPointer() { service().setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace ui
