#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>

// Bytes of a bid file put together by hand, field by field, for fixtures that do not trust the writers.
namespace handbytes {

class Bytes
{
public:
    // Zeros up to the 1-based position, which the next value starts at.
    Bytes &at(qint64 position)
    {
        if (m_bytes.size() < position - 1)
            m_bytes.append(QByteArray(position - 1 - m_bytes.size(), '\0'));
        return *this;
    }
    // The unwritten byte behind a section.
    Bytes &spare() { return at(position() + 1); }
    qint64 position() const { return m_bytes.size() + 1; }

    Bytes &longValue(qint32 value) { return put(qToLittleEndian(value)); }
    Bytes &integer(qint16 value) { return put(qToLittleEndian(value)); }
    Bytes &boolean(bool value) { return integer(value ? -1 : 0); }
    Bytes &single(float value)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &value, 4);
        return put(qToLittleEndian(bits));
    }
    Bytes &text(const QString &value)
    {
        QStringEncoder gbk("GBK");
        const QByteArray bytes = gbk(value);
        integer(qint16(bytes.size()));
        m_bytes.append(bytes);
        return *this;
    }
    Bytes &texts(int count)
    {
        for (int i = 0; i < count; ++i)
            text({});
        return *this;
    }
    Bytes &emptyTag() { return integer(0); }
    Bytes &integerTag(qint16 value) { return integer(2).integer(value); }
    Bytes &longTag(qint32 value) { return integer(3).longValue(value); }
    Bytes &raw(const QByteArray &bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    const QByteArray &bytes() const { return m_bytes; }

private:
    template <typename T>
    Bytes &put(T value)
    {
        m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }

    QByteArray m_bytes;
};

} // namespace handbytes
