/*
 * Registers signers under their password text and announces each new one twice, on the registry's
 * own signal and on one object shared by the whole process.
 */
#include "grid/model/cellpasswords.h"

#include "grid/model/signeradditions.h"

using namespace Qt::StringLiterals;

namespace lattix {

const automation::Interface &CellPasswords::dispatchInterface()
{
    using automation::MemberKind;
    static const automation::Interface table(u"CellPasswords"_s, {
        {u"Add"_s, 0x60030001, MemberKind::Method, 1},
        {u"Count"_s, 0x68030000, MemberKind::Property, 1},
        {u"Remove"_s, 0x60030002, MemberKind::Method, 1},
        {u"Item"_s, 0, MemberKind::Method, 1},
        {u"NewEnum"_s, -4, MemberKind::Method, 1},
        {u"Clear"_s, 0x60030003, MemberKind::Method, 1},
        {u"RaiseAddSignName"_s, 1, MemberKind::Event, 0},
    });
    return table;
}

std::shared_ptr<CellPassword> CellPasswords::Add(const QString &Password, const QString &SignName)
{
    auto signer = std::make_shared<CellPassword>();
    signer->Password = Password;
    signer->SignName = SignName;
    // Storing comes before both signals because it can fail on a duplicate key, and so that a
    // directly connected listener already finds the signer.
    m_signers.Add(signer, Password);
    Q_EMIT RaiseAddSignName(Password, SignName);
    // Passing this tells process-wide listeners which registry grew.
    Q_EMIT SignerAdditions::instance().added(this, Password, SignName);
    return signer;
}

SignerAdditions &SignerAdditions::instance()
{
    static SignerAdditions additions;
    return additions;
}

} // namespace lattix
