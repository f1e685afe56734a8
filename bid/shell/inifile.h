#pragma once

#include "platform/vb/numeric.h"

#include <QString>

// The program's settings in its ini file beside it ("Ini000.ini" for the main program, each standalone
// program its own): single values read and written by section and key. No read or write reports an error to
// the user: a missing file, section or key gives the default, a value the file cannot hold is not written.
namespace bidshell {

// The ini file every routine here works on; start-up sets it.
extern QString IniFilePath;

// The stored value without the blanks around it; Default (trimmed) when the key is missing or empty.
QString GetIniString(const QString &Section, const QString &Key, const QString &Default);
// The stored whole number (a blank and a sign allowed before the digits); Default when the key is missing
// or empty. GetIniInteger raises run-time error 6 when the number does not fit 16 bits.
vb::Integer GetIniInteger(const QString &Section, const QString &Key, vb::Integer Default);
vb::Long GetIniLong(const QString &Section, const QString &Key, vb::Long Default);

void WriteIniString(const QString &Section, const QString &Key, const QString &Value);
// Numbers as Str writes them: " 2", "-15".
void WriteIniInteger(const QString &Section, const QString &Key, vb::Integer Value);
void WriteIniLong(const QString &Section, const QString &Key, vb::Long Value);

// Section "RecentFiles": a recent path by its key ("RecentFile1"), empty when none.
QString GetRecentFile(const QString &Key);
// A path the file cannot hold as it is (a line break, a character without a GBK form) is written as the empty
// value, so the key holds no path rather than an altered one and the next start skips it.
void SaveRecentFile(const QString &Key, const QString &Value);

} // namespace bidshell
