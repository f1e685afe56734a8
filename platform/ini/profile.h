#pragma once

#include <QString>

#include <optional>

// Ini files as the programs keep their settings: GBK text with CR LF line ends, "[section]" lines and
// "key=value" lines under them, read and written with the rules of the Windows profile functions.
//
// Reading: section and key names compare without regard to letter case and to blanks around them; the first
// section and the first key of a name count. A value loses the blanks around it and then one pair of equal
// quotes (' or ") around it. A line that begins with ";" is a comment. A missing file, section or key is no
// error.
//
// Writing replaces the key's line in place, or adds the key as the last line of its section, or adds the
// section with the key at the end of the file; the file is made when missing. Every other line stays as it
// was. Nothing is ever deleted. The file is replaced whole through a temporary file beside it, so a failed
// write leaves it as it was.
namespace ini {

// The value of a key; none when the file, the section or the key is missing. A value is read whole, however
// long.
std::optional<QString> readValue(const QString &file, const QString &section, const QString &key);

// The value, or fallback when the key is missing.
QString readString(const QString &file, const QString &section, const QString &key, const QString &fallback);

// The value read as a whole number: blanks, then an optional sign, then decimal digits up to the first other
// character (no digit gives 0; digits beyond 32 bits wrap). Fallback when the key is missing or empty.
qint32 readInteger(const QString &file, const QString &section, const QString &key, qint32 fallback);

// Whether a name or value can be stored as it is: no line break, and every character has a GBK form.
bool isStorable(const QString &text);

// Writes key=value (the value as given, blanks included). Refuses, writing nothing, an empty or unstorable
// section or key, a section name with "]", a key with "=", and an unstorable value. False when refused or when
// the file cannot be written.
bool writeString(const QString &file, const QString &section, const QString &key, const QString &value);

} // namespace ini
