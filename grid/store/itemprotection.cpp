/*
 * Tells whether an item's protection is in force and whose password was typed, by checking the
 * text against stored verifiers.
 */
#include "grid/store/itemprotection.h"

#include "grid/model/cellbase.h"
#include "grid/model/cellpasswords.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

bool needsPassword(const CellBase &item)
{
    return item.Encrypted && item.AlreadyEncrypt();
}

bool passwordOpens(const CellBase &item, const QString &typed)
{
    return cipher::verify(item.Password(), typed);
}

std::shared_ptr<CellPassword> signerByPassword(const CellPasswords &signers, const QString &typed)
{
    // The first match in registry order wins, so of two signers sharing a password the earlier one
    // is returned.
    for (const auto &signer : signers) {
        if (cipher::verify(signer->Password, typed)) return signer;
    }
    return {};
}

void showPasswordRefusal(const QString &refusal)
{
    ui::messageBox(refusal, ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s);
}

} // namespace lattix
