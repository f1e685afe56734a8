#include "platform/codepage/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

namespace {
constexpr const char *encodingName = "GBK";
}

QByteArray toGbk(QStringView text)
{
    QStringEncoder encoder(encodingName, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString fromGbk(const QByteArray &bytes)
{
    QStringDecoder decoder(encodingName, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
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
            QStringDecoder pair(encodingName, QStringConverter::Flag::Stateless);
            const QString decoded = pair.decode(bytes.mid(i, 2));
            if (!pair.hasError() && decoded.size() >= 1 && decoded.size() <= 2 && !decoded.contains(QChar::ReplacementCharacter)) {
                result += decoded;
                i += 2;
                continue;
            }
        }
        QStringDecoder single(encodingName, QStringConverter::Flag::Stateless);
        const QString decoded = single.decode(bytes.mid(i, 1));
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
