/*
 * Passes single values between the program and the ini routines of the platform, reading
 * IniFilePath at each call, so a new path counts from the next call on. Numbers are written as
 * text through WriteIniString, and the recent-file pair works through the string pair with a fixed
 * section.
 */
#include "bid/shell/inifile.h"

#include "platform/ini/profile.h"
#include "platform/vb/numbertext.h"

using namespace Qt::StringLiterals;

namespace bidshell {

QString IniFilePath;

namespace {
const QString recentSection = u"RecentFiles"_s;
}

QString GetIniString(const QString &Section, const QString &Key, const QString &Default)
{
    // The empty default sends a missing key and an empty value the same way, to Default. Trimming
    // comes after that choice, so a value read as blanks alone gives an empty string, not Default.
    const QString value = ini::readString(IniFilePath, Section, Key, QString());
    return (value.isEmpty() ? Default : value).trimmed();
}

vb::Integer GetIniInteger(const QString &Section, const QString &Key, vb::Integer Default)
{
    return vb::toInteger(ini::readInteger(IniFilePath, Section, Key, Default));
}

vb::Long GetIniLong(const QString &Section, const QString &Key, vb::Long Default)
{
    return ini::readInteger(IniFilePath, Section, Key, Default);
}

void WriteIniString(const QString &Section, const QString &Key, const QString &Value)
{
    ini::writeString(IniFilePath, Section, Key, Value);
}

void WriteIniInteger(const QString &Section, const QString &Key, vb::Integer Value)
{
    WriteIniString(Section, Key, vb::Str(Value));
}

void WriteIniLong(const QString &Section, const QString &Key, vb::Long Value)
{
    WriteIniString(Section, Key, vb::Str(Value));
}

QString GetRecentFile(const QString &Key)
{
    return GetIniString(recentSection, Key, QString());
}

void SaveRecentFile(const QString &Key, const QString &Value)
{
    WriteIniString(recentSection, Key, ini::isStorable(Value) ? Value : QString());
}

} // namespace bidshell
