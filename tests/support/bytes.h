#pragma once

#include "platform/binfile/stream.h"

#include <QByteArray>

// In-memory streams for the tests of stored records and sections.
namespace testbytes {

// The bytes a writer puts on an empty stream.
template <typename Write>
QByteArray written(Write &&write)
{
    QByteArray bytes;
    binfile::Stream stream(bytes);
    write(stream);
    return bytes;
}

// Runs a reader over bytes; returns where the stream stands afterwards (1-based).
template <typename Read>
qint64 readFrom(QByteArray bytes, Read &&read)
{
    binfile::Stream stream(bytes);
    read(stream);
    return stream.position();
}

inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

} // namespace testbytes
