/*
 * Holds one key for the whole process; the setter replaces it only after checking every character.
 */
#include "platform/cipher/defaultkey.h"

using namespace Qt::StringLiterals;

namespace cipher {

namespace {

QString &currentKey()
{
    // Made at the first call, so even another file's static initialiser can use it.
    static QString key = u"Tuvak"_s; // the shipped default
    return key;
}

} // namespace

QString defaultKey() { return currentKey(); }

bool setDefaultKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar character : key) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7E)
            return false;
    }
    currentKey() = key;
    return true;
}

} // namespace cipher
