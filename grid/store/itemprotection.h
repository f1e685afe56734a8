#pragma once

#include <QString>

#include <memory>

// What the editing code asks of a cell's or merged range's protection before it lets the user change the
// item. Every check compares a typed password with the item's own verifier; keys play no part in it.
namespace lattix {

class CellBase;
class CellPassword;
class CellPasswords;

// Editing the item asks for a password first: it is protectable and its edit password or its signature is
// in force (Encrypted and AlreadyEncrypt).
bool needsPassword(const CellBase &item);

// The typed password is the item's own: it matches the item's verifier. An item whose verifier is empty opens
// with the empty text only.
bool passwordOpens(const CellBase &item, const QString &typed);

// The registered signer whose password was typed, found by checking each signer's verifier in turn (a
// verifier is salted, so no key can be computed from the password); none when no signer has it.
std::shared_ptr<CellPassword> signerByPassword(const CellPasswords &signers, const QString &typed);

// Shows a refused password or key text (grid/model/passwordtext.h): information icon, title "提示消息". The
// grid installs it as the page's refusal notice and shows its own refusals with it.
void showPasswordRefusal(const QString &refusal);

} // namespace lattix
