#pragma once

#include "charts/common/chartcontrol.h"
#include "platform/binfile/stream.h"
#include "tests/support/bytes.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The chart data stream built by hand from its record tables, and the host files the tests put it in.
namespace chartstest {

constexpr qint64 at = 200; // where the hosts put the stream (after a kind number at 168)

// The host's own bytes: 199 bytes before the stream and a tail after it that the stream must not touch.
inline QString hostFile(const QString &name, const QByteArray &stream = {}, int tail = 400)
{
    const QString path = testpaths::outputFile(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(at - 1, 'H'));
    file.write(stream);
    file.write(QByteArray(tail, 'T'));
    return path;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void font(binfile::Stream &out, const QString &name, float size)
{
    out.putString(name);
    out.putSingle(size);
    out.putBoolean(false); // bold, italic, strikethrough, underline
    out.putBoolean(false);
    out.putBoolean(false);
    out.putBoolean(false);
}

// The page, layout and font records of a sample page, field by field as the record tables list them; the
// defaults are a new slope diagram's over 2025/3 to 2026/8.
struct Page
{
    float width = 297;
    float height = 210;
    qint16 orientation = 2;
    float zoom = 0.75f;
    qint32 allCount = 0;
    qint16 beginYear = 2025;
    qint16 beginMonth = 3;
    qint16 endYear = 2026;
    qint16 endMonth = 8;
    float offsetT = 20;
    QString title = QStringLiteral("表2  分项工程进度率计划（Inclina）");
    float headHeight = 8;
    float mainHeight = 128;
    float leftColumnWidth = 60; // field 14: TuLiWidth or LeftTitleWidth
    float mainWidth = 197;
    float borderLineWidth = 0.3f;
    float insideLineWidth = 0.1f;
};

inline void pageRecords(binfile::Stream &out, const Page &p)
{
    out.putLong(0x666666); // BackColorBK
    out.putLong(0xFFFFFF); // BackColor
    out.putLong(0);        // BorderColor
    out.putLong(0);        // ShadeColor
    out.putSingle(p.width);
    out.putSingle(p.height);
    out.putInteger(p.orientation);
    out.putLong(0);     // TableID
    out.putVariant({}); // TableTag
    out.putSingle(p.zoom);

    out.putLong(p.allCount);
    out.putInteger(p.beginYear);
    out.putInteger(p.beginMonth);
    out.putInteger(p.endYear);
    out.putInteger(p.endMonth);
    out.putSingle(20); // OffsetL
    out.putSingle(p.offsetT);
    out.putString(p.title);
    out.putSingle(8); // TitleHeight
    out.putString(QStringLiteral("一"));
    out.putSingle(6); // SubHeight
    out.putSingle(p.headHeight);
    out.putSingle(p.mainHeight);
    out.putSingle(p.leftColumnWidth);
    out.putSingle(p.mainWidth);
    out.putLong(0); // LineColor
    out.putSingle(p.borderLineWidth);
    out.putSingle(p.insideLineWidth);
    out.putLong(0); // title, section and main text colours
    out.putLong(0);
    out.putLong(0);

    font(out, QStringLiteral("隶书"), 18);
    font(out, QStringLiteral("黑体"), 14.25f); // 14 points as the screen realises them: 19 pixels
    font(out, QStringLiteral("宋体"), 12);
}

// What a control holds, as its own stream: equal snapshots mean an unchanged document.
inline QByteArray snapshot(charts::ChartControl &c, const QString &name)
{
    const QString path = hostFile(name, {}, 0);
    c.SaveData(path, at);
    return fileBytes(path);
}

// Saves the chart into a host file at `at`: the stream's bytes are the expected ones, the host's bytes before and
// after stay, and the returned position leaves a spare byte.
inline void expectSavedStream(charts::ChartControl &c, const QByteArray &expected, const char *name)
{
    const QString path = hostFile(QStringLiteral("saved-stream.bin"));
    EXPECT_EQ(c.SaveData(path, at), at + expected.size() + 1) << name;
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.left(at - 1), QByteArray(at - 1, 'H')) << name;
    EXPECT_EQ(bytes.mid(at - 1, expected.size()), expected) << name;
    EXPECT_EQ(bytes.mid(at - 1 + expected.size()), QByteArray(400 - expected.size(), 'T')) << name;
}

} // namespace chartstest
