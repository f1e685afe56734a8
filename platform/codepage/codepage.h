#pragma once

#include <QByteArray>
#include <QString>

// Code page 936 (GBK), the code page of every text in the stored files and of text measured for drawing.
namespace codepage {

// Converters are opened once per thread and reused.
// A character with no GBK form becomes "?" (one byte per code point, as the Windows conversion gives): no
// character is ever dropped.
QByteArray toGbk(QStringView text);
// Bytes that are not valid GBK become "?".
QString fromGbk(QByteArrayView bytes);

// Length of the text in GBK bytes (VB's LenB of the ANSI form).
int byteLength(QStringView text);

// True when the character takes two bytes in GBK.
bool isDoubleByte(char32_t character);

// The longest prefix of text whose GBK form has at most byteCount bytes; a double-byte character
// is never cut in half.
QString leftBytes(QStringView text, int byteCount);

} // namespace codepage
