/*
 * Builds the password dialogs and decides when each may close. The base constructor wires the
 * buttons to virtual handlers that each dialog fills in. An OK handler checks the typed text
 * first; on a refusal it returns without closing, so the user can correct it, otherwise it copies
 * the text to the public fields and ends the modal loop. Cancelling an OkPasswordDialog resets OK
 * but not the texts, so its caller must test OK before reading them.
 */
#include "grid/store/passworddialogs.h"

#include "grid/view/twips.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// Walks whole code points rather than UTF-16 units, so a character stored as a surrogate pair is
// tested as one. Shows nothing; the caller tells the user.
bool holdsDoubleByte(const QString &text)
{
    for (const char32_t character : text.toUcs4()) {
        if (codepage::isDoubleByte(character)) return true;
    }
    return false;
}

} // namespace

PasswordDialog::PasswordDialog(QWidget *parent, const QString &objectName, const QString &caption,
                               int widthTwips, int heightTwips)
    : FixedDialog(parent, objectName, caption, widthTwips, heightTwips)
{
    cmdCancel = new QPushButton(u"取消(&C)"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    // An auto-default button takes over Enter when it has the focus; switched off, Cancel cannot
    // become the default that way.
    cmdCancel->setAutoDefault(false);
    cmdOK = new QPushButton(u"确定(&O)"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setDefault(true);
    // A failure (the verifier's memory, say) shows the error box; the dialog stays as it was.
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { ui::atEventEdge(this->objectName() + u" cmdOK"_s, [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The close box ends the dialog as its cancel button does.
void PasswordDialog::reject()
{
    // The cancel handlers close with done(Rejected). Calling reject() from them would come back
    // here and recurse without end.
    cmdCancel_Click();
}

// Cancel covers 2520 to 3735 twips across, so okLeft must be at least 3735 to keep the buttons
// apart; 3780 leaves a gap of 45.
void PasswordDialog::placeButtons(int okLeft, int top)
{
    moveTwips(*cmdCancel, 2520, top, 1215, 315);
    moveTwips(*cmdOK, okLeft, top, 1215, 315);
}

bool acceptNewPassword(const QString &password)
{
    if (!password.isEmpty()) return true;
    warn(u"密码不能为空！"_s);
    return false;
}

// The walk goes on after the first hit, so with tell a text holding two double-byte characters
// brings two messages. Without tell only the result differs from a clean text.
bool CheckPasswordChars(QLineEdit &box, bool tell)
{
    bool result = true;
    for (const char32_t character : box.text().toUcs4()) {
        if (!codepage::isDoubleByte(character)) continue;
        result = false;
        if (tell) {
            warn(u"请不要在密码中输入汉字或其他特殊符号，谢谢合作！"_s);
            selectAndFocus(box);
        }
    }
    return result;
}

// ---- the three that report OK ----

void OkPasswordDialog::Form_Load()
{
    OK = false;
}

void OkPasswordDialog::cmdCancel_Click()
{
    OK = false;
    done(Rejected);
}

// ---- frmSetTablePassword ----

frmSetTablePassword::frmSetTablePassword(QWidget *parent)
    : OkPasswordDialog(parent, u"frmSetTablePassword"_s, u"设置密码"_s, 5070, 1425)
{
    addLabel(u"Label3"_s, u"密    码："_s, 120, 180, 915, 255);
    txtPassWord = addBox(u"txtPassWord"_s, 1020, 120, 3975, 300, true);
    addLabel(u"Label4"_s, u"确认密码："_s, 120, 600, 915, 255);
    txtConfirm = addBox(u"txtConfirm"_s, 1020, 540, 3975, 300, true);
    placeButtons(3780, 1020);
}

void frmSetTablePassword::cmdOK_Click()
{
    // The checks run in this order and the first failure ends the click, so one kind of refusal is
    // shown at a time. The second box needs no character check, because it must equal the first.
    if (!CheckPasswordChars(*txtPassWord, true)) return;
    if (!acceptNewPassword(txtPassWord->text())) {
        selectAndFocus(*txtPassWord);
        return;
    }
    if (!CheckConfirm()) return;
    OK = true;
    Password = txtPassWord->text();
    accept();
}

bool frmSetTablePassword::CheckConfirm()
{
    if (txtPassWord->text() == txtConfirm->text()) return true;
    warn(u"密码不一致，请重新输入！"_s);
    return false;
}

// ---- frmPassword ----

frmPassword::frmPassword(QWidget *parent) : OkPasswordDialog(parent, u"frmPassword"_s, u"输入密码"_s, 5085, 930)
{
    addLabel(u"Label3"_s, u"密    码："_s, 120, 180, 915, 255);
    txtPassWord = addBox(u"txtPassWord"_s, 1020, 120, 3975, 300, true);
    placeButtons(3780, 540);
}

void frmPassword::cmdOK_Click()
{
    // An empty text is accepted here, since the dialog also asks for existing passwords and
    // passwordOpens may accept an empty one. A caller setting a new password has to apply
    // acceptNewPassword itself.
    if (!CheckPasswordChars(*txtPassWord, true)) return;
    OK = true;
    Password = txtPassWord->text();
    accept();
}

// ---- frmModifyTablePassword ----

frmModifyTablePassword::frmModifyTablePassword(QWidget *parent)
    : OkPasswordDialog(parent, u"frmModifyTablePassword"_s, u"修改表格密码"_s, 5100, 1455)
{
    addLabel(u"Label3"_s, u"密    码："_s, 120, 180, 915, 255);
    txtPassWord = addBox(u"txtPassWord"_s, 1020, 120, 3975, 300, true);
    addLabel(u"Label4"_s, u"新 密 码："_s, 120, 600, 915, 255);
    txtConfirm = addBox(u"txtConfirm"_s, 1020, 540, 3975, 300, true);
    placeButtons(3780, 1020);
}

void frmModifyTablePassword::cmdOK_Click()
{
    if (!CheckPasswordChars(*txtConfirm, true)) return;
    if (!acceptNewPassword(txtConfirm->text())) {
        selectAndFocus(*txtConfirm);
        return;
    }
    OK = true;
    // The old password is handed over as typed; only the new one was checked above, and comparing
    // the old one is left to the caller.
    Password = txtPassWord->text();
    NewPassword = txtConfirm->text();
    accept();
}

// ---- frmTablePassword ----

frmTablePassword::frmTablePassword(QWidget *parent)
    : PasswordDialog(parent, u"frmTablePassword"_s, u"输入密码"_s, 5115, 1770)
{
    lblTablePassword =
        addLabel(u"lblTablePassword"_s,
                 u"    表格受密码保护，请在下面文本框中输入密码。如果不输入密码或您输入的密码不正确，"
                 u"系统将不做任何提示而直接新建一空白表格。"_s,
                 120, 120, 4875, 615);
    lblSignPassword =
        addLabel(u"lblSignPassword"_s,
                 u"    单元格受签名密码保护，如果您想取消签名，请在下面文本框中输入密码。如果不输入密码"
                 u"或您输入的密码不正确，取消签名操作将不能成功。"_s,
                 120, 660, 4875, 615);
    lblCellPassword = addLabel(
        u"lblCellPassword"_s, u"    单元格编辑受密码保护，请在下面文本框中输入密码。"_s, 60, 1200, 4875, 255);
    for (QLabel *label : {lblTablePassword, lblSignPassword, lblCellPassword}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->hide();
    }
    QLabel *label2 = addLabel(u"Label2"_s, u"密码："_s, 120, 900, 555, 255);
    txtPassword = addBox(u"txtPassword"_s, 660, 840, 4395, 315, true);
    placeButtons(3840, 1380);
    // The explanations were measured for a face of smaller line height. Where the face in use needs more room
    // for them, they grow, and the controls under them and the window move down by as much.
    int needed = 0;
    // Takes the tallest of the three texts at their own widths, so that any of them fits whichever
    // is shown. If the table label is 41 pixels high and the tallest text needs 48, extra is 7:
    // the labels become 48 high, and the lower controls and the window's bottom edge move down by
    // 7. With room to spare nothing shrinks.
    for (QLabel *label : {lblTablePassword, lblSignPassword, lblCellPassword})
        needed = std::max(needed, label->heightForWidth(label->width()));
    const int extra = needed - lblTablePassword->height();
    if (extra <= 0) return;
    for (QLabel *label : {lblTablePassword, lblSignPassword, lblCellPassword})
        label->resize(label->width(), needed);
    for (QWidget *below : std::initializer_list<QWidget *>{label2, txtPassword, cmdOK, cmdCancel})
        below->move(below->x(), below->y() + extra);
    setFixedSize(width(), height() + extra);
}

// The constructor hides all three, so without this call the dialog shows no explanation.
void frmTablePassword::showExplanation(Explanation which)
{
    lblTablePassword->setVisible(which == Explanation::Table);
    lblCellPassword->setVisible(which == Explanation::Cell);
    lblSignPassword->setVisible(which == Explanation::Sign);
}

// The one explanation shown stands at the top.
void frmTablePassword::resizeEvent(QResizeEvent *event)
{
    // The cell label is the last of the three to be created, so once it is set all of them exist
    // and can be moved.
    if (!lblCellPassword) return;
    for (QLabel *label : {lblTablePassword, lblSignPassword, lblCellPassword})
        moveTwips(*label, 120, 120);
    PasswordDialog::resizeEvent(event);
}

void frmTablePassword::Form_Load()
{
    // Clears the box as well as the result, so a dialog run a second time does not start with the
    // earlier password.
    txtPassword->clear();
    Password.clear();
}

void frmTablePassword::cmdOK_Click()
{
    if (holdsDoubleByte(txtPassword->text())) {
        ui::messageBox(u"请不要在密码字符串中使用汉字，谢谢合作！"_s, ui::Icon::Information, ui::Buttons::Ok,
                       u"提示消息"_s);
        selectAndFocus(*txtPassword);
        return;
    }
    Password = txtPassword->text();
    accept();
}

void frmTablePassword::cmdCancel_Click()
{
    // There is no OK flag in this dialog; the empty text is what the caller sees after a cancel,
    // so it must be cleared before the loop ends.
    Password.clear();
    done(Rejected);
}

} // namespace lattix
