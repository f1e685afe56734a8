/*
 * Keeps one offset over a byte array that the caller owns, and turns typed values into
 * little-endian bytes and back. Puts end in write, which overwrites and then extends; gets end in
 * take, which checks the bounds before it hands out bytes. Apart from a variant's type code and a
 * text's byte count nothing describes the stored values, so gets must follow the order and types
 * of the puts. The stream holds only a reference, so the array must outlive it.
 */
#include "platform/binfile/stream.h"

#include "platform/binfile/textcache.h"
#include "platform/codepage/codepage.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace binfile {

// The problem text is inserted last, so a percent sign in it is not taken for a placeholder. The
// parts are also kept separately, because inFile needs them to compose the message again.
FormatError::FormatError(int number, const QString &problem, qint64 position, const QString &fileName)
    : vb::RuntimeError(number,
                       (fileName.isEmpty() ? QString() : u"文件“%1”"_s.arg(fileName))
                           + u"第 %1 字节处：%2"_s.arg(position).arg(problem),
                       {}),
      m_problem(problem), m_position(position), m_fileName(fileName)
{
}

FormatError FormatError::inFile(const QString &fileName) const
{
    return FormatError(number(), m_problem, m_position, fileName);
}

namespace {

// Counted in UTF-16 units, as QString counts its size.
constexpr qsizetype shownLength = 40;

// The text as a message quotes it: a long one by the part around its first character GBK cannot hold.
QString excerpt(const QString &text)
{
    if (text.size() <= shownLength)
        return text;
    // A quarter of the excerpt goes before the offending character: with the first one at index
    // 100 of a long text, the excerpt runs from 90 up to 130.
    qsizetype start = std::max<qsizetype>(0, codepage::firstUnencodable(text) - shownLength / 4);
    // Both ends move outwards by one unit rather than cut a surrogate pair in half.
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    qsizetype end = std::min(text.size(), start + shownLength);
    if (end < text.size() && text[end - 1].isHighSurrogate())
        ++end;
    return (start > 0 ? u"…"_s : QString()) + text.sliced(start, end - start) + (end < text.size() ? u"…"_s : QString());
}

} // namespace

UnstorableText::UnstorableText(const QString &text)
    : vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue,
                       u"文本“%1”中的 %2 不在 GBK 字符集内，文件不能保存，请改掉后再保存。"_s.arg(
                           excerpt(text), codepage::unencodableCharacters(text)),
                       {}),
      m_text(text)
{
}

Stream::Stream(QByteArray &bytes) : m_bytes(bytes) {}

Stream::~Stream() = default;

void Stream::seek(qint64 position)
{
    // Only positions below 1 are refused. One beyond the end is allowed: a later write fills the
    // gap, and a later read of a value fails as truncated.
    if (position < 1)
        throw vb::RuntimeError(63, u"记录号错误"_s, {});
    m_offset = position - 1;
}

void Stream::write(const void *data, qint64 size)
{
    if (m_offset > m_bytes.size())
        m_bytes.append(m_offset - m_bytes.size(), '\0');
    // The part that lands on existing bytes replaces them and the rest is appended: 4 bytes
    // written at offset 8 of a 10-byte array overwrite 2 and add 2.
    const qint64 overlap = std::min<qint64>(size, m_bytes.size() - m_offset);
    if (overlap > 0)
        std::memcpy(m_bytes.data() + m_offset, data, size_t(overlap));
    if (overlap < size)
        m_bytes.append(static_cast<const char *>(data) + overlap, size - overlap);
    m_offset += size;
}

void Stream::failTruncated() const
{
    throw FormatError(vb::ErrorNumber::InputPastEndOfFile, u"数据不完整，文件已截断"_s, position());
}

// The pointer leads into the array itself, so callers copy or decode from it before anything can
// change the array. The offset moves only when the whole size is there.
inline const char *Stream::take(qint64 size)
{
    // Compared as what is left, so that a huge count cannot overflow the sum.
    if (size < 0 || size > remaining())
        failTruncated();
    const char *const data = m_bytes.constData() + m_offset;
    m_offset += size;
    return data;
}

template <typename T>
void Stream::putLittleEndian(T value)
{
    const T stored = qToLittleEndian(value);
    write(&stored, sizeof(T));
}

template <typename T>
T Stream::getLittleEndian()
{
    T stored;
    // Copied rather than read through a cast pointer, since packed fields may start at an
    // unaligned address.
    std::memcpy(&stored, take(sizeof(T)), sizeof(T));
    return qFromLittleEndian(stored);
}

void Stream::putByte(quint8 value) { write(&value, 1); }
void Stream::putInteger(vb::Integer value) { putLittleEndian<qint16>(value); }
void Stream::putLong(vb::Long value) { putLittleEndian<qint32>(value); }
// The value is already scaled by ten thousand: an amount of 1.5 arrives as 15000.
void Stream::putCurrency(qint64 value) { putLittleEndian<qint64>(value); }
void Stream::putBoolean(bool value) { putInteger(value ? -1 : 0); }

void Stream::putSingle(vb::Single value)
{
    // The bit pattern travels as an integer of the same width, so byte order is handled in one
    // place and the value comes back bit for bit.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    putLittleEndian<quint32>(bits);
}

void Stream::putDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    putLittleEndian<quint64>(bits);
}

void Stream::putString(QStringView text)
{
    // Both refusals come before the first write, so a rejected text leaves no stray count behind.
    if (codepage::firstUnencodable(text) >= 0)
        throw UnstorableText(text.toString());
    const QByteArray bytes = codepage::toGbk(text);
    if (bytes.size() > std::numeric_limits<quint16>::max())
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue, u"文本过长，无法保存（超过 65535 字节）"_s, {});
    // The count is in bytes, not characters: two Chinese characters of two bytes each store the
    // count 4 and take 6 bytes in all.
    putLittleEndian<quint16>(quint16(bytes.size()));
    write(bytes.constData(), bytes.size());
}

void Stream::putVariant(const vb::Variant &value)
{
    // The code goes first because getVariant chooses how to read the value by it. Empty and Null
    // are the code alone, 2 bytes.
    putInteger(qint16(value.type()));
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
        break;
    case vb::VarType::Integer:
    case vb::VarType::Boolean:
        putInteger(qint16(value.wholeValue()));
        break;
    case vb::VarType::Long:
        putLong(qint32(value.wholeValue()));
        break;
    case vb::VarType::Single:
        putSingle(float(value.realValue()));
        break;
    case vb::VarType::Double:
    case vb::VarType::Date:
        putDouble(value.realValue());
        break;
    case vb::VarType::Currency:
        putCurrency(value.wholeValue());
        break;
    case vb::VarType::String:
        putString(value.textValue());
        break;
    case vb::VarType::Byte:
        putByte(quint8(value.wholeValue()));
        break;
    }
}

void Stream::putBytes(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }

quint8 Stream::getByte()
{
    return quint8(*take(1));
}

vb::Integer Stream::getInteger() { return getLittleEndian<qint16>(); }
vb::Long Stream::getLong() { return getLittleEndian<qint32>(); }
qint64 Stream::getCurrency() { return getLittleEndian<qint64>(); }
bool Stream::getBoolean() { return getInteger() != 0; }

vb::Single Stream::getSingle()
{
    const quint32 bits = getLittleEndian<quint32>();
    vb::Single value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double Stream::getDouble()
{
    const quint64 bits = getLittleEndian<quint64>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString Stream::getString()
{
    const quint16 count = getLittleEndian<quint16>();
    const QByteArrayView bytes(take(count), count);
    // Empty texts and those over 64 bytes bypass the cache, whose decoded requires a size that
    // holds accepts.
    if (!TextCache::holds(count))
        return codepage::fromGbk(bytes);
    // Made only when needed, so a stream that reads no short text never pays for the table of
    // slots.
    if (!m_texts)
        m_texts = std::make_unique<TextCache>();
    return m_texts->decoded(bytes);
}

vb::Variant Stream::getVariant()
{
    // Noted before the read moves the offset, so that an error points at the type code and not
    // past it.
    const qint64 tagPosition = position();
    const qint16 code = getInteger();
    // Tested on the raw number, before it is cast to the enumeration.
    if (!vb::isStorableVarType(code))
        failAt(tagPosition, u"未知的变体类型 %1"_s.arg(code));
    switch (vb::VarType(code)) {
    case vb::VarType::Empty:
        return {};
    case vb::VarType::Null:
        return vb::Variant::null();
    case vb::VarType::Integer:
        return vb::Variant(getInteger());
    case vb::VarType::Boolean:
        return vb::Variant(getInteger() != 0);
    case vb::VarType::Long:
        return vb::Variant(getLong());
    case vb::VarType::Single:
        return vb::Variant(getSingle());
    case vb::VarType::Double:
        return vb::Variant(getDouble());
    case vb::VarType::Date:
        return vb::Variant::date(getDouble());
    case vb::VarType::Currency:
        return vb::Variant::currency(getCurrency());
    case vb::VarType::String:
        return vb::Variant(getString());
    case vb::VarType::Byte:
        return vb::Variant::byte(getByte());
    }
    // Reached only if a code passes the test above but has no case here; failAt does not return,
    // so no value is needed.
    failAt(tagPosition, u"未知的变体类型 %1"_s.arg(code));
}

QByteArray Stream::getBytes(qint64 count)
{
    // A negative count or one beyond the remaining bytes throws here, before anything is
    // allocated. The result is a copy, independent of the stream's array.
    const char *const data = take(count);
    return QByteArray(data, count);
}

vb::Long Stream::getCount(vb::Long maximum, const QString &what)
{
    // Kept so that a refused count is reported where it starts, not 4 bytes later.
    const qint64 at = position();
    const vb::Long count = getLong();
    if (count < 0 || count > maximum)
        failAt(at, u"%1 %2 超出范围（0 到 %3）"_s.arg(what).arg(count).arg(maximum));
    return count;
}

vb::Integer Stream::getIntegerCount(vb::Integer maximum, const QString &what)
{
    const qint64 at = position();
    const vb::Integer count = getInteger();
    if (count < 0 || count > maximum)
        failAt(at, u"%1 %2 超出范围（0 到 %3）"_s.arg(what).arg(count).arg(maximum));
    return count;
}

void Stream::fail(const QString &problem) const { failAt(position(), problem); }

void Stream::failAt(qint64 position, const QString &problem) const
{
    throw FormatError(ErrorNumber::InvalidFileFormat, problem, position);
}

} // namespace binfile
