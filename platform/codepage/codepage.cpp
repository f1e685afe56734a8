#include "platform/codepage/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

QByteArray toGbk(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder &converter = encoder();
    QByteArray bytes = converter.encode(text);
    if (!converter.hasError() && bytes.size() >= text.size())
        return bytes;
    // Some character has no GBK form: convert character by character so that each becomes "?".
    QByteArray result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        result += encodeOne(text.mid(i, step));
        i += step;
    }
    return result;
}

QString fromGbk(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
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
        const qsizetype step = (text[end].isHighSurrogate() && end + 1 < text.size()) ? 2 : 1;
        const int width = int(toGbk(text.mid(end, step)).size());
        if (used + width > byteCount)
            break;
        used += width;
        end += step;
    }
    return text.left(end).toString();
}

} // namespace codepage
