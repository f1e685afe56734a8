#pragma once

#include "platform/vb/error.h"
#include "platform/vb/variant.h"

#include <QByteArray>
#include <QString>

#include <memory>

// VB's binary file access (Put and Get of packed records): little-endian values written field by field
// with no gaps, at 1-based byte positions. Texts are a 16-bit byte count then their GBK bytes; variants a
// 16-bit type code then the value.
namespace binfile {

class TextCache;

namespace ErrorNumber {
constexpr int InvalidFileFormat = 321;
}

// A stored file that cannot be read as it should: what is wrong and where (1-based byte position). It is
// always the content's fault; a disk that fails is a plain vb::RuntimeError (57, 61, 75).
class FormatError : public vb::RuntimeError
{
public:
    FormatError(int number, const QString &problem, qint64 position, const QString &fileName = {});

    const QString &problem() const { return m_problem; }
    qint64 position() const { return m_position; }
    const QString &fileName() const { return m_fileName; }

    // The same error, naming the file it came from.
    FormatError inFile(const QString &fileName) const;

private:
    QString m_problem;
    qint64 m_position = 0;
    QString m_fileName;
};

// A text with a character that GBK has no form for: writers refuse it rather than store "?" in its place, so
// no save ever alters what was typed. The description names the text (a long one by the part around the first
// such character) and the characters. Error 380, as for a text too long.
class UnstorableText : public vb::RuntimeError
{
public:
    explicit UnstorableText(const QString &text);

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A cursor over the bytes of a file held in memory (File reads them in one go and writes them back in one
// go). Reading past the end throws FormatError (error 62) naming the position; writing past the end
// extends the bytes, zero-filling any gap, as Put does.
class Stream
{
public:
    explicit Stream(QByteArray &bytes);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The position of the next byte read or written, counted from 1 (VB's Seek).
    qint64 position() const { return m_offset + 1; }
    void seek(qint64 position);
    qint64 size() const { return m_bytes.size(); }
    bool atEnd() const { return m_offset >= m_bytes.size(); }
    // Bytes from the current position to the end (0 when the position lies beyond it).
    qint64 remaining() const { return m_offset < m_bytes.size() ? m_bytes.size() - m_offset : 0; }

    void putByte(quint8 value);
    void putInteger(vb::Integer value);
    void putLong(vb::Long value);
    void putSingle(vb::Single value);
    void putDouble(double value);
    void putCurrency(qint64 tenThousandths);
    void putBoolean(bool value); // 16-bit, True = -1
    // A text over 65535 GBK bytes is refused (error 380), a text GBK cannot hold with UnstorableText; either
    // leaves the stream as it was.
    void putString(QStringView text);
    void putVariant(const vb::Variant &value);
    void putBytes(const QByteArray &bytes);

    quint8 getByte();
    vb::Integer getInteger();
    vb::Long getLong();
    vb::Single getSingle();
    double getDouble();
    qint64 getCurrency();
    bool getBoolean(); // any non-zero value is True
    // Equal short texts read from one stream come back sharing one QString.
    QString getString();
    vb::Variant getVariant(); // an unknown type code is refused as a damaged file
    QByteArray getBytes(qint64 count);

    // A Long count or size stored before a list, refused as damaged unless 0 <= count <= maximum.
    // Read counts through this before allocating anything for them.
    vb::Long getCount(vb::Long maximum, const QString &what);
    // The same for a 16-bit count.
    vb::Integer getIntegerCount(vb::Integer maximum, const QString &what);

    // Throws a FormatError at the current position (or at the given one).
    [[noreturn]] void fail(const QString &problem) const;
    [[noreturn]] void failAt(qint64 position, const QString &problem) const;

private:
    void write(const void *data, qint64 size);
    // The next size bytes, stepped over; past the end throws.
    const char *take(qint64 size);
    [[noreturn]] void failTruncated() const;
    template <typename T>
    void putLittleEndian(T value);
    template <typename T>
    T getLittleEndian();

    QByteArray &m_bytes;
    qint64 m_offset = 0;
    std::unique_ptr<TextCache> m_texts; // made by the first text read
};

} // namespace binfile
