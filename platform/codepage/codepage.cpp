#include "platform/codepage/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace codepage {

namespace {

constexpr const char *encodingName = "GBK";

// Opening a converter costs far more than converting a field: one of each per thread, reused until a
// conversion fails (a failure stays recorded in the converter, so a fresh one takes over).
template <typename Converter>
Converter &reusable()
{
    thread_local std::optional<Converter> converter;
    if (!converter || converter->hasError())
        converter.emplace(encodingName, QStringConverter::Flag::Stateless);
    return *converter;
}

QStringEncoder &encoder() { return reusable<QStringEncoder>(); }
QStringDecoder &decoder() { return reusable<QStringDecoder>(); }

// Two for a surrogate pair starting at index, one for any other character.
qsizetype characterLength(QStringView text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// One character (a code point, a surrogate pair counting as one) in GBK, or "?" when GBK has no form for it.
QByteArray encodeOne(QStringView character)
{
    QStringEncoder &converter = encoder();
    QByteArray bytes = converter.encode(character);
    if (converter.hasError() || bytes.isEmpty() || (bytes == "?" && character != u"?"))
        return QByteArrayLiteral("?");
    return bytes;
}

} // namespace

namespace {

const std::array<char16_t, 0x10000> &pairTableInverse();

} // namespace

QByteArray toGbk(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    // Most fields hold only ASCII and two-byte characters: those are looked up, the rest goes to the converter.
    const std::array<char16_t, 0x10000> &pairs = pairTableInverse();
    QByteArray looked(text.size() * 2, Qt::Uninitialized);
    char *out = looked.data();
    bool complete = true;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            *out++ = char(unit);
            continue;
        }
        const char16_t pair = pairs[unit];
        if (!pair) {
            complete = false;
            break;
        }
        *out++ = char(pair >> 8);
        *out++ = char(pair & 0xFF);
    }
    if (complete) {
        looked.truncate(out - looked.constData());
        return looked;
    }
    QStringEncoder &converter = encoder();
    QByteArray bytes = converter.encode(text);
    if (!converter.hasError() && bytes.size() >= text.size())
        return bytes;
    // Some character has no GBK form: convert character by character so that each becomes "?".
    QByteArray result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = characterLength(text, i);
        result += encodeOne(text.mid(i, step));
        i += step;
    }
    return result;
}

namespace {

// GBK's two-byte characters: a lead byte 0x81-0xFE, a trail byte 0x40-0xFE.
constexpr int firstLead = 0x81;
constexpr int firstTrail = 0x40;
constexpr int trailCount = 0xFE - firstTrail + 1;
constexpr int pairCount = (0xFE - firstLead + 1) * trailCount;

// Every two-byte character decoded once through the converter, 0 where it has none: a field is then decoded by
// looking its characters up, which is most of what loading a bid's records costs.
const std::array<char16_t, pairCount> &pairTable()
{
    static const std::array<char16_t, pairCount> table = [] {
        std::array<char16_t, pairCount> decoded{};
        std::optional<QStringDecoder> converter;
        for (int index = 0; index < pairCount; ++index) {
            if (!converter || converter->hasError())
                converter.emplace(encodingName, QStringConverter::Flag::Stateless);
            const char pair[2] = {char(firstLead + index / trailCount), char(firstTrail + index % trailCount)};
            const QString text = converter->decode(QByteArrayView(pair, 2));
            if (!converter->hasError() && text.size() == 1 && text[0] != QChar::ReplacementCharacter)
                decoded[size_t(index)] = text[0].unicode();
        }
        return decoded;
    }();
    return table;
}

// For each character the lead and trail byte the converter gives it, where that is one of the pairs of
// pairTable(); 0 for every other character. Made once from the converter's own answers.
const std::array<char16_t, 0x10000> &pairTableInverse()
{
    static const std::unique_ptr<std::array<char16_t, 0x10000>> table = [] {
        auto pairs = std::make_unique<std::array<char16_t, 0x10000>>();
        pairs->fill(0);
        std::optional<QStringEncoder> converter;
        for (const char16_t character : pairTable()) {
            if (!character || QChar::isSurrogate(character))
                continue;
            if (!converter || converter->hasError())
                converter.emplace(encodingName, QStringConverter::Flag::Stateless);
            const QByteArray bytes = converter->encode(QStringView(&character, 1));
            if (converter->hasError() || bytes.size() != 2)
                continue;
            const int lead = uchar(bytes[0]);
            const int trail = uchar(bytes[1]);
            if (lead >= firstLead && lead <= 0xFE && trail >= firstTrail && trail <= 0xFE)
                (*pairs)[character] = char16_t(lead << 8 | trail);
        }
        return pairs;
    }();
    return *table;
}

// Through the converter, for what the table does not hold.
QString decodeByConverter(QByteArrayView bytes)
{
    QStringDecoder &converter = decoder();
    QString text = converter.decode(bytes);
    if (!converter.hasError())
        return text;
    // Decode piecewise so that each bad byte becomes "?" instead of vanishing.
    QString result;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80) {
            result += QLatin1Char(char(lead));
            ++i;
            continue;
        }
        if (i + 1 < bytes.size()) {
            QStringDecoder &pair = decoder();
            const QString decoded = pair.decode(bytes.sliced(i, 2));
            if (!pair.hasError() && decoded.size() >= 1 && decoded.size() <= 2 && !decoded.contains(QChar::ReplacementCharacter)) {
                result += decoded;
                i += 2;
                continue;
            }
        }
        QStringDecoder &single = decoder();
        const QString decoded = single.decode(bytes.sliced(i, 1));
        result += (!single.hasError() && decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
                      ? decoded
                      : QStringLiteral("?");
        ++i;
    }
    return result;
}

} // namespace

QString fromGbk(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    const std::array<char16_t, pairCount> &table = pairTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    char16_t *const begin = out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int lead = uchar(bytes[i]);
        if (lead < 0x80) {
            *out++ = char16_t(lead);
            continue;
        }
        const int trail = i + 1 < bytes.size() ? uchar(bytes[i + 1]) : 0;
        const char16_t character = lead >= firstLead && lead <= 0xFE && trail >= firstTrail && trail <= 0xFE
                                       ? table[size_t((lead - firstLead) * trailCount + trail - firstTrail)]
                                       : 0;
        if (!character)
            return decodeByConverter(bytes);
        *out++ = character;
        ++i;
    }
    text.resize(out - begin);
    return text;
}

qsizetype firstUnencodable(QStringView text, qsizetype from)
{
    const std::array<char16_t, 0x10000> &pairs = pairTableInverse();
    const std::array<char16_t, pairCount> &decoded = pairTable();
    for (qsizetype i = std::max<qsizetype>(from, 0); i < text.size();) {
        const char16_t unit = text[i].unicode();
        const char16_t pair = pairs[unit];
        if (unit < 0x80 ||
            (pair && decoded[size_t(((pair >> 8) - firstLead) * trailCount + (pair & 0xFF) - firstTrail)] == unit)) {
            ++i;
            continue;
        }
        const qsizetype step = characterLength(text, i);
        const QStringView character = text.sliced(i, step);
        if (fromGbk(encodeOne(character)) != character)
            return i;
        i += step;
    }
    return -1;
}

QString unencodableCharacters(QStringView text)
{
    QStringList found;
    for (qsizetype i = firstUnencodable(text); i >= 0; i = firstUnencodable(text, i + characterLength(text, i))) {
        const QString character = text.sliced(i, characterLength(text, i)).toString();
        if (!found.contains(character))
            found << character;
    }
    return found.isEmpty() ? QString() : QStringLiteral("“") + found.join(QStringLiteral("”“")) + QStringLiteral("”");
}

int byteLength(QStringView text) { return int(toGbk(text).size()); }

bool isDoubleByte(char32_t character)
{
    if (character < 0x80 || character > 0x10FFFF) // beyond Unicode is no character at all
        return false;
    const QString text = QString::fromUcs4(&character, 1);
    return toGbk(text).size() == 2;
}

QString leftBytes(QStringView text, int byteCount)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype step = characterLength(text, end);
        const int width = int(toGbk(text.mid(end, step)).size());
        if (used + width > byteCount)
            break;
        used += width;
        end += step;
    }
    return text.left(end).toString();
}

} // namespace codepage
