#include "orgchart/control/orvantextbox.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/scriptedservice.h"
#include "samplechart.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

using namespace scrivo;
using namespace Qt::StringLiterals;

namespace {

// Builds the bytes of a stream by hand, as its layout lists them.
struct Bytes
{
    QByteArray data;
    Bytes &l(qint32 v) { return raw(&v, 4); }
    Bytes &i(qint16 v) { return raw(&v, 2); }
    Bytes &s(float v) { return raw(&v, 4); }
    Bytes &b(bool v) { return i(v ? -1 : 0); }
    Bytes &t(const QString &text)
    {
        const QByteArray gbk = codepage::toGbk(text);
        i(qint16(gbk.size()));
        data += gbk;
        return *this;
    }
    Bytes &raw(const void *p, int n)
    {
        data.append(static_cast<const char *>(p), n); // the test machine is little-endian
        return *this;
    }
    Bytes &font(const QString &name, float size) { return t(name).s(size).b(false).b(false).b(false).b(false); }
};

// An empty page: page record, layout record, three fonts, no objects.
Bytes emptyPage(qint32 lastObjID = 0, float width = 210, float height = 297, float zoom = 1)
{
    Bytes out;
    out.l(gdi::rgb(102, 102, 102)).l(0xFFFFFF).l(0).l(0).s(width).s(height).i(1).l(0).i(0).s(zoom);
    out.l(lastObjID).s(20).s(25).t({}).s(8).t({}).s(6).s(158).s(80).s(170).l(0).s(0.4f).s(0.1f).l(0).l(0).l(0).t({});
    out.font(u"隶书"_s, 18).font(u"黑体"_s, 12).font(u"宋体"_s, 12);
    return out;
}

QString hostFile(const QString &name, const QByteArray &streamAt200 = {})
{
    const QString path = testpaths::outputFile(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(199, 'H')); // the host's own bytes before the stream
    file.write(streamAt200);
    file.write(QByteArray(50, 'T')); // and after it
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(ChartStream, EmptyChartMatchesTheHandBuiltBytes)
{
    samplechart::PlacedChart p;
    p.chart.setTitle({});
    p.chart.setHeTongDuan({});
    p.chart.setTip({});
    const QString path = hostFile(u"chart-empty.bin"_s, QByteArray(300, 'T'));
    EXPECT_EQ(p.chart.SaveData(path, 200), 357);
    const QByteArray bytes = fileBytes(path);
    const QByteArray expected = emptyPage().l(0).data;
    ASSERT_EQ(expected.size(), 156);
    EXPECT_EQ(bytes.mid(199, 156), expected);
    EXPECT_EQ(bytes.left(199), QByteArray(199, 'H'));
    EXPECT_EQ(bytes.mid(355), QByteArray(194, 'T')); // the host's bytes after it stay
}

TEST(ChartStream, BoxAndLineRecords)
{
    samplechart::PlacedChart p;
    p.chart.setTitle({});
    p.chart.setHeTongDuan({});
    p.chart.setTip({});
    auto box = samplechart::addBox(p.chart, 4, u"AB"_s, 10, 20, 30, 40);
    box->FontName = u"宋体"_s;
    auto line = samplechart::addLine(p.chart, 9, 1, 2, 3, 4, true);
    line->Tag = vb::Variant(vb::Integer(7));
    const QString path = hostFile(u"chart-objects.bin"_s);
    EXPECT_EQ(p.chart.SaveData(path, 200), 357 + 76 + 42);

    Bytes expected = emptyPage();
    expected.l(2);
    expected.l(4).i(1).s(10).s(20).s(30).s(40).i(0).i(1).t(u"AB"_s).i(0).s(0.3f).l(0).l(1).l(0).l(0xFFFFFF);
    expected.t(u"宋体"_s).s(10.5f).b(false).b(false).b(false).b(false).i(0).b(true).b(false);
    expected.l(9).i(2).s(1).s(2).s(3).s(4).s(0.3f).l(0).i(0).s(2.5f).i(2).i(7).b(false);
    EXPECT_EQ(fileBytes(path).mid(199, expected.data.size()), expected.data);
}

TEST(ChartStream, RoundTripKeepsOrderIdsAndLastObjID)
{
    samplechart::PlacedChart p;
    samplechart::build(p.chart);
    p.chart.MixedObjs->Add(100, 1, false); // drawn first
    p.chart.TableTag = vb::Variant(u"第3页"_s);
    p.chart.setZoomFactor(1.25f);
    const QString path = hostFile(u"chart-roundtrip.bin"_s);
    const qint32 next = p.chart.SaveData(path, 200);
    ASSERT_GT(next, 0);

    samplechart::PlacedChart q;
    EXPECT_EQ(q.chart.LoadData(path, 200), next);
    std::vector<vb::Long> before, after;
    for (const auto &o : *p.chart.MixedObjs)
        before.push_back(o->ID);
    for (const auto &o : *q.chart.MixedObjs)
        after.push_back(o->ID);
    EXPECT_EQ(after, before);
    EXPECT_EQ(q.chart.LastObjID(), 100); // never below the largest loaded ID
    EXPECT_EQ(q.chart.CurObjID, -1);
    EXPECT_EQ(q.chart.TableTag, p.chart.TableTag);
    EXPECT_EQ(q.chart.ZoomFactor(), 1.25f);
    EXPECT_EQ(asTextCap(q.chart.MixedObjs->Item(2))->Text, u"总工程师"_s);
    EXPECT_EQ(asTextCap(q.chart.MixedObjs->Item(2))->Style, 1);
    EXPECT_TRUE(q.chart.PaintMe);
    EXPECT_TRUE(q.ui.boxes().isEmpty());

    // Saved again, the stream differs only in LastObjID; saved once more, not at all.
    const QString again = hostFile(u"chart-roundtrip-again.bin"_s);
    EXPECT_EQ(q.chart.SaveData(again, 200), next);
    QByteArray patched = fileBytes(path);
    const qint32 lastObjID = 100;
    patched.replace(199 + 36 + 7, 4, // after the page record with its text tag of 5 bytes
                     QByteArray(reinterpret_cast<const char *>(&lastObjID), 4));
    EXPECT_EQ(fileBytes(again), patched);
    samplechart::PlacedChart r;
    ASSERT_EQ(r.chart.LoadData(again, 200), next);
    const QString third = hostFile(u"chart-roundtrip-third.bin"_s);
    r.chart.SaveData(third, 200);
    EXPECT_EQ(fileBytes(third), fileBytes(again));
}

TEST(ChartStream, LoadAppliesSidesAndCapsTheZoom)
{
    Bytes stream = emptyPage(3, 297, 210, 5);
    stream.l(0);
    samplechart::PlacedChart p;
    const QString path = hostFile(u"chart-landscape.bin"_s, stream.data);
    EXPECT_EQ(p.chart.LoadData(path, 200), 357);
    EXPECT_EQ(p.chart.Orientation, 2);
    EXPECT_EQ(p.chart.ZoomFactor(), 3);
    EXPECT_EQ(p.chart.LastObjID(), 3);
}

TEST(ChartStream, AStoredSideOutOfRangeIsRefusedAndTheLoadGoesOn)
{
    Bytes stream = emptyPage(0, 700, 297);
    stream.l(0);
    samplechart::PlacedChart p;
    const QString path = hostFile(u"chart-wide.bin"_s, stream.data);
    EXPECT_EQ(p.chart.LoadData(path, 200), 357);
    EXPECT_EQ(p.chart.PageWidth(), 210);
    EXPECT_EQ(p.chart.MixedObjs->Count(), 0);
    ASSERT_EQ(p.ui.boxes().size(), 1);
    EXPECT_EQ(p.ui.boxes()[0].text, u"页面宽度太大，要求不大于 600 毫米！"_s);
}

TEST(ChartStream, DamagedStreamsAreRefusedAndChangeNothing)
{
    Bytes duplicate = emptyPage();
    duplicate.l(2).l(5).i(3).l(5).i(3); // two headers of class 3 (no body) with one ID
    Bytes truncated = emptyPage();
    truncated.l(1).l(5).i(1).s(10);
    Bytes tooMany = emptyPage();
    tooMany.l(1000000);
    Bytes badTag = emptyPage();
    badTag.data[30] = 99; // the tag's type code
    Bytes zeroZoom = emptyPage(0, 210, 297, 0);
    zeroZoom.l(0);

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {{"duplicate", duplicate.data},
                          {"truncated", truncated.data},
                          {"tooMany", tooMany.data},
                          {"badTag", badTag.data},
                          {"zeroZoom", zeroZoom.data}};
    for (const Case &c : cases) {
        samplechart::PlacedChart p;
        samplechart::build(p.chart);
        p.chart.setTitle(u"原标题"_s);
        p.chart.CurObjID = 2;
        const int count = p.chart.MixedObjs->Count();
        const QString path = hostFile(u"chart-%1.bin"_s.arg(QLatin1StringView(c.name)), c.bytes);
        p.ui.clearBoxes();
        EXPECT_EQ(p.chart.LoadData(path, 200), -1) << c.name;
        EXPECT_EQ(p.chart.MixedObjs->Count(), count) << c.name;
        EXPECT_EQ(p.chart.Title(), u"原标题"_s);
        EXPECT_EQ(p.chart.CurObjID, 2);
        EXPECT_TRUE(p.chart.PaintMe);
        ASSERT_EQ(p.ui.boxes().size(), 1) << c.name;
        EXPECT_EQ(p.ui.boxes()[0].title, u"Errer Code:LoadData"_s);
        EXPECT_TRUE(p.ui.boxes()[0].text.startsWith(u"部件发生异常！\r\n"_s));
        EXPECT_TRUE(p.ui.boxes()[0].text.endsWith(u"不能打开文件，未知的文件格式或文件已经被损坏！"_s));
    }
}

// One text box, or one line, after an empty page: the fields the bounds apply to, as given.
QByteArray withBox(float x, float y, float width, float height, float border, float fontSize)
{
    Bytes out = emptyPage(1);
    out.l(1).l(1).i(1).s(x).s(y).s(width).s(height).i(0).i(0).t(u"甲"_s).i(0).s(border).l(0).l(1).l(0).l(0xFFFFFF);
    out.t(u"宋体"_s).s(fontSize).b(false).b(false).b(false).b(false).i(0).b(true).b(false);
    return out.data;
}

QByteArray withLine(float x1, float y1, float x2, float y2, float width, float arrow)
{
    Bytes out = emptyPage(1);
    out.l(1).l(1).i(2).s(x1).s(y1).s(x2).s(y2).s(width).l(0).i(0).s(arrow).i(0).b(false);
    return out.data;
}

// The box above with its count of wrapped lines replaced.
QByteArray withLineCount(qint32 lines)
{
    QByteArray bytes = withBox(10, 10, 50, 20, 0.3f, 10.5f);
    bytes.replace(emptyPage().data.size() + 10 + 34, 4, QByteArray(reinterpret_cast<const char *>(&lines), 4));
    return bytes;
}

// A value of the layout record replaced (offset from the stream's start).
QByteArray withLayout(qint64 offset, float value)
{
    Bytes out = emptyPage();
    out.data.replace(offset, 4, QByteArray(reinterpret_cast<const char *>(&value), 4));
    out.l(0);
    return out.data;
}

// Lengths, margins, positions and sizes beyond a page reach the drawing's integer pixels: each is refused
// with its position, and the open chart keeps every byte it had.
TEST(ChartStream, ValuesBeyondAPageAreRefusedAndChangeNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Offsets in the stream: the layout record starts at 36 (after an empty tag), the one object's body after
    // the page, its count and its header.
    const qint64 body = emptyPage().data.size() + 4 + 6;
    const struct
    {
        const char *name;
        QByteArray bytes;
        qint64 offset;
        QString problem;
    } cases[] = {
        {"left margin NaN", withLayout(40, nan), 40, u"左边距不是有效数值"_s},
        {"top margin 1e30", withLayout(44, 1e30f), 44, u"上边距 1e+30 超出范围（-600 到 600）"_s},
        {"title height negative", withLayout(50, -1), 50, u"标题行高 -1 超出范围（0 到 600）"_s},
        {"main height infinite", withLayout(60, infinity), 60, u"主区高度不是有效数值"_s},
        {"main width a metre", withLayout(68, 1000), 68, u"主区宽度 1000 超出范围"_s},
        {"border line width 1e30", withLayout(76, 1e30f), 76, u"外框线宽"_s},
        {"box far right", withBox(1e30f, 10, 50, 20, 0.3f, 10.5f), body, u"对象坐标 1e+30 超出范围"_s},
        {"box y NaN", withBox(10, nan, 50, 20, 0.3f, 10.5f), body + 4, u"对象坐标不是有效数值"_s},
        {"box width negative", withBox(10, 10, -50, 20, 0.3f, 10.5f), body + 8, u"文本框大小 -50 超出范围"_s},
        {"box height 1e30", withBox(10, 10, 50, 1e30f, 0.3f, 10.5f), body + 12, u"文本框大小"_s},
        {"box border infinite", withBox(10, 10, 50, 20, infinity, 10.5f), body + 26, u"边框线宽不是有效数值"_s},
        {"box font size 1e30", withBox(10, 10, 50, 20, 0.3f, 1e30f), body + 52, u"字号 1e+30 超出范围"_s},
        {"box of a billion lines", withLineCount(1000000000), body + 34, u"文本行数 1000000000 超出范围（0 到 2）"_s},
        {"line end NaN", withLine(10, 10, nan, 20, 0.3f, 2), body + 8, u"对象坐标不是有效数值"_s},
        {"line width 1e30", withLine(10, 10, 20, 20, 1e30f, 2), body + 16, u"线宽 1e+30 超出范围"_s},
        {"arrow negative", withLine(10, 10, 20, 20, 0.3f, -2), body + 26, u"箭头大小 -2 超出范围"_s},
    };
    for (const auto &c : cases) {
        samplechart::PlacedChart p;
        samplechart::build(p.chart);
        p.chart.setTitle(u"原标题"_s);
        const QString before = hostFile(u"chart-bounds-before.bin"_s);
        ASSERT_GT(p.chart.SaveData(before, 200), 0);
        const QString path = hostFile(u"chart-bounds.bin"_s, c.bytes);
        EXPECT_EQ(p.chart.LoadData(path, 200), -1) << c.name;
        ASSERT_EQ(p.ui.boxes().size(), 1) << c.name;
        const QString text = p.ui.boxes()[0].text;
        EXPECT_TRUE(text.contains(u"第 %1 字节处："_s.arg(199 + c.offset + 1) + c.problem)) << qPrintable(text);
        EXPECT_TRUE(text.endsWith(u"不能打开文件，未知的文件格式或文件已经被损坏！"_s)) << qPrintable(text);
        const QString after = hostFile(u"chart-bounds-after.bin"_s);
        p.chart.SaveData(after, 200);
        EXPECT_EQ(fileBytes(after), fileBytes(before)) << c.name;
    }

    // The same records within the bounds load.
    for (const QByteArray &good : {withBox(-6000, 6000, 6000, 0, 600, 1638), withLine(0, 0, 6000, -6000, 0, 600),
                                   withLayout(40, -600)}) {
        samplechart::PlacedChart p;
        EXPECT_GT(p.chart.LoadData(hostFile(u"chart-bounds-good.bin"_s, good), 200), 0);
        EXPECT_TRUE(p.ui.boxes().isEmpty());
    }
}

// A page font's size from a damaged file would reach the drawing code: one no font can have is refused with
// the file's position, and the open chart keeps every byte it had.
TEST(ChartStream, AFontSizeNoFontCanHaveIsRefusedAndChangesNothing)
{
    // 0.3 points, and the fuzzer's 2.8e-45, are under half a pixel: realised as 0, they could not load again.
    const float sizes[] = {0, -12, std::numeric_limits<float>::quiet_NaN(), 1e9f, 0.3f, 2.8e-45f};
    const char *fonts[] = {"title", "section", "note"};
    for (int font = 0; font < 3; ++font) {
        for (const float size : sizes) {
            Bytes stream = emptyPage();
            // Each font takes 18 bytes (a two-character name); its size follows the name.
            const qint64 sizeAt = stream.data.size() - (3 - font) * 18 + 6;
            stream.data.replace(sizeAt, 4, QByteArray(reinterpret_cast<const char *>(&size), 4));
            stream.l(0);
            const QString label = u"%1 font size %2"_s.arg(QLatin1StringView(fonts[font])).arg(size);

            samplechart::PlacedChart p;
            samplechart::build(p.chart);
            p.chart.setTitle(u"原标题"_s);
            p.chart.TitleFont->setSize(24);
            const QString before = hostFile(u"chart-font-before.bin"_s);
            ASSERT_GT(p.chart.SaveData(before, 200), 0);
            const QString path = hostFile(u"chart-font-size.bin"_s, stream.data);
            EXPECT_EQ(p.chart.LoadData(path, 200), -1) << qPrintable(label);
            ASSERT_EQ(p.ui.boxes().size(), 1) << qPrintable(label);
            EXPECT_TRUE(p.ui.boxes()[0].text.contains(
                u"第 %1 字节处：字体大小 %2 超出范围"_s.arg(199 + sizeAt + 1).arg(size)))
                << qPrintable(p.ui.boxes()[0].text);
            EXPECT_TRUE(p.ui.boxes()[0].text.endsWith(u"不能打开文件，未知的文件格式或文件已经被损坏！"_s));
            EXPECT_EQ(p.chart.TitleFont->Size(), 24) << qPrintable(label);
            const QString after = hostFile(u"chart-font-after.bin"_s);
            p.chart.SaveData(after, 200);
            EXPECT_EQ(fileBytes(after), fileBytes(before)) << qPrintable(label);
        }
    }
}

// A stream read whole that ends past the last position a Long can give back: the load is refused before it
// replaces anything, as damage is. The host's bytes before it are a hole in the file, which costs no disk.
TEST(ChartStream, AStreamEndingBeyondTheLastReturnablePositionChangesNothing)
{
    Bytes stream = emptyPage();
    stream.l(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"chart-far.bin"_s);
    const qint32 offset = 2147483497;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(offset - 1));
        ASSERT_TRUE(file.seek(offset - 1));
        ASSERT_EQ(file.write(stream.data), stream.data.size());
    }
    samplechart::PlacedChart p;
    samplechart::build(p.chart);
    p.chart.setTitle(u"原标题"_s);
    p.chart.CurObjID = 2;
    const int count = p.chart.MixedObjs->Count();
    p.ui.clearBoxes();
    EXPECT_EQ(p.chart.LoadData(path, offset), -1);
    EXPECT_EQ(p.chart.MixedObjs->Count(), count);
    EXPECT_EQ(p.chart.Title(), u"原标题"_s);
    EXPECT_EQ(p.chart.CurObjID, 2);
    EXPECT_TRUE(p.chart.PaintMe);
    ASSERT_EQ(p.ui.boxes().size(), 1);
    EXPECT_EQ(p.ui.boxes()[0].title, u"Errer Code:LoadData"_s);
    EXPECT_TRUE(p.ui.boxes()[0].text.contains(u"溢出"_s)) << qPrintable(p.ui.boxes()[0].text);
}

TEST(ChartStream, MissingOrUnwritableFiles)
{
    samplechart::PlacedChart p;
    EXPECT_EQ(p.chart.LoadData(testpaths::outputFile(u"no-such-chart.bin"_s), 1), -1);
    EXPECT_EQ(p.chart.SaveData(u"/proc/no-such-dir/chart.bin"_s, 1), 0);
    ASSERT_EQ(p.ui.boxes().size(), 2);
    EXPECT_EQ(p.ui.boxes()[1].title, u"Errer Code:SaveData"_s);
}

// A title the stream cannot hold is refused, never written with "?"; the box says why, not that a file could not
// be opened, and the host's file stays as it was.
TEST(ChartStream, TextTheStreamCannotHoldIsRefusedNamingIt)
{
    samplechart::PlacedChart p;
    p.chart.setTitle(u"泵😀한"_s);
    const QString path = hostFile(u"chart-unstorable.bin"_s);
    const QByteArray before = fileBytes(path);
    EXPECT_EQ(p.chart.SaveData(path, 200), 0);
    EXPECT_EQ(fileBytes(path), before);
    ASSERT_EQ(p.ui.boxes().size(), 1);
    EXPECT_EQ(p.ui.boxes()[0].title, u"Errer Code:SaveData"_s);
    EXPECT_TRUE(p.ui.boxes()[0].text.contains(u"文本“泵😀한”中的 “😀”“한” 不在 GBK 字符集内"_s)) << qPrintable(p.ui.boxes()[0].text);
    EXPECT_FALSE(p.ui.boxes()[0].text.contains(u"不能打开文件"_s));
}
