#pragma once

#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/yiqipage.h"

#include <QByteArray>
#include <QString>

// The files of the personnel, machinery and instrument libraries, one format for the three: seven zero
// bytes, the number of entries and the highest ID handed out (IDCount), 32-bit each, then the entries back to
// back in collection order. An entry is a person (its record, its count of work-experience lines and the
// lines), a machinery record or an instrument record, stored as the bid files store them.
namespace bidlibraries {

QByteArray libraryBytes(const bidmodel::RenYuans &entries, vb::Long IDCount);
QByteArray libraryBytes(const bidmodel::cJiXies &entries, vb::Long IDCount);
QByteArray libraryBytes(const bidmodel::cYiQis &entries, vb::Long IDCount);

// Reads a whole library into entries and IDCount, which change only when all of it has been read; a cut or
// damaged file, a count above what the bytes left can hold, two entries with one ID, a counter or an ID at
// the largest Long (no room for the next entry) or a person with more than sixteen lines is refused with a
// binfile::FormatError. IDCount comes back at least the highest ID read, so that a new entry never takes an
// ID already held.
void readLibrary(const QByteArray &bytes, bidmodel::RenYuans &entries, vb::Long &IDCount);
void readLibrary(const QByteArray &bytes, bidmodel::cJiXies &entries, vb::Long &IDCount);
void readLibrary(const QByteArray &bytes, bidmodel::cYiQis &entries, vb::Long &IDCount);

// The same on a file. Saving replaces the file only once all of it is written (the previous file stays
// whole after a failure); failures of the disk are vb::RuntimeErrors, damage a FormatError naming the file.
template <typename Entries>
void saveLibrary(const QString &path, const Entries &entries, vb::Long IDCount);
template <typename Entries>
void loadLibrary(const QString &path, Entries &entries, vb::Long &IDCount);

// Copies the file at path beside it as path + ".bak" (replacing an older copy), so that a library that could
// not be read is not lost when the next save replaces it. A missing file copies nothing.
void keepAside(const QString &path);
QString asideName(const QString &path);

} // namespace bidlibraries
