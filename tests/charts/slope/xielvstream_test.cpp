/*
 * Checks how a slope diagram is saved into and loaded from a stream at a given position inside a
 * host's file. The expected bytes are written field by field with binfile::Stream, independently
 * of the control, and compared with what SaveData writes; LoadData is then given the same bytes,
 * adjusted ones and damaged ones. The damage table patches single fields by their offset, so those
 * offsets must change together with the record layout. A refused load must leave the control as it
 * was, which is checked by comparing snapshots taken before and after.
 */
#include "xielvfixture.h"

#include "tests/charts/streambytes.h"

#include "platform/binfile/stream.h"
#include "tests/support/bytes.h"
#include "tests/support/testpaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using slopetest::changeEventsDuring;
using slopetest::errorOf;
using slopetest::NewControl;

namespace {

using chartstest::at;
using chartstest::fileBytes;
using chartstest::hostFile;
using chartstest::Page;
using chartstest::pageRecords;
using chartstest::snapshot;

// The page records followed by a line count of 0. These last four bytes are where the line records
// would begin to be counted, which the damage table uses to find its offsets.
QByteArray emptyStream(const Page &p = {})
{
    return testbytes::written([&](binfile::Stream &out) {
        pageRecords(out, p);
        out.putLong(0);
    });
}

// Two lines of three vertices: a class-1 line without tags, a class-6 line with a line tag and a vertex tag.
QByteArray twoLineStream(const Page &p = {.allCount = 2})
{
    return testbytes::written([&](binfile::Stream &out) {
        pageRecords(out, p);
        // The number of line records that follow. A line takes 32 bytes with an empty tag: 4 for
        // the ID, 2 for the class, 4 each for point count, pen style, pen width, colour, tick
        // spacing and tick length, and 2 for the tag. A vertex takes 10: x, y and an empty tag.
        // Vertex IDs are not stored.
        out.putLong(2);

        out.putLong(1);   // ID
        out.putInteger(1); // XieLvClass
        out.putLong(3);   // points
        out.putLong(0);   // nPenStyle
        out.putSingle(0.2f);
        out.putLong(0x0000FF);
        out.putSingle(1.5f);
        out.putSingle(1.5f);
        // An empty tag still writes its 2-byte type, so the next record starts 2 bytes on.
        out.putVariant({});
        for (const auto &[x, y] : {std::pair{100.5f, 400.f}, {200.f, 300.25f}, {300.f, 150.f}}) {
            out.putSingle(x);
            out.putSingle(y);
            out.putVariant({});
        }

        out.putLong(2);
        out.putInteger(6);
        out.putLong(3);
        out.putLong(2);
        out.putSingle(0.3f);
        out.putLong(0xFF0000);
        out.putSingle(2);
        out.putSingle(1.8f);
        out.putVariant(vb::Variant(vb::Integer(7)));
        out.putSingle(120);
        out.putSingle(410);
        out.putVariant(vb::Variant(u"起点"_s));
        out.putSingle(220);
        out.putSingle(310);
        out.putVariant({});
        out.putSingle(320);
        out.putSingle(160.75f);
        out.putVariant({});
    });
}

// The period that twoLineStream's page holds; the two must agree for a save to match the expected
// bytes.
void setSamplePeriod(slopix::XieLv &c)
{
    c.setBeginYear(2025);
    c.setBeginMonth(3);
    c.setEndYear(2026);
    c.setEndMonth(8);
}

// The same two lines as in twoLineStream, value for value and in the same order. A change in one
// needs the same change in the other, because the saved bytes are compared with that stream.
void addSampleLines(NewControl &c)
{
    c->AllCount = 2;
    auto first = c->AllPs->Add(1, slopix::XieLvLuJi, 0, 0.2f, 0x0000FF, 1.5f, 1.5f);
    first->cPs->Add(100.5f, 400);
    first->cPs->Add(200, 300.25f);
    first->cPs->Add(300, 150);
    auto second = c->AllPs->Add(2, slopix::XieLvQiaoLiangXiaBu, 2, 0.3f, 0xFF0000, 2, 1.8f);
    second->Tag = vb::Variant(vb::Integer(7));
    second->cPs->Add(120, 410)->Tag = vb::Variant(u"起点"_s);
    second->cPs->Add(220, 310);
    second->cPs->Add(320, 160.75f);
}

TEST(XieLvStream, SavesMatchTheRecordTablesInsideTheHostsFile)
{
    // Pins the record sizes before anything is compared: 36 + 108 for the page, 3 * 18 for the
    // fonts and 4 for the line count make 202 bytes. Two lines of 62 bytes and the 8 extra tag
    // bytes bring the other stream to 334.
    ASSERT_EQ(emptyStream().size(), 36 + (68 + 2 + 34 + 2 + 2) + 3 * (12 + 2 + 4) + 4);
    // The line tag (an Integer) adds 2 bytes, the vertex tag (a 4-byte text) 6.
    ASSERT_EQ(twoLineStream().size(), emptyStream().size() + 2 * (32 + 3 * 10) + 2 + 6);
    struct Case
    {
        const char *name;
        bool withLines;
        QByteArray expected;
    };
    const Case cases[] = {{"a new, empty diagram", false, emptyStream()},
                          {"two lines of three points", true, twoLineStream()}};
    for (const Case &k : cases) {
        NewControl c;
        setSamplePeriod(*c);
        if (k.withLines) addSampleLines(c);
        chartstest::expectSavedStream(*c, k.expected, k.name);
    }
}

TEST(XieLvStream, ASaveBeyondTheEndOfTheFileLengthensIt)
{
    NewControl c;
    setSamplePeriod(*c);
    const QString path = hostFile(u"xl-short-host.bin"_s, {}, 0);
    const qint32 next = c->SaveData(path, at);
    // Positions count from 1, so the stream fills the bytes from at to at + size - 1. The returned
    // position is at + size + 1, two past the last byte, and the file therefore ends at next - 2.
    EXPECT_EQ(fileBytes(path).size(), next - 2);
}

TEST(XieLvStream, WriteReadWriteGivesTheSameBytes)
{
    NewControl c;
    const QString path = hostFile(u"xl-reload.bin"_s, twoLineStream());
    const qint32 next = c->LoadData(path, at);
    EXPECT_EQ(next, at + twoLineStream().size() + 1);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());

    // The room for the second save is filled with X, so a byte that SaveData skipped would show up
    // in the comparison. Comparing whole files also covers the host's bytes around the stream.
    const QString again = hostFile(u"xl-reload-again.bin"_s, QByteArray(twoLineStream().size(), 'X'));
    EXPECT_EQ(c->SaveData(again, at), next);
    EXPECT_EQ(fileBytes(again), fileBytes(path));

    // A second control loads what the first one saved, so the result cannot depend on anything
    // left in the first.
    NewControl d;
    EXPECT_EQ(d->LoadData(again, at), next);
    const QString third = hostFile(u"xl-reload-third.bin"_s, QByteArray(twoLineStream().size(), 'X'));
    d->SaveData(third, at);
    EXPECT_EQ(fileBytes(third), fileBytes(path));
}

TEST(XieLvStream, ALoadReplacesTheDocument)
{
    NewControl c;
    // A line with an ID the stream does not have, to show that a load replaces the lines and does
    // not add to them.
    c.addLine(40, {{1, 1}, {2, 2}});
    const auto collection = c->AllPs;
    const QString path = hostFile(u"xl-load.bin"_s, twoLineStream());
    EXPECT_EQ(c->LoadData(path, at), at + twoLineStream().size() + 1);

    EXPECT_EQ(c->AllPs, collection); // the collection the host holds, with the loaded lines in it
    ASSERT_EQ(c->AllPs->Count(), 2);
    // Item looks a line up by its ID and gives null for one that is gone; ItemIndex takes the
    // place in the collection, counted from 1.
    EXPECT_FALSE(c->AllPs->Item(40));
    const auto second = c->AllPs->ItemIndex(2);
    EXPECT_EQ(second->ID, 2);
    EXPECT_EQ(second->XieLvClass, slopix::XieLvQiaoLiangXiaBu);
    EXPECT_EQ(second->nPenStyle, 2);
    EXPECT_EQ(second->PenWidthMM, 0.3f);
    EXPECT_EQ(second->crColor, 0xFF0000);
    EXPECT_EQ(second->DisMM, 2);
    EXPECT_EQ(second->LenthMM, 1.8f);
    EXPECT_EQ(second->Tag, vb::Variant(vb::Integer(7)));
    QList<qint32> ids;
    for (const auto &vertex : *second->cPs)
        ids << vertex->ID;
    // The stream holds no vertex IDs, so the load numbers the vertices anew in their stored order.
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(second->cPs->Item(1)->Tag, vb::Variant(u"起点"_s));
    EXPECT_EQ(second->cPs->Item(3)->Y, 160.75f);
    // The box is built again from the loaded vertices; the largest x of this line is 320.
    EXPECT_EQ(second->cPs->MaxX, 320);
    EXPECT_EQ(c->AllPs->ItemIndex(1)->cPs->Item(1)->X, 100.5f);

    EXPECT_EQ(c->BeginYear(), 2025);
    EXPECT_EQ(c->BeginMonth(), 3);
    EXPECT_EQ(c->EndMonth(), 8);
    // March 2025 to August 2026 is 17 months apart, and counting both ends gives 18. The new
    // control's 25 is replaced, so a load does what the date setters leave to the host.
    EXPECT_EQ(c->GongQi(), 18);
    EXPECT_EQ(c->ZoomFactor(), 0.75f);
    EXPECT_EQ(c->Orientation, 2);
    EXPECT_EQ(c->subFont()->Size(), 14.25);
    EXPECT_EQ(c->AllCount, 2);
    EXPECT_TRUE(c->PaintMe);
}

TEST(XieLvStream, EachFontAttributeRaisesChange)
{
    NewControl c;
    const QString path = hostFile(u"xl-changes.bin"_s, emptyStream());
    // Three fonts with six attributes each make 18. A load sets them one at a time, unlike
    // assigning a whole font object, which raises a single event.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->LoadData(path, at); }), 18);
}

TEST(XieLvStream, StoredValuesTheSettersAdjust)
{
    struct Case
    {
        const char *name;
        Page page;
        QString box;
    };
    const Case cases[] = {
        {"zoom 4 loads as 3", {.zoom = 4}, {}},
        {"width 700 refused", {.width = 700}, u"页面宽度太大，要求不大于 600 毫米！"_s},
        {"portrait sides", {.width = 210, .height = 297}, {}},
        {"end before begin", {.beginYear = 2026, .endYear = 2025}, {}},
    };
    for (const Case &k : cases) {
        NewControl c;
        // Differs from the 297 of a new control.
        c->setPageWidth(250);
        c.boxes.clearBoxes();
        const QString path = hostFile(u"xl-adjust.bin"_s, emptyStream(k.page));
        // A refused width does not fail the load: it still returns the position after the stream.
        EXPECT_EQ(c->LoadData(path, at), at + emptyStream(k.page).size() + 1) << k.name;
        if (k.box.isEmpty()) {
            EXPECT_TRUE(c.boxes.boxes().isEmpty()) << k.name;
        } else {
            ASSERT_EQ(c.boxes.boxes().size(), 1) << k.name;
            EXPECT_EQ(c.boxes.boxes()[0].text, k.box);
        }
    }
    // The same files once more, now for the values they leave behind.
    NewControl c;
    c->LoadData(hostFile(u"xl-zoom.bin"_s, emptyStream({.zoom = 4})), at);
    EXPECT_EQ(c->ZoomFactor(), 3);
    c->setPageWidth(250);
    c->LoadData(hostFile(u"xl-wide.bin"_s, emptyStream({.width = 700})), at);
    // The refused 700 leaves the width that was set before the load.
    EXPECT_EQ(c->PageWidth(), 250);
    EXPECT_EQ(c->MainWidth(), 197); // the rest loaded
    c->LoadData(hostFile(u"xl-portrait.bin"_s, emptyStream({.width = 210, .height = 297})), at);
    EXPECT_EQ(c->Orientation, 1); // follows the sides, whatever was stored
    c->LoadData(hostFile(u"xl-reversed.bin"_s, emptyStream({.beginYear = 2026, .endYear = 2025})), at);
    // The two months lie 7 apart, and counting both ends gives 8: the count stays positive when
    // the end comes before the beginning.
    EXPECT_EQ(c->GongQi(), 8); // 2026/3 back to 2025/8
}

TEST(XieLvStream, TheLineCounterCoversTheLoadedIDs)
{
    // The larger of the stored counter and the highest loaded ID wins. With the IDs 1 and 2, a
    // stored 0 or 1 is raised to 2, and 20 is kept.
    for (const auto &[stored, expected] : {std::pair{0, 2}, {1, 2}, {20, 20}}) {
        NewControl c;
        c->LoadData(hostFile(u"xl-counter.bin"_s, twoLineStream({.allCount = stored})), at);
        EXPECT_EQ(c->AllCount, expected) << stored;
    }
}

TEST(XieLvStream, ALoadEndsTheSelectionAndAnyDrag)
{
    NewControl c;
    setSamplePeriod(*c);
    addSampleLines(c);
    // Must come before the press, because a full redraw ends the selection.
    c->ForceRefresh();
    // Press on the first vertex of line 1 (shown at page pixels times the zoom, on the paper).
    const auto vertex = c->AllPs->Item(1)->cPs->Item(2);
    // At the zoom of 0.75 the vertex stored at (200, 300.25) is shown at about (150, 225.2).
    const float x = vertex->X * c->ZoomFactor();
    const float y = vertex->Y * c->ZoomFactor();
    c->Back1_MouseDown(1, 0, x, y);
    ASSERT_EQ(c->CurID, 1);
    ASSERT_TRUE(c->lineSelected());

    c->LoadData(hostFile(u"xl-deselect.bin"_s, twoLineStream()), at);
    EXPECT_EQ(c->CurID, -1);
    EXPECT_FALSE(c->lineSelected());
    EXPECT_EQ(c->curPointID(), -1);
    // Taken after the load and before the mouse moves on, so any difference below comes from a
    // drag that outlived the load.
    const QByteArray before = snapshot(*c, u"xl-deselect-before.bin"_s);
    c->Back1_MouseMove(1, 0, x + 40, y + 40); // the press before the load drags nothing now
    c->Back1_MouseUp(1, 0, x + 40, y + 40);
    EXPECT_EQ(snapshot(*c, u"xl-deselect-after.bin"_s), before);
}

// Damaged streams: each is refused with -1 and the box, and the control keeps its document.
struct Damage
{
    QString name;
    QByteArray bytes;
    // Set for streams cut short, which are too many to take a snapshot after each one.
    bool truncated = false;
};

QList<Damage> damagedStreams()
{
    const QByteArray good = twoLineStream();
    // Offsets count from the start of the stream, not of the file. The line count is the last
    // field of the empty stream, at 202 - 4 = 198, and the first line record follows it at 202.
    const qint64 lineCountAt = emptyStream().size() - 4;
    const qint64 firstLineAt = lineCountAt + 4;
    QList<Damage> cases;
    // Overwrites as many bytes as the new value has, so the stream keeps its length and nothing
    // but that field is wrong.
    auto patched = [&](const QString &name, qint64 offset, const QByteArray &bytes) {
        QByteArray damaged = good;
        damaged.replace(offset, bytes.size(), bytes);
        cases.append({name, damaged});
    };
    auto long32 = [](qint32 value) { return testbytes::written([&](binfile::Stream &s) { s.putLong(value); }); };
    auto int16 = [](qint16 value) { return testbytes::written([&](binfile::Stream &s) { s.putInteger(value); }); };
    auto single = [](float value) { return testbytes::written([&](binfile::Stream &s) { s.putSingle(value); }); };

    patched(u"line count beyond the bytes left"_s, lineCountAt, long32(3));
    patched(u"line count of a million"_s, lineCountAt, long32(1000000));
    patched(u"negative line count"_s, lineCountAt, long32(-1));
    // The point count comes after the 4 bytes of the ID and the 2 of the class.
    patched(u"point count beyond the bytes left"_s, firstLineAt + 6, long32(1000));
    patched(u"negative point count"_s, firstLineAt + 6, long32(-2));
    // The first line takes 32 bytes and its three untagged vertices 30, so the second line's ID is
    // at 264.
    patched(u"two lines with one ID"_s, firstLineAt + 32 + 30, long32(1)); // the second line's ID
    patched(u"unknown page tag type"_s, 30, int16(99));
    patched(u"unknown line tag type"_s, firstLineAt + 30, int16(4000));
    // A vertex's tag type follows its x and y, 8 bytes into its record.
    patched(u"unknown point tag type"_s, firstLineAt + 32 + 8, int16(-3));
    patched(u"zoom 0"_s, 32, single(0));
    patched(u"negative zoom"_s, 32, single(-1));
    patched(u"zoom not a number"_s, 32, single(std::numeric_limits<float>::quiet_NaN()));
    patched(u"begin month 0"_s, 36 + 6, int16(0));
    patched(u"end month 13"_s, 36 + 10, int16(13));
    // The three font records of 18 bytes each stand directly before the line count, the title's
    // first, with the size 6 bytes into the record: 198 - 54 + 6 = 150.
    const qint64 titleFontSizeAt = lineCountAt - 3 * 18 + 6;
    patched(u"title font size 0"_s, titleFontSizeAt, single(0));

    // Lengths, margins, vertices and years beyond what a page holds would reach the drawing's integer pixels
    // or draw for seconds (a period of 34,000 years).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    patched(u"begin year -32768"_s, 36 + 4, int16(-32768));
    patched(u"end year 10000"_s, 36 + 8, int16(10000));
    patched(u"left margin not a number"_s, 36 + 12, single(nan));
    patched(u"top margin 1e30"_s, 36 + 16, single(1e30f));
    // The title's length in bytes depends on its text, so it is measured by writing it; the fields
    // after it are counted from its end.
    const qint64 titleEnd =
        36 + 20 + testbytes::written([](binfile::Stream &s) { s.putString(Page().title); }).size();
    patched(u"negative title height"_s, titleEnd, single(-1));
    // Six 4-byte values, beginning with the title height, come before the main width; two more
    // come before the border line width below.
    patched(u"main width infinite"_s, titleEnd + 4 + 4 + 4 + 4 + 4 + 4, single(infinity));
    patched(u"border line a metre wide"_s, titleEnd + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4, single(1000));
    patched(u"pen width negative"_s, firstLineAt + 14, single(-0.5f));
    // The spacing is in millimetres. The value is positive, so a check of the sign alone would not
    // catch it.
    patched(u"tick spacing of a micrometre"_s, firstLineAt + 22, single(0.001f));
    patched(u"tick length infinite"_s, firstLineAt + 26, single(-infinity));
    patched(u"vertex x 1e30"_s, firstLineAt + 32, single(1e30f));
    patched(u"vertex y not a number"_s, firstLineAt + 32 + 4, single(nan));
    patched(u"vertex y far below the page"_s, firstLineAt + 32 + 4, single(6001));
    // Every length from 0 to one byte short of the whole, so a stream may break off in the middle
    // of any field.
    for (int length = 0; length < good.size(); ++length)
        cases.append({u"truncated to %1 bytes"_s.arg(length), good.left(length), true});
    return cases;
}

TEST(XieLvStream, DamagedStreamsAreRefusedAndChangeNothing)
{
    NewControl c;
    // A document unlike the good stream in line, counter, title and selection, so a partly applied
    // load would be noticed.
    c.addLine(7, {{10, 10}, {50, 60}});
    c->AllCount = 7;
    c->setTitle(u"原标题"_s);
    c->CurID = 7;
    const QByteArray before = snapshot(*c, u"xl-damaged-before.bin"_s);

    for (const Damage &damage : damagedStreams()) {
        c.boxes.clearBoxes();
        const QString path = hostFile(u"xl-damaged.bin"_s, damage.bytes, 0);
        int changes = 0;
        // The load must be refused and also stay silent: an event would tell the host of a change
        // that did not take place.
        EXPECT_EQ(changes = changeEventsDuring(*c, [&] { EXPECT_EQ(c->LoadData(path, at), -1); }), 0)
            << damage.name.toStdString();
        ASSERT_EQ(c.boxes.boxes().size(), 1) << damage.name.toStdString();
        const ui::MessageBox &box = c.boxes.boxes()[0];
        EXPECT_EQ(box.title, u"Errer Code:LoadData"_s);
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_TRUE(box.text.startsWith(u"部件发生异常！\r\n"_s));
        EXPECT_TRUE(box.text.endsWith(u"不能打开文件，未知的文件格式或文件已经被损坏！"_s));
        EXPECT_EQ(c->CurID, 7);
        EXPECT_TRUE(c->PaintMe);
        EXPECT_EQ(c->AllPs->Count(), 1);
        EXPECT_EQ(c->Title(), u"原标题"_s);
        // A whole snapshot writes a file; the many truncations share the one at the end.
        if (!damage.truncated) {
            // Compared at once, so a difference is reported with the name of the case that caused
            // it.
            ASSERT_EQ(snapshot(*c, u"xl-damaged-after.bin"_s), before) << damage.name.toStdString();
        }
    }
    // One control goes through all cases, so a change left behind by a truncated stream would
    // still be there now.
    EXPECT_EQ(snapshot(*c, u"xl-damaged-after.bin"_s), before);
}

TEST(XieLvStream, TheGoodStreamBehindTheDamagedOnesLoads)
{
    // The damage table patches this stream; unpatched it must load, or the table proves nothing.
    NewControl c;
    EXPECT_GT(c->LoadData(hostFile(u"xl-good.bin"_s, twoLineStream(), 0), at), 0);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

TEST(XieLvStream, FilesThatCannotBeUsed)
{
    NewControl c;
    EXPECT_EQ(c->LoadData(testpaths::outputFile(u"no-such-diagram.bin"_s), at), -1);
    ASSERT_EQ(c.boxes.boxes().size(), 1);
    EXPECT_TRUE(c.boxes.boxes()[0].text.contains(u"no-such-diagram.bin"_s));
    // Positions start at 1. The stream in this file is good, so 0 is the reason for the refusal.
    EXPECT_EQ(c->LoadData(hostFile(u"xl-at-zero.bin"_s, twoLineStream()), 0), -1);

    // SaveData traps nothing: the error reaches the caller.
    EXPECT_NE(errorOf([&] { c->SaveData(u"/proc/no-such-dir/diagram.bin"_s, at); }), 0);
    // The same position that makes LoadData return -1 raises an error here.
    EXPECT_EQ(errorOf([&] { c->SaveData(hostFile(u"xl-save-at-zero.bin"_s), 0); }), 63);
}

} // namespace
