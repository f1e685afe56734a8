#pragma once

#include "bid/files/chartstreams.h"

#include "platform/binfile/file.h"

#include <QByteArray>

// A stand-in for a chart control's stream: SaveData writes a Long length and that many bytes at the position it is
// given, as a control writes into its host's file; LoadData reads them back, and refuses (-1) a length that does not
// fit the file or bytes that are not the ones it wrote.
namespace fakecharts {

struct FakeChart
{
    explicit FakeChart(QByteArray payload) : payload(std::move(payload)) {}

    bidfiles::ChartStreamCalls calls()
    {
        return {[this](const QString &fileName, vb::Long offset) {
                    ++saves;
                    binfile::File file = binfile::File::openForWriting(fileName);
                    file.stream().seek(offset);
                    file.stream().putLong(vb::Long(payload.size()));
                    file.stream().putBytes(payload);
                    const vb::Long next = vb::Long(file.stream().position() + 1);
                    file.close();
                    return next;
                },
                [this](const QString &fileName, vb::Long offset) {
                    ++loads;
                    const QByteArray bytes = binfile::File::openForReading(fileName).bytes();
                    if (bytes.mid(offset - 1, 4 + payload.size()) != streamBytes())
                        return vb::Long(-1);
                    loaded = payload;
                    return vb::Long(offset + 4 + payload.size() + 1);
                }};
    }

    // The stream's bytes as the file holds them.
    QByteArray streamBytes() const
    {
        QByteArray bytes(4, '\0');
        bytes[0] = char(payload.size());
        return bytes + payload;
    }

    QByteArray payload; // under 128 bytes
    QByteArray loaded;
    int saves = 0;
    int loads = 0;
};

} // namespace fakecharts
