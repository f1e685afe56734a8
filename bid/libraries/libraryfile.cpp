/*
 * Turns the three kinds of library into one byte layout and back, first in memory and then on
 * disk. Overloads of writeEntry, readEntry and minEntryBytes pick the record format from the
 * argument type, so bytesOf and readInto hold the layout once for all three. saveLibrary sends the
 * result of libraryBytes through a temporary file, while loadLibrary passes the file's bytes to
 * readLibrary, which fills a fresh collection and hands it over at the end. keepAside copies a
 * stored file without parsing it.
 */
#include "bid/libraries/libraryfile.h"

#include "bid/files/records.h"
#include "bid/files/sections.h"
#include "bid/model/nextid.h"

#include "platform/binfile/file.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bidlibraries {

using binfile::Stream;

namespace {

// Positions count from 1: the entry count takes 8 to 11, IDCount 12 to 15, and the first entry
// starts at 16.
constexpr qint64 countPosition = 8; // behind the seven bytes that hold nothing

// Writes a default record into a scratch buffer and measures it, so the result follows a change of
// the record layout by itself.
template <typename Record>
qint64 emptyRecordBytes()
{
    QByteArray bytes;
    Stream stream(bytes);
    bidfiles::writeRecord(stream, Record{});
    return bytes.size();
}

// The fewest bytes one stored entry takes: its record with empty texts (a person also its line count).
qint64 minEntryBytes(const bidmodel::RenYuans &) { return emptyRecordBytes<bidfiles::RenYuanRecord>() + 4; }
qint64 minEntryBytes(const bidmodel::cJiXies &) { return emptyRecordBytes<bidfiles::JiXieRecord>(); }
qint64 minEntryBytes(const bidmodel::cYiQis &) { return emptyRecordBytes<bidfiles::YiQiRecord>(); }

void writeEntry(Stream &s, const bidmodel::RenYuan &person) { bidfiles::writePerson(s, person); }
void writeEntry(Stream &s, const bidmodel::cJiXie &row) { bidfiles::writeRecord(s, row); }
void writeEntry(Stream &s, const bidmodel::cYiQi &row) { bidfiles::writeRecord(s, row); }

// Reads one entry into entries and gives its ID.
vb::Long readEntry(Stream &s, bidmodel::RenYuans &persons)
{
    return bidfiles::readPerson(s, persons)->ID;
}

// The ID is part of the record, so the duplicate check can run only after the whole record is
// read; the position is taken beforehand so that the error points at the record's start.
template <typename Rows>
vb::Long readRowEntry(Stream &s, Rows &rows)
{
    const qint64 at = s.position();
    typename Rows::Pointer::element_type record;
    bidfiles::readRecord(s, record);
    if (rows.Item(QString::number(record.ID)))
        s.failAt(at, u"编号 %1 重复"_s.arg(record.ID));
    *rows.Add(record.ID, record.Index, {}) = record;
    return record.ID;
}

vb::Long readEntry(Stream &s, bidmodel::cJiXies &rows) { return readRowEntry(s, rows); }
vb::Long readEntry(Stream &s, bidmodel::cYiQis &rows) { return readRowEntry(s, rows); }

// The order of the writes is the format, and readInto reads in the same order, so the two must
// change together.
template <typename Entries>
QByteArray bytesOf(const Entries &entries, vb::Long IDCount)
{
    QByteArray bytes;
    Stream s(bytes);
    s.seek(countPosition); // the bytes before stay zero
    s.putLong(entries.Count());
    s.putLong(IDCount);
    for (const auto &entry : entries)
        writeEntry(s, *entry);
    return bytes;
}

// A counter or an ID at the largest Long leaves the counter no room to grow; the windows never hand that ID
// out, so only damage holds it.
void checkRoomAfter(const Stream &s, qint64 at, vb::Long ID)
{
    if (ID > bidmodel::largestIDCount)
        s.failAt(at, u"编号 %1 已到上限，其后无法再添加条目"_s.arg(ID));
}

template <typename Entries>
void readInto(const QByteArray &stored, Entries &entries, vb::Long &IDCount)
{
    // Stream works on a QByteArray it can write to, so the const input needs a copy; the data
    // stays shared until one side changes.
    QByteArray bytes = stored;
    Stream s(bytes);
    s.seek(countPosition);
    const qint64 countAt = s.position();
    const vb::Long count = s.getLong();
    const vb::Long storedIDCount = s.getLong();
    checkRoomAfter(s, countAt + 4, storedIDCount);
    // Bounds the count before the loop trusts it: with 100 bytes left and a smallest entry of 30,
    // fits is 3 and a count of 4 is refused.
    const qint64 fits = s.remaining() / minEntryBytes(entries);
    if (count < 0 || count > fits)
        s.failAt(countAt, u"条目数 %1 超出文件所能容纳的范围"_s.arg(count));
    Entries fresh;
    // A negative stored counter is raised to 0, and each ID read can raise it further: stored 5
    // with IDs 3 and 9 gives 9, stored 12 with the same IDs stays 12.
    vb::Long highest = std::max<vb::Long>(storedIDCount, 0);
    for (vb::Long i = 0; i < count; ++i) {
        const qint64 at = s.position();
        const vb::Long ID = readEntry(s, fresh);
        checkRoomAfter(s, at, ID);
        highest = std::max(highest, ID);
    }
    // An exception in the loop never gets here; it drops only fresh.
    entries = std::move(fresh);
    IDCount = highest;
}

} // namespace

QByteArray libraryBytes(const bidmodel::RenYuans &entries, vb::Long IDCount) { return bytesOf(entries, IDCount); }
QByteArray libraryBytes(const bidmodel::cJiXies &entries, vb::Long IDCount) { return bytesOf(entries, IDCount); }
QByteArray libraryBytes(const bidmodel::cYiQis &entries, vb::Long IDCount) { return bytesOf(entries, IDCount); }

void readLibrary(const QByteArray &bytes, bidmodel::RenYuans &entries, vb::Long &IDCount)
{
    readInto(bytes, entries, IDCount);
}

void readLibrary(const QByteArray &bytes, bidmodel::cJiXies &entries, vb::Long &IDCount)
{
    readInto(bytes, entries, IDCount);
}

void readLibrary(const QByteArray &bytes, bidmodel::cYiQis &entries, vb::Long &IDCount)
{
    readInto(bytes, entries, IDCount);
}

template <typename Entries>
void saveLibrary(const QString &path, const Entries &entries, vb::Long IDCount)
{
    binfile::SafeSave save(path);
    binfile::writeWholeFile(save.tempPath(), libraryBytes(entries, IDCount));
    save.commit();
}

template <typename Entries>
void loadLibrary(const QString &path, Entries &entries, vb::Long &IDCount)
{
    binfile::File file = binfile::File::openForReading(path);
    try {
        readLibrary(file.bytes(), entries, IDCount);
    } catch (const binfile::FormatError &e) {
        // readLibrary sees bytes without a path, so the path is added here; exceptions of other
        // types pass through unchanged.
        throw e.inFile(path);
    }
}

// The two templates are defined in this source file, so another collection type needs its own pair
// of lines here, or callers elsewhere fail to link.
template void saveLibrary(const QString &, const bidmodel::RenYuans &, vb::Long);
template void saveLibrary(const QString &, const bidmodel::cJiXies &, vb::Long);
template void saveLibrary(const QString &, const bidmodel::cYiQis &, vb::Long);
template void loadLibrary(const QString &, bidmodel::RenYuans &, vb::Long &);
template void loadLibrary(const QString &, bidmodel::cJiXies &, vb::Long &);
template void loadLibrary(const QString &, bidmodel::cYiQis &, vb::Long &);

QString asideName(const QString &path) { return path + u".bak"_s; }

void keepAside(const QString &path)
{
    if (!QFile::exists(path))
        return;
    const binfile::File file = binfile::File::openForReading(path);
    binfile::writeWholeFile(asideName(path), file.bytes());
}

} // namespace bidlibraries
