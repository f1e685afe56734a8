#pragma once

#include "platform/binfile/stream.h"

#include <QByteArray>
#include <QFile>
#include <QString>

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

// A whole file's bytes (none when it cannot be read), and a file made of bytes.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testbytes
