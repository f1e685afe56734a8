#pragma once

#include "platform/binfile/file.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <algorithm>

// Shared by the section routines: running a section on a file at a position, and bounding stored counts.
namespace bidfiles::detail {

// Opens the file (for writing: created when missing, never shortened), moves to position, runs body on the
// stream, closes the file and returns the position behind the last byte plus one. FormatErrors name the file.
template <typename Body>
vb::Long runSection(const QString &fileName, vb::Long position, bool writing, Body &&body)
{
    binfile::File file = writing ? binfile::File::openForWriting(fileName) : binfile::File::openForReading(fileName);
    try {
        binfile::Stream &stream = file.stream();
        stream.seek(position);
        body(stream);
        const vb::Long next = vb::toLong(stream.position() + 1);
        if (writing)
            file.close();
        return next;
    } catch (const binfile::FormatError &e) {
        throw e.inFile(fileName);
    }
}

// The most a bid can hold of each kind of item, far above what a real bid has (a few dozen persons, a few
// pages per kind), and low enough that a damaged or crafted count is refused before anything is made for it.
namespace limits {
constexpr vb::Long persons = 20000;      // persons of the personnel table (each with 16 work-experience lines)
constexpr vb::Long pagesPerKind = 2000;  // pages of one paged kind (up to 40,000 machinery or instrument rows)
constexpr vb::Long treeNodes = 50000;    // nodes of one page tree: every page and person, and the group nodes
} // namespace limits

// A count stored before the items it counts: 0 or less reads as none (stored files may hold such a count);
// above maximum the section is refused as damaged.
inline vb::Long getStoredCount(binfile::Stream &stream, vb::Long maximum, const QString &what)
{
    const qint64 at = stream.position();
    const vb::Long count = stream.getLong();
    if (count <= 0)
        return 0;
    if (count > maximum)
        stream.failAt(at, QStringLiteral("%1 %2 超出范围（最多 %3）").arg(what).arg(count).arg(maximum));
    return count;
}

// A count of items stored behind it, each at least minItemBytes long, read before anything is made for them:
// refused as damaged when it is above cap or more than the rest of the file can hold.
inline vb::Long getItemCount(binfile::Stream &stream, qint64 minItemBytes, vb::Long cap, const QString &what)
{
    const qint64 behind = stream.remaining() - 4;
    const qint64 fits = behind > 0 ? behind / minItemBytes : 0;
    return getStoredCount(stream, vb::Long(std::min<qint64>(fits, cap)), what);
}

} // namespace bidfiles::detail
