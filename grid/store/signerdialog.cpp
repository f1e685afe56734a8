/*
 * Builds the signer dialog and registers new signers through it. Form_Load fills the tree from the
 * registry, which the opener must have set by then. A click on the add button runs the checks in
 * turn (name, password characters, acceptance of the new password, confirmation, password not yet
 * taken), and the first failure leaves the registry untouched. After that one verifier is made
 * from the password, and it keys both the registry entry and the tree node.
 */
#include "grid/store/signerdialog.h"

#include "grid/model/cellpasswords.h"
#include "grid/model/objectref.h"
#include "grid/store/itemprotection.h"
#include "grid/store/passworddialogs.h"
#include "grid/view/twips.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/treeview.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// A signer's head and shoulders; the selected node's in the highlight colour.
QImage signerPicture(QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(5, 1, 6, 6));
    painter.drawRoundedRect(QRectF(2, 8, 12, 7), 3, 3);
    return image;
}

// Both buttons share one row and one size, so only the left edge is passed in.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    moveTwips(*result, left, 1440, 1275, 315);
    return result;
}

// The line is a frame without a border, filled with one colour. Its height of 15 twips is one
// pixel at 96 dpi (1440 / 96).
QFrame *separatorLine(QWidget *parent, int top, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    moveTwips(*line, 0, top, 5180, 15);
    return line;
}

} // namespace

frmSign::frmSign(QWidget *parent) : FixedDialog(parent, u"frmSign"_s, u"签名管理器"_s, 5055, 4530)
{
    addLabel(u"Label1"_s, u"姓    名："_s, 120, 180, 915, 255);
    txtName = addBox(u"txtName"_s, 1020, 120, 3975, 300, false);
    addLabel(u"Label3"_s, u"密    码："_s, 120, 600, 915, 255);
    txtPassWord = addBox(u"txtPassWord"_s, 1020, 540, 3975, 300, true);
    addLabel(u"Label4"_s, u"确认密码："_s, 120, 1020, 915, 255);
    txtConfirm = addBox(u"txtConfirm"_s, 1020, 960, 3975, 300, true);
    cmdClose = button(this, u"cmdClose"_s, u"关闭窗口(&L)"_s, 2280);
    // Keeps Enter from closing the dialog when this button has the focus; Enter belongs to the
    // default button, which adds the signer.
    cmdClose->setAutoDefault(false);
    cmdOK = button(this, u"cmdOK"_s, u"确认添加(&O)"_s, 3720);
    cmdOK->setDefault(true);
    // The grey line ends where the white one begins (1920 + 15 = 1935), so the pair looks like one
    // engraved groove.
    separatorLine(this, 1920, QColor(0x80, 0x80, 0x80));
    separatorLine(this, 1935, Qt::white);
    addLabel(u"Label2"_s, u"下列名字已经被使用："_s, 120, 2100, 3195, 255);
    Tr = new widgets::TreeView(this);
    Tr->setObjectName(u"Tr"_s);
    moveTwips(*Tr, 60, 2400, 4935, 2055);
    auto images = std::make_shared<widgets::ImageList>();
    // The order matters: addNode names these pictures by number, 1 for the normal node and 2 for
    // the selected one.
    images->Add({}, signerPicture(QColor(0x60, 0x60, 0x60)));
    images->Add({}, signerPicture(QColor(0x00, 0x50, 0xC0)));
    Tr->tree().setImageList(images);
    // A failure (the verifier's memory, a host's FireAddSigner handler) shows the error box; the dialog goes
    // on.
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { ui::atEventEdge(u"frmSign cmdOK"_s, [this] { cmdOK_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmSign::Form_Load()
{
    // Cleared for each showing, so that an addition made in an earlier one is not reported again.
    OK = false;
    ui::BusyPointer busy;
    Tr->Nodes().Clear();
    for (const auto &signer : object(CellPasswords))
        addNode(signer->Password, signer->SignName);
}

void frmSign::addNode(const QString &signerKey, const QString &name)
{
    // The node is keyed by the verifier, the same value that keys the signer in the registry.
    Tr->Nodes().Add(u"Key"_s + signerKey, name, 1, 2);
}

void frmSign::cmdOK_Click()
{
    if (!CheckSignerName() || !CheckPasswordChars(*txtPassWord, true)) return;
    const QString password = txtPassWord->text();
    if (!acceptNewPassword(password)) {
        selectAndFocus(*txtPassWord);
        return;
    }
    if (!CheckConfirm()) return;
    lattix::CellPasswords &signers = object(CellPasswords);
    // Two signers must not share a password, because Sign identifies a signer by the password
    // alone and could not tell them apart.
    if (signerByPassword(signers, password)) {
        warn(u"你输入的密码已经被使用，请重新输入密码！"_s);
        selectAndFocus(*txtPassWord);
        return;
    }
    const QString name = txtName->text();
    // Made once and kept, so that the registry and the tree are certain to hold the same key.
    const QString signerKey = cipher::makeVerifier(password);
    signers.Add(signerKey, name);
    addNode(signerKey, name);
    ui::messageBox(u"添加"_s + name + u"成功！"_s, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s);
    // Stays true for the rest of this showing, even if a later attempt is refused, so CreateSigner
    // learns of the earlier addition.
    OK = true;
}

bool frmSign::CheckSignerName()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        warn(u"姓名不能为空！"_s);
        selectAndFocus(*txtName);
        return false;
    }
    for (const auto &signer : object(CellPasswords)) {
        // The comparison is exact: names that differ only in case or in spaces count as different.
        if (signer->SignName == name) {
            warn(u"你输入的名字已存在！"_s);
            return false;
        }
    }
    return true;
}

bool frmSign::CheckConfirm()
{
    if (txtPassWord->text() == txtConfirm->text()) return true;
    warn(u"密码不一致，请重新输入！"_s);
    return false;
}

} // namespace lattix
