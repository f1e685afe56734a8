// Signatures: signature boxes marked over a selection, signed with a registered signer's password and
// cancelled with it again, and the signer dialog. A signed item holds its signer's verifier, so signing and
// cancelling check the typed password against the item's own verifier and the registry by that verifier.
#include "grid/model/objectref.h"
#include "grid/model/signeradditions.h"
#include "grid/store/itemprotection.h"
#include "grid/store/passworddialogs.h"
#include "grid/store/protecteditems.h"
#include "grid/store/signerdialog.h"
#include "grid/view/qgrid2.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

// Only prepares boxes for signing: the selected items are marked with the type toSign, which Sign,
// CancelSign and passEditGate test for.
void QGrid2::EncryptSign()
{
    markSelection(*this, toSign);
}

// Each state check comes before the password dialog, so nobody types a password for an item that
// cannot take a signature. Without a focused region the call ends silently.
void QGrid2::Sign()
{
    const std::optional<CellRegion> region = focusedRegionFootFirst(*this);
    if (!region) return;
    CellBase &item = currentItem(*this, *region).item();
    if (item.Locked) {
        warn(u"单元格已经被锁定，不能在此签名！"_s);
        return;
    }
    if (!item.Encrypted || item.PasswordType() != toSign) {
        warn(u"非签名项目，不能在此签名！"_s);
        return;
    }
    if (item.AlreadyEncrypt()) {
        warn(u"已经签名！"_s);
        return;
    }
    const lattix::CellPasswords &signers = object(CellPasswords);
    if (signers.Count() == 0) {
        // Both answers end this call. After adding a signer through CreateSigner the user has to
        // start Sign again.
        if (ui::messageBox(u"尚未添加签名人员，无法签名，是否现在添加？"_s, ui::Icon::Information,
                           ui::Buttons::YesNo, u"提示消息"_s) == ui::Answer::Yes)
            CreateSigner();
        return;
    }
    frmPassword form(this);
    form.exec();
    if (!form.OK) return;
    // The signer is found by the typed password alone; no name is asked for. A password that finds
    // nobody leaves the item as it was.
    const std::shared_ptr<CellPassword> signer = signerByPassword(signers, form.Password);
    if (!signer) return;
    // The signer's name becomes the text shown in the box.
    refreshItemText(u"Sign"_s, paintRegion(*region), &item, signer->SignName);
    item.setAlreadyEncrypt(true);
    // The item keeps the signer's verifier, which later serves twice: to check the password typed
    // for cancelling, and as the key that finds the signer in the registry.
    item.setPasswordVerifier(signer->Password);
    Q_EMIT Changed();
}

void QGrid2::CancelSign()
{
    const std::optional<CellRegion> region = focusedRegionFootFirst(*this);
    if (!region) return;
    CellBase &item = currentItem(*this, *region).item();
    if (item.Locked) {
        warn(u"单元格已经被锁定，拒绝操作！"_s);
        return;
    }
    // An edit-password item is no signature either.
    if (!item.Encrypted || item.PasswordType() != toSign) {
        warn(u"非签名项目，拒绝操作！"_s);
        return;
    }
    if (!item.AlreadyEncrypt()) {
        warn(u"尚未签名！"_s);
        return;
    }
    frmPassword form(this);
    form.exec();
    // Cancelling needs both a password that opens this item and a signer still registered under
    // the item's verifier. Another signer's password does not do.
    if (!form.OK || !passwordOpens(item, form.Password) || !object(CellPasswords).Item(item.Password()))
        return;
    clearItemPassword(u"CancelSign"_s, paintRegion(*region), item, false);
    Q_EMIT Changed();
}

void QGrid2::CreateSigner()
{
    frmSign form(this);
    // The dialog works on the control's own registry, not on a copy, and reads it as it loads, so
    // the pointer has to be set before exec.
    form.CellPasswords = CellPasswords;
    form.exec();
    if (form.OK) Q_EMIT Changed();
}

void QGrid2::relaySigners()
{
    connect(&SignerAdditions::instance(), &SignerAdditions::added, this,
            [this](const lattix::CellPasswords *registry, const QString &mPassword, const QString &SignName) {
                // The announcer is one instance for all registries, so additions to other
                // registries are filtered out here. The member is read when the signal arrives, so
                // a registry exchanged later is still matched correctly.
                if (registry && registry == CellPasswords.get()) CellPasswords_RaiseAddSignName(mPassword, SignName);
            });
}

void QGrid2::CellPasswords_RaiseAddSignName(const QString &mPassword, const QString &SignName)
{
    Q_EMIT FireAddSigner(mPassword, SignName);
}

// Returns true only when the edit may go on.
bool QGrid2::passEditGate(PagePainter::Region region, CellBase &item)
{
    if (!needsPassword(item)) return true;
    const bool signature = item.PasswordType() != ToEdit;
    frmTablePassword form(this);
    form.showExplanation(signature ? frmTablePassword::Explanation::Sign
                                   : frmTablePassword::Explanation::Cell);
    form.exec();
    if (!passwordOpens(item, form.Password)) return false;
    if (!signature) return true;
    if (!object(CellPasswords).Item(item.Password())) return false;
    // The right password on a signed item removes the signature but still returns false: this
    // attempt to edit ends here, and the next one meets an item that is no longer signed.
    clearItemPassword(u"CancelSign"_s, region, item, false);
    Q_EMIT Changed();
    return false;
}

} // namespace lattix
