/*
 * Remembers which character was last drawn with each glyph of a face. record files the face under
 * its PostScript name and stores the character; drawnFor finds the face by that name, maps a
 * character to a glyph through it and looks the glyph up. Both work under the mutex of one
 * process-wide store, which is emptied when the application object is destroyed.
 */
#include "platform/gdi/glyphorigins.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QtEndian>

namespace gdi::glyphorigins {

namespace {

struct Store
{
    QMutex mutex;
    QHash<QString, QByteArray> names; // by family and style
    QHash<QByteArray, QRawFont> faces;
    QHash<QPair<QByteArray, quint32>, char32_t> characters;
    bool forgottenOnQuit = false;
};

Store &store()
{
    static Store kept;
    return kept;
}

// The faces hold font engines: they go before the application does, not at exit.
void forget()
{
    Store &kept = store();
    const QMutexLocker lock(&kept.mutex);
    kept.faces.clear();
    kept.names.clear();
    kept.characters.clear();
    kept.forgottenOnQuit = false;
}

// Reading past the end gives 0, so an absent or truncated naming table counts no records and
// yields an empty name.
quint16 word(const QByteArray &table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 glyphOf(const QRawFont &face, char32_t character)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

} // namespace

QByteArray postscriptName(const QRawFont &face)
{
    constexpr quint16 postscriptNameId = 6;
    const QByteArray table = face.fontTable("name");
    const quint16 count = word(table, 2);
    const qsizetype strings = word(table, 4);
    for (quint16 i = 0; i < count; ++i) {
        // The header takes 6 bytes and each record 12, so the record with index 2 starts at byte
        // 30. String offsets count from the string storage, not from the table's start.
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (word(table, record + 6) != postscriptNameId)
            continue;
        const quint16 platform = word(table, record);
        const qsizetype length = word(table, record + 8);
        const qsizetype offset = strings + word(table, record + 10);
        if (offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(offset, length);
        if (platform == 1)
            return bytes; // Macintosh Roman: ASCII for a PostScript name
        // These platforms store big-endian UTF-16; the low byte of each pair is enough for an
        // ASCII name.
        if (platform == 3 || platform == 0) {
            QByteArray name;
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
                name += char(bytes[at + 1]);
            return name;
        }
    }
    return {};
}

void record(const QRawFont &face, quint32 glyph, char32_t character)
{
    Store &kept = store();
    const QMutexLocker lock(&kept.mutex);
    if (!kept.forgottenOnQuit && QCoreApplication::instance()) {
        qAddPostRoutine(forget);
        kept.forgottenOnQuit = true;
    }
    // Caching the name by family and style means the naming table is parsed once per face, not for
    // each glyph.
    const QString faceKey = face.familyName() + QChar(u'\n') + face.styleName();
    auto name = kept.names.find(faceKey);
    if (name == kept.names.end()) {
        name = kept.names.insert(faceKey, postscriptName(face));
        kept.faces.insert(name.value(), face);
    }
    kept.characters.insert({name.value(), glyph}, character);
}

char32_t drawnFor(const QByteArray &postscriptName, char32_t mapped)
{
    Store &kept = store();
    const QMutexLocker lock(&kept.mutex);
    const auto face = kept.faces.constFind(postscriptName);
    if (face == kept.faces.cend())
        return 0;
    return kept.characters.value({postscriptName, glyphOf(face.value(), mapped)}, 0);
}

} // namespace gdi::glyphorigins
