#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

// The texts a stream read lately, by their stored bytes: equal short texts of one file (posts, titles, years,
// remarks, project names) come back as one shared QString instead of a new copy each, which spares an
// allocation per field. The table is direct-mapped and keeps its own copy of each key, so it does not care
// whether the stream's bytes change or move, and no content can make a look-up cost more than one compare.
namespace binfile {

class TextCache
{
public:
    // Texts longer than this are decoded every time: they rarely repeat, and each slot holds one key.
    static constexpr qsizetype longestKey = 64;
    static bool holds(qsizetype size) { return size > 0 && size <= longestKey; }

    // The text of GBK bytes (holds(bytes.size()) must be true).
    QString decoded(QByteArrayView bytes);

private:
    struct Slot
    {
        qsizetype size = 0; // 0: empty
        std::array<char, longestKey> key;
        QString text;
    };
    static constexpr size_t slotCount = 256;

    std::array<Slot, slotCount> m_slots;
};

} // namespace binfile
