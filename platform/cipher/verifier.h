#pragma once

#include <QString>

// Password verifiers: a password is kept only as a one-way Argon2id verifier (libsodium's
// crypto_pwhash_str, with a random salt inside the verifier text) and a typed password is checked with the
// verify call. Nothing can be deciphered. The empty password stays the empty text: no password in force.
namespace cipher {

// How much work one verifier costs. Interactive (the default) is libsodium's interactive limit, meant for
// passwords typed at a desk: about 64 MiB and a fraction of a second per verifier. Minimal is the library's
// lowest limit, for test runs only; it keeps verifiers valid but weak.
enum class Strength { Interactive, Minimal };

Strength strength();
void setStrength(Strength strength);

// The verifier of a password; the empty password gives the empty text. Fails with run-time error 7 when
// the memory for the hash cannot be had.
QString makeVerifier(const QString &password);

// True when the typed password matches the verifier. The empty verifier matches only the empty password;
// a text that is no verifier matches nothing.
bool verify(const QString &verifier, const QString &typed);

// True for a text in the verifier form that makeVerifier gives.
bool isVerifier(const QString &text);

} // namespace cipher
