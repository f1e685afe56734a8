#pragma once

#include "standalone/cyclora/cyclora.h"
#include "standalone/indexa/indexa.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/weightra/weightra.h"

#include "tests/support/bytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The three single-sheet programs side by side, and the bytes of their files built by hand.
namespace sheetfixture {

using testbytes::hex;

struct Program
{
    const char *name;
    const standaloneshell::ProgramDescriptor &(*descriptor)();
};

inline const Program programs[] = {
    {"Cyclora", cyclora::descriptor},
    {"Weightra", weightra::descriptor},
    {"Indexa", indexa::descriptor},
};

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The frame, then the header at 200 of a document that keeps a new document's settings: no pages, fonts 16, 12
// and 10 not bold, the offsets and zoom given as the Singles' bytes, an empty contract section; then the spare
// byte at 236.
inline QByteArray frameAndHeader(const char *kind, const char *offsetL, const char *offsetT, const char *zoom)
{
    QByteArray bytes(167, '\0');
    bytes += hex(kind);
    bytes += QByteArray(28, '\0');
    bytes += hex("00000000" "0000" "00008041" "0000" "00004041" "0000" "00002041");
    bytes += hex(offsetL) + hex(offsetT) + hex(zoom) + hex("0000");
    bytes += '\0';
    return bytes;
}

// The ten work items a new period table holds: ID, number, work item, unit, five empty texts, an empty Tag.
inline QByteArray presetPeriodItems(int count = 10)
{
    const char *items[] = {
        "01000000" "010031" "0c00ccd8cae2c2b7bbf9b4a6c0ed" "02006b6d",     // 特殊路基处理 km
        "02000000" "010032" "0800c2b7bbf9cceed6fe" "0400cdf26d33",         // 路基填筑 万m3
        "03000000" "010033" "0800c2b7c3e6bbf9b2e3" "0400cdf26d32",         // 路面基层 万m2
        "04000000" "010034" "0800c2b7c3e6c3e6b2e3" "0400cdf26d32",         // 路面面层 万m2
        "05000000" "010035" "0e00c2b7bbf9b7c0bba4bcb0c5c5cbae" "02006b6d", // 路基防护及排水 km
        "06000000" "010036" "0400baadb6b4" "0200b5c0",                     // 涵洞 道
        "07000000" "010037" "0400cda8b5c0" "0200b5c0",                     // 通道 道
        "08000000" "010038" "0800c7c5c1bad7aebbf9" "0200b8f9",             // 桥梁桩基 根
        "09000000" "010039" "0800c7c5c1bab6d5cca8" "0200d7f9",             // 桥梁墩台 座
        "0a000000" "02003130" "0c00c1bacce5d4a4d6c3b0b2d7b0" "0200c6ac",   // 梁体预置安装 片
    };
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += hex(items[i % 10]) + hex("0000" "0000" "0000" "0000" "0000" "0000");
    return bytes;
}

// The files a new document of each program gives when saved at once, at the zoom its template brings.
inline QByteArray newCycloraFile()
{
    return frameAndHeader("ee8f0d00", "7673a844", "754b1d45", "0000403f") + hex("00000000" "0a000000") +
           presetPeriodItems();
}

// Seven empty texts and "100", an empty Tag.
inline QByteArray newWeights()
{
    return hex("0000" "0000" "0000" "0000" "0000" "0000" "0000" "0300313030" "0000");
}

inline QByteArray newWeightraFile()
{
    return frameAndHeader("ec8f0d00", "0030b144", "00c00d45", "6666663f") + newWeights() + '\0' + newWeights();
}

// Nine empty texts and "1.00", an empty Tag.
inline QByteArray newIndexaFile()
{
    return frameAndHeader("ed8f0d00", "17c0a444", "00c00d45", "6666663f") +
           hex("0000" "0000" "0000" "0000" "0000" "0000" "0000" "0000" "0000" "0400312e3030" "0000");
}

} // namespace sheetfixture
