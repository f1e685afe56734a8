/*
 * Looks up and replaces single keys in ini text, reading the whole file again on each call and
 * caching nothing. Reads go through readValue, which decodes the lines, finds the section and
 * scans its keys; readString and readInteger add the fallback and the number parsing. writeString
 * searches the decoded lines but edits the raw bytes at the same index, so lines it does not touch
 * never pass through the codec. This relies on decoded giving exactly one text per stored line.
 */
#include "platform/ini/profile.h"

#include "platform/binfile/file.h"
#include "platform/codepage/codepage.h"

#include <QFile>
#include <QList>

using namespace Qt::StringLiterals;

namespace ini {

namespace {

// The file's lines as stored, without their line ends; a missing or unreadable file has none.
QList<QByteArray> linesOf(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = in.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Splitting "a=1\r\n" gives "a=1" and an empty piece after the last break. Were that piece
    // kept, each write would add a blank line at the end. An empty file likewise comes out as no
    // lines.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the end of the last line
    return lines;
}

bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// "[name]": the name; none for any other line.
std::optional<QString> sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    // A length of -1 takes the rest of the line, so "[abc" still names the section abc. Text after
    // the first "]" is ignored.
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct KeyLine
{
    QString key;
    QString value;
};

// "key=value": both trimmed; none for a comment or a line without "=".
std::optional<KeyLine> keyLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    // The first "=" divides the line, so "a=b=c" is key a with value "b=c".
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0 || trimmed.startsWith(u';'))
        return std::nullopt;
    return KeyLine{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

QString unquoted(const QString &value)
{
    // The size test keeps a value that is one lone quote from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Where a section's lines are: its heading line and the line after its last line; heading -1 when missing.
struct SectionPlace
{
    qsizetype heading = -1;
    qsizetype end = -1;
};

// The section ends at the next heading of whatever name, or at the end of the file, so a later
// section with the same name is not searched.
SectionPlace findSection(const QList<QString> &lines, const QString &section)
{
    SectionPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines.at(i));
        if (!name)
            continue;
        if (place.heading >= 0) {
            place.end = i;
            return place;
        }
        if (sameName(*name, section))
            place.heading = i;
    }
    place.end = lines.size();
    return place;
}

QList<QString> decoded(const QList<QByteArray> &lines)
{
    QList<QString> texts;
    texts.reserve(lines.size());
    for (const QByteArray &line : lines)
        texts << codepage::fromGbk(line);
    return texts;
}

} // namespace

std::optional<QString> readValue(const QString &file, const QString &section, const QString &key)
{
    const QList<QString> lines = decoded(linesOf(file));
    const SectionPlace place = findSection(lines, section);
    if (place.heading < 0)
        return std::nullopt;
    for (qsizetype i = place.heading + 1; i < place.end; ++i) {
        const std::optional<KeyLine> found = keyLine(lines.at(i));
        if (found && sameName(found->key, key))
            return unquoted(found->value);
    }
    return std::nullopt;
}

QString readString(const QString &file, const QString &section, const QString &key, const QString &fallback)
{
    return readValue(file, section, key).value_or(fallback);
}

qint32 readInteger(const QString &file, const QString &section, const QString &key, qint32 fallback)
{
    const std::optional<QString> value = readValue(file, section, key);
    if (!value || value->isEmpty())
        return fallback;
    qsizetype i = 0;
    bool negative = false;
    if (value->at(i) == u'+' || value->at(i) == u'-')
        negative = value->at(i++) == u'-';
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967295" comes out
    // as -1. A lone sign has no digits and gives 0.
    quint32 number = 0;
    for (; i < value->size() && value->at(i) >= u'0' && value->at(i) <= u'9'; ++i)
        number = number * 10 + quint32(value->at(i).unicode() - u'0');
    return qint32(negative ? 0u - number : number);
}

bool isStorable(const QString &text)
{
    // A line break inside a value would make the rest of it a line of its own at the next read.
    if (text.contains(u'\r') || text.contains(u'\n'))
        return false;
    return codepage::firstUnencodable(text) < 0;
}

bool writeString(const QString &file, const QString &section, const QString &key, const QString &value)
{
    const QString name = section.trimmed();
    const QString keyName = key.trimmed();
    // These names would not read back as written: "]" would end the heading early, "=" would move
    // the split, and a leading ";" or "[" would turn the key line into a comment or a heading.
    if (name.isEmpty() || keyName.isEmpty() || name.contains(u']') || keyName.contains(u'=') ||
        keyName.startsWith(u';') || keyName.startsWith(u'[') || !isStorable(name) || !isStorable(keyName) ||
        !isStorable(value))
        return false;

    QList<QByteArray> lines = linesOf(file);
    const QList<QString> texts = decoded(lines);
    const SectionPlace place = findSection(texts, name);
    if (place.heading < 0) {
        lines << codepage::toGbk(u'[' + name + u']') << codepage::toGbk(keyName + u'=' + value);
    } else {
        qsizetype keyAt = -1;
        // Tracks the last line that is not blank, so a new key goes above the blank lines before
        // the next heading. With the heading at 0, a key at 1, a blank at 2 and the next heading
        // at 3, it is inserted at 2.
        qsizetype lastFilled = place.heading;
        for (qsizetype i = place.heading + 1; i < place.end && keyAt < 0; ++i) {
            const std::optional<KeyLine> found = keyLine(texts.at(i));
            if (found && sameName(found->key, keyName))
                keyAt = i;
            if (!texts.at(i).trimmed().isEmpty())
                lastFilled = i;
        }
        if (keyAt >= 0) // the key keeps the spelling it has in the file
            lines[keyAt] = codepage::toGbk(keyLine(texts.at(keyAt))->key + u'=' + value);
        else
            lines.insert(lastFilled + 1, codepage::toGbk(keyName + u'=' + value));
    }
    try {
        // All lines are joined with CR LF, so a file that had bare LF ends is converted by its
        // first write.
        binfile::writeWholeFile(file, lines.join("\r\n") + "\r\n");
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

} // namespace ini
