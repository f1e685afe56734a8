#pragma once

#include "grid/store/fixeddialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The four modal password dialogs of the grid. A caller makes one, shows it with exec() and reads its public
// fields after it has closed. cmdOK is the default button (Enter); the close box acts as cmdCancel.
namespace lattix {

// The base of the four: the two buttons, and the close box as cmdCancel.
class PasswordDialog : public FixedDialog
{
    Q_OBJECT

public:
    void reject() override;

    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    PasswordDialog(QWidget *parent, const QString &objectName, const QString &caption, int widthTwips,
                   int heightTwips);
    void placeButtons(int okLeft, int top);
    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click() = 0;
};

// The three whose caller reads OK: False when the form loads and after Cancel or the close box, True only once
// cmdOK has accepted what was typed.
class OkPasswordDialog : public PasswordDialog
{
    Q_OBJECT
public:
    bool OK = false;

protected:
    using PasswordDialog::PasswordDialog;
    void Form_Load() override;
    void cmdCancel_Click() override;
};

// A new password may not be empty: an empty one shows "密码不能为空！" (title "警告", error icon) and is
// refused.
bool acceptNewPassword(const QString &password);

// The check of a password box: False when it holds a character that code page 936 stores in two bytes. With
// tell, every such character shows "请不要在密码中输入汉字或其他特殊符号，谢谢合作！" and the box is selected
// whole and focused.
bool CheckPasswordChars(QLineEdit &box, bool tell);

// "设置密码": a new password typed twice. OK only when it holds no double-byte character, is not empty and
// both boxes agree ("密码不一致，请重新输入！"); otherwise the dialog stays open with its texts.
class frmSetTablePassword : public OkPasswordDialog
{
    Q_OBJECT
public:
    explicit frmSetTablePassword(QWidget *parent = nullptr);

    QString Password;

    QLineEdit *txtPassWord = nullptr;
    QLineEdit *txtConfirm = nullptr;

private:
    void cmdOK_Click() override;
    bool CheckConfirm();
};

// "输入密码": one password. OK only when it holds no double-byte character; each such character is told as
// in frmSetTablePassword and the dialog stays open with its text.
class frmPassword : public OkPasswordDialog
{
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);

    QString Password;

    QLineEdit *txtPassWord = nullptr;

private:
    void cmdOK_Click() override;
};

// "修改表格密码": the old password (Password) and the new one (NewPassword), which is walked for double-byte
// characters and may not be empty.
class frmModifyTablePassword : public OkPasswordDialog
{
    Q_OBJECT
public:
    explicit frmModifyTablePassword(QWidget *parent = nullptr);

    QString Password;
    QString NewPassword;

    QLineEdit *txtPassWord = nullptr;
    QLineEdit *txtConfirm = nullptr;

private:
    void cmdOK_Click() override;
};

// "输入密码" under one of three explanations: the password of a protected table file, of a cell's edit
// password or of a signature. Password is the typed text, empty after Cancel or the close box. A double-byte
// character shows "请不要在密码字符串中使用汉字，谢谢合作！" and keeps the dialog open.
class frmTablePassword : public PasswordDialog
{
    Q_OBJECT
public:
    enum class Explanation { Table, Cell, Sign };

    explicit frmTablePassword(QWidget *parent = nullptr);

    // Shows exactly the one explanation.
    void showExplanation(Explanation which);

    QString Password;

    QLabel *lblTablePassword = nullptr;
    QLabel *lblSignPassword = nullptr;
    QLabel *lblCellPassword = nullptr;
    QLineEdit *txtPassword = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load() override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
};

} // namespace lattix
