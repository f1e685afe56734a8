/*
 * Checks the binary form in which a curve control saves and loads its document. The expected bytes
 * are built by hand, page records first, then the curve count, then each curve followed by its
 * vertices, and are compared with what the control writes. Loads must replace the whole document,
 * give curves that can be hit and copied, and leave everything as it was when a record is damaged.
 * The size and offset sums in the tests depend on the record layout written by the two stream
 * builders, so a change there has to be carried through them.
 */
#include "curvefixture.h"

#include "tests/charts/streambytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using chartstest::at;
using chartstest::fileBytes;
using chartstest::hostFile;
using chartstest::Page;
using chartstest::snapshot;
using curvetest::NewControl;

namespace {

// A new management curve's page over 2025/3 to 2026/8; field 14 is LeftTitleWidth.
Page curvePage(qint32 allCount = 0)
{
    return {.width = 210,
            .height = 297,
            .orientation = 1,
            .allCount = allCount,
            .offsetT = 30,
            .title = u"表3  Curvella"_s,
            .headHeight = 12,
            .mainHeight = 180,
            .leftColumnWidth = 30,
            .mainWidth = 140,
            .borderLineWidth = 0.4f,
            .insideLineWidth = 0.2f};
}

QByteArray emptyStream()
{
    return testbytes::written([&](binfile::Stream &out) {
        chartstest::pageRecords(out, curvePage());
        // The curve count, here zero, closes the stream; nothing follows it.
        out.putLong(0);
    });
}

// Two curves of three vertices: a solid one without tags, a dashed one with a line tag and a vertex tag.
QByteArray twoCurveStream(qint32 allCount = 2)
{
    // A curve is ID, point count, pen style, width, colour and tag; a vertex is X, Y and tag. With
    // an empty tag of 2 bytes that makes 5 * 4 + 2 = 22 and 2 * 4 + 2 = 10 bytes.
    return testbytes::written([&](binfile::Stream &out) {
        chartstest::pageRecords(out, curvePage(allCount));
        out.putLong(2);

        out.putLong(1); // ID
        out.putLong(3); // points
        out.putLong(0); // nPenStyle
        out.putSingle(0.2f);
        out.putLong(0x0000FF);
        out.putVariant({});
        for (const auto &[x, y] : {std::pair{100.5f, 400.f}, {200.f, 300.25f}, {300.f, 150.f}}) {
            out.putSingle(x);
            out.putSingle(y);
            out.putVariant({});
        }

        out.putLong(2);
        out.putLong(3);
        out.putLong(1);
        out.putSingle(0.35f);
        out.putLong(0xFF0000);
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

void setSamplePeriod(curvana::ManageCurve &c)
{
    c.setBeginYear(2025);
    c.setBeginMonth(3);
    c.setEndYear(2026);
    c.setEndMonth(8);
}

void addSampleCurves(NewControl &c)
{
    // The counter is set by hand because it is stored in the page records and has to match the 2
    // in the expected stream.
    c->AllCount = 2;
    auto first = c.addCurve(1, {{100.5, 400}, {200, 300.25}, {300, 150}});
    // Width and colour are set to the values in the stream, as addCurve is given only the ID and
    // the points.
    first->PenWidthMM = 0.2f;
    first->crColor = 0x0000FF;
    auto second = c->AllPs->Add(2, 1, 0.35f, 0xFF0000);
    second->Tag = vb::Variant(vb::Integer(7));
    // Add returns the new vertex, so its tag can be set in the same statement.
    second->cPs->Add(120, 410)->Tag = vb::Variant(u"起点"_s);
    second->cPs->Add(220, 310);
    second->cPs->Add(320, 160.75f);
}

TEST(ManageCurveStream, SavesMatchTheRecordTablesWithTheShortLineRecord)
{
    // The sum is 181 bytes; the last 4 are the curve count.
    ASSERT_EQ(emptyStream().size(), 36 + (68 + 2 + 13 + 2 + 2) + 3 * (12 + 2 + 4) + 4);
    // 22 bytes a curve and 10 a vertex; the line tag (an Integer) adds 2 bytes, the vertex tag (4 bytes of text) 6.
    ASSERT_EQ(twoCurveStream().size(), emptyStream().size() + 2 * (22 + 3 * 10) + 2 + 6);
    struct Case
    {
        const char *name;
        bool withCurves;
        QByteArray expected;
    };
    const Case cases[] = {{"a new, empty curve", false, emptyStream()},
                          {"two curves of three points", true, twoCurveStream()}};
    for (const Case &k : cases) {
        NewControl c;
        // A new control's period depends on today's date, so it is fixed before saving, or the
        // bytes would differ from run to run.
        setSamplePeriod(*c);
        if (k.withCurves) addSampleCurves(c);
        chartstest::expectSavedStream(*c, k.expected, k.name);
    }
}

TEST(ManageCurveStream, ALoadReplacesTheDocumentAndWritesBackTheSameBytes)
{
    NewControl c;
    // This curve and the width of 45 below are there to be replaced: after the load ID 40 must be
    // gone and the width back at 30.
    c.addCurve(40, {{1, 1}, {2, 2}});
    c->setLeftTitleWidth(45);
    const QString path = hostFile(u"mc-load.bin"_s, twoCurveStream());
    const qint32 next = c->LoadData(path, at);
    EXPECT_EQ(next, at + twoCurveStream().size() + 1);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());

    ASSERT_EQ(c->AllPs->Count(), 2);
    EXPECT_FALSE(c->AllPs->Item(40));
    const auto second = c->AllPs->ItemIndex(2);
    EXPECT_EQ(second->ID, 2);
    EXPECT_EQ(second->nPenStyle, flexara::OrvanDash);
    EXPECT_EQ(second->PenWidthMM, 0.35f);
    EXPECT_EQ(second->crColor, 0xFF0000);
    EXPECT_EQ(second->Tag, vb::Variant(vb::Integer(7)));
    EXPECT_EQ(second->cPs->Item(1)->Tag, vb::Variant(u"起点"_s));
    EXPECT_EQ(second->cPs->Item(3)->Y, 160.75f);
    EXPECT_EQ(c->LeftTitleWidth(), 30);
    EXPECT_EQ(c->MainHeight(), 180);
    // March 2025 to August 2026 is 10 + 8 = 18 months, both ends counted.
    EXPECT_EQ(c->GongQi(), 18);
    EXPECT_EQ(c->Orientation, 1);
    EXPECT_EQ(c->AllCount, 2);

    // The target is filled with X over the length of the stream, so a byte the save failed to
    // write would show in the comparison below.
    const QString again = hostFile(u"mc-load-again.bin"_s, QByteArray(twoCurveStream().size(), 'X'));
    EXPECT_EQ(c->SaveData(again, at), next);
    EXPECT_EQ(fileBytes(again), fileBytes(path));
}

TEST(ManageCurveStream, LoadedCurvesAreDrawnHitAndEditedAsDrawnOnes)
{
    NewControl c;
    c->LoadData(hostFile(u"mc-edit.bin"_s, twoCurveStream()), at);
    const auto first = c->AllPs->Item(1);
    ASSERT_TRUE(first);
    // The stored vertex is in page pixels, while lineAt takes zoomed ones: at zoom 0.75 the X of
    // 200 becomes 150.
    const float x = 200 * c->ZoomFactor();
    const float y = 300.25f * c->ZoomFactor();
    EXPECT_EQ(c->lineAt(x, y), first);
    c->CurID = 1;
    EXPECT_TRUE(c->Copy());
    c->Paste();
    EXPECT_EQ(c->AllPs->ItemIndex(3)->ID, 3); // after the loaded IDs
}

TEST(ManageCurveStream, TheLineCounterCoversTheLoadedIDs)
{
    // The larger of the stored counter and the highest loaded ID wins: 0 and 1 are raised to 2,
    // while 20 stays.
    for (const auto &[stored, expected] : {std::pair{0, 2}, {1, 2}, {20, 20}}) {
        NewControl c;
        c->LoadData(hostFile(u"mc-counter.bin"_s, twoCurveStream(stored)), at);
        EXPECT_EQ(c->AllCount, expected) << stored;
    }
}

TEST(ManageCurveStream, ADamagedCurveRecordIsRefusedAndTheDocumentStays)
{
    NewControl c;
    c.addCurve(7, {{10, 10}, {50, 60}});
    c->AllCount = 7;
    const QByteArray before = snapshot(*c, u"mc-damaged-before.bin"_s);
    const QByteArray good = twoCurveStream();
    // The empty stream ends with the curve count, so its length is also the offset of the first
    // curve record.
    const qint64 firstCurveAt = emptyStream().size();
    QList<QByteArray> damaged;
    // Truncated anywhere inside the curve and point records.
    for (qint64 length = firstCurveAt; length < good.size(); ++length)
        damaged << good.left(length);
    // Four bytes are exchanged for four, so the record offsets behind the patch stay valid.
    const auto patched = [&](qint64 offset, qint32 value) {
        QByteArray bytes = good;
        bytes.replace(offset, 4, testbytes::written([&](binfile::Stream &s) { s.putLong(value); }));
        return bytes;
    };
    // The point count follows the 4 bytes of the ID.
    damaged << patched(firstCurveAt + 4, 1000);        // a point count beyond the bytes left
    // The first curve has no tags, so its 22 bytes and three vertices of 10 lead straight to the
    // second curve's ID.
    damaged << patched(firstCurveAt + 22 + 30, 1);     // the second curve takes the first one's ID
    for (const QByteArray &bytes : damaged) {
        // Cleared for each case, so the count below belongs to this load alone.
        c.boxes.clearBoxes();
        EXPECT_EQ(c->LoadData(hostFile(u"mc-damaged.bin"_s, bytes, 0), at), -1) << bytes.size();
        ASSERT_EQ(c.boxes.boxes().size(), 1);
        EXPECT_EQ(c.boxes.boxes()[0].title, u"Errer Code:LoadData"_s);
    }
    // The same control went through all the failed loads, so anything that one of them left behind
    // would show here.
    EXPECT_EQ(snapshot(*c, u"mc-damaged-after.bin"_s), before);
}

} // namespace
