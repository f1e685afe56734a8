// The table password: set, removed and changed through the password dialogs. The control keeps only the
// password's verifier; every check verifies the typed text against it.
#include "grid/model/passwordtext.h"
#include "grid/store/itemprotection.h"
#include "grid/store/passworddialogs.h"
#include "grid/view/qgrid2.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

void notice(const QString &text)
{
    ui::messageBox(text, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s);
}

} // namespace

void QGrid2::setPassword(const QString &value)
{
    // A refused text leaves the stored verifier as it is and sends no propertyChanged.
    if (const auto refusal = passwordTextRefusal(value, passwordRefusal())) return showPasswordRefusal(*refusal);
    m_password = cipher::makeVerifier(value);
    Q_EMIT propertyChanged(u"Password"_s);
}

void QGrid2::SetTablePassword()
{
    // A table that already has a password is left alone without a message; changing the password
    // is the task of ModifyTablePassword, which asks for the old one.
    if (Encrypted) return;
    frmSetTablePassword form(this);
    form.exec();
    if (!form.OK) return;
    setPassword(form.Password);
    Encrypted = true;
    Q_EMIT Changed();
}

void QGrid2::CancelTablePassword()
{
    if (!Encrypted) {
        notice(u"表格未加密！"_s);
        return;
    }
    frmPassword form(this);
    form.exec();
    // A cancelled dialog and a wrong password end alike here: nothing changes and Changed is not
    // sent.
    if (!form.OK || !cipher::verify(m_password, form.Password)) return;
    setPassword({});
    Encrypted = false;
    Q_EMIT Changed();
}

void QGrid2::ModifyTablePassword()
{
    if (!Encrypted) {
        notice(u"表格尚未加密！"_s);
        return;
    }
    frmModifyTablePassword form(this);
    form.exec();
    // The old password is checked here, before setPassword replaces the verifier it is checked
    // against. Encrypted stays true throughout, as the table merely changes its password.
    if (!form.OK || !cipher::verify(m_password, form.Password)) return;
    setPassword(form.NewPassword);
    Q_EMIT Changed();
    notice(u"密码修改成功！"_s);
}

} // namespace lattix
