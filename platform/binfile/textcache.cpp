#include "platform/binfile/textcache.h"

#include "platform/codepage/codepage.h"

#include <QtGlobal>

#include <cstring>

namespace binfile {

namespace {

quint64 word(const char *at)
{
    quint64 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

quint64 mixed(quint64 hash, quint64 value)
{
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

// A quick hash of a short key, eight bytes at a time: it only spreads keys over the slots, and a key that
// shares a slot with another costs a decode, never a wrong text.
size_t slotOf(QByteArrayView bytes, size_t slotCount)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    quint64 hash = quint64(size);
    if (size >= 8) {
        qsizetype at = 0;
        for (; at + 8 < size; at += 8)
            hash = mixed(hash, word(data + at));
        hash = mixed(hash, word(data + size - 8)); // the last eight, overlapping the word before
    } else {
        quint64 value = 0;
        for (qsizetype at = 0; at < size; ++at)
            value = value << 8 | uchar(data[at]);
        hash = mixed(hash, value);
    }
    return size_t(hash % slotCount);
}

} // namespace

QString TextCache::decoded(QByteArrayView bytes)
{
    Slot &slot = m_slots[slotOf(bytes, slotCount)];
    if (slot.size == bytes.size() && std::memcmp(slot.key.data(), bytes.data(), size_t(bytes.size())) == 0)
        return slot.text;
    slot.text = codepage::fromGbk(bytes);
    slot.size = bytes.size();
    std::memcpy(slot.key.data(), bytes.data(), size_t(bytes.size()));
    return slot.text;
}

} // namespace binfile
