#pragma once

#include "platform/binfile/stream.h"

#include <QBuffer>
#include <QByteArray>

// In-memory streams for the record and section tests.
namespace testbytes {

// The bytes a writer puts on an empty stream.
template <typename Write>
QByteArray written(Write &&write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    binfile::Stream stream(buffer);
    write(stream);
    buffer.close();
    return bytes;
}

// Runs a reader over bytes; returns where the stream stands afterwards (1-based).
template <typename Read>
qint64 readFrom(QByteArray bytes, Read &&read)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    binfile::Stream stream(buffer);
    read(stream);
    return stream.position();
}

inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

} // namespace testbytes
