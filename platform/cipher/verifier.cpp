/*
 * Turns a password into a salted hash text and checks a typed password against such a text,
 * through libsodium. Both directions make sure the library is initialised, and verify screens the
 * stored text with isVerifier before any hashing. Changing the strength affects only verifiers
 * made afterwards, since each text carries its own costs.
 */
#include "platform/cipher/verifier.h"

#include "platform/vb/error.h"

#include <QRegularExpression>

#include <sodium.h>

#include <array>

namespace cipher {

namespace {

Strength currentStrength = Strength::Interactive;

void initialise()
{
    // The static runs sodium_init once; it returns 1 if the library was already initialised, which
    // counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw vb::RuntimeError(vb::ErrorNumber::OutOfMemory, QStringLiteral("cipher"));
}

} // namespace

Strength strength() { return currentStrength; }

void setStrength(Strength strength) { currentStrength = strength; }

QString makeVerifier(const QString &password)
{
    if (password.isEmpty())
        return {};
    initialise();
    // verify must use the same encoding, or a password with non-ASCII characters would no longer
    // match.
    const QByteArray bytes = password.toUtf8();
    const bool minimal = currentStrength == Strength::Minimal;
    const unsigned long long opsLimit = minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memLimit = minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), bytes.constData(), quint64(bytes.size()), opsLimit, memLimit) != 0)
        throw vb::RuntimeError(vb::ErrorNumber::OutOfMemory, QStringLiteral("cipher"));
    return QString::fromLatin1(out.data());
}

bool verify(const QString &verifier, const QString &typed)
{
    if (verifier.isEmpty())
        return typed.isEmpty();
    // The hashing costs come from the stored text, so they are checked before the work starts.
    if (!isVerifier(verifier))
        return false;
    initialise();
    const QByteArray stored = verifier.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

bool isVerifier(const QString &text)
{
    // $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>, salt and hash in unpadded base64.
    // A verifier read from a file may ask for any amount of work: beyond the interactive limits (what
    // makeVerifier ever uses) it is refused, so that checking a password never takes gigabytes or minutes.
    static const QRegularExpression form(
        QStringLiteral("^\\$argon2id\\$v=\\d+\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,3})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    // The library's size includes the terminating zero, so the text itself must be shorter.
    if (text.size() >= int(crypto_pwhash_STRBYTES))
        return false;
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    // At most ten digits were matched, so the conversion cannot overflow 64 bits.
    const quint64 memoryKiB = match.captured(1).toULongLong();
    const quint64 passes = match.captured(2).toULongLong();
    const quint64 lanes = match.captured(3).toULongLong();
    // The library's limit is in bytes and the text's in KiB: 67108864 / 1024 allows up to 65536.
    return memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE
           && lanes == 1;
}

} // namespace cipher
