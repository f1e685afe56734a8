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

// Where the first character that GBK cannot hold starts in text (a surrogate pair counts as one character, at
// its first half), searching from index from; -1 when every character reads back from its GBK form as written.
// A file holds its texts in GBK only, so a writer refuses text with such a character rather than store it
// altered.
qsizetype firstUnencodable(QStringView text, qsizetype from = 0);

// The characters of text that GBK cannot hold, each once, in the order they first occur, each in quotes
// ("“😀”“한”"), as a message names them; empty when there are none.
QString unencodableCharacters(QStringView text);

// Length of the text in GBK bytes (VB's LenB of the ANSI form).
int byteLength(QStringView text);

// True when the character takes two bytes in GBK.
bool isDoubleByte(char32_t character);

// The longest prefix of text whose GBK form has at most byteCount bytes; a double-byte character
// is never cut in half.
QString leftBytes(QStringView text, int byteCount);

} // namespace codepage
