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

// A count of items stored behind it, each at least minItemBytes long, read before anything is made for them:
// refused as damaged when it is negative, above cap, or more than the rest of the file can hold.
inline vb::Long getItemCount(binfile::Stream &stream, qint64 minItemBytes, vb::Long cap, const QString &what)
{
    const qint64 behind = stream.size() - (stream.position() - 1) - 4;
    const qint64 fits = behind > 0 ? behind / minItemBytes : 0;
    return stream.getCount(vb::Long(std::min<qint64>(fits, cap)), what);
}

} // namespace bidfiles::detail
