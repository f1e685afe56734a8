/*
 * Checks the bar chart's binary stream: its size, a save and load round trip, exchange with the
 * curve control, and refusal of a cut-off stream. The tests share one sample of two bars with five
 * vertices, written and read from position `at` of a file on disk. Saving and loading both return
 * the next position, so equal results show that reader and writer agree on the length. Whole-file
 * comparisons then cover the bytes, and expectSameBars covers the model.
 */
#include "barfixture.h"

#include "charts/curve/managecurve.h"
#include "tests/charts/mousesession.h"
#include "tests/charts/streambytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bartest::NewControl;
using chartstest::at;
using chartstest::fileBytes;
using chartstest::hostFile;
using chartstest::snapshot;
using chartstest::verticesOf;

namespace {

// Two bars over 2025/3 to 2026/8: a solid one without tags and a dashed one with a line and a vertex tag.
void addSampleBars(charts::ChartControl &c, charts::PlainLines &bars)
{
    // The control and its line list come in separately because the same sample also fills a
    // ManageCurve.
    c.setBeginYear(2025);
    c.setBeginMonth(3);
    c.setEndYear(2026);
    c.setEndMonth(8);
    c.setGongQi(18);
    c.AllCount = 2;
    auto first = bars.Add(1, 0, 0.8f, 0x0000FF);
    for (const auto &[x, y] : {std::pair{300.5f, 400.f}, {500.f, 400.f}, {650.f, 400.f}})
        first->cPs->Add(x, y);
    auto second = bars.Add(2, 1, 0.35f, 0xFF0000);
    second->Tag = vb::Variant(vb::Integer(7));
    // Two UTF-16 characters make the four bytes of text that the size test counts for this tag.
    second->cPs->Add(420, 500.25f)->Tag = vb::Variant(u"起点"_s);
    second->cPs->Add(700, 500.25f);
}

// Compares the lines by position from 1, since ItemIndex counts that way. The ASSERT on the count
// leaves just this helper, before a shorter list could be indexed past its end; the calling test
// goes on.
void expectSameBars(charts::AllPs &expected, charts::AllPs &actual)
{
    ASSERT_EQ(actual.Count(), expected.Count());
    for (int i = 1; i <= expected.Count(); ++i) {
        const auto e = expected.ItemIndex(i);
        const auto a = actual.ItemIndex(i);
        EXPECT_EQ(a->ID, e->ID);
        EXPECT_EQ(a->nPenStyle, e->nPenStyle);
        EXPECT_EQ(a->PenWidthMM, e->PenWidthMM);
        EXPECT_EQ(a->crColor, e->crColor);
        EXPECT_EQ(a->Tag, e->Tag);
        EXPECT_EQ(verticesOf(*a), verticesOf(*e));
    }
}

TEST(HengDaoStream, ABarTakesTwentyTwoBytesAndTenAVertex)
{
    NewControl empty;
    NewControl two;
    addSampleBars(*two, *two->AllPs);
    // Filled with the same sample and then cleared, so that both controls carry equal settings and
    // the sizes differ by the bars alone: 44 + 50 + 2 + 6 = 102 bytes.
    addSampleBars(*empty, *empty->AllPs);
    empty->Clear();
    // The line tag (an Integer) adds 2 bytes, the vertex tag (4 bytes of text) 6.
    EXPECT_EQ(snapshot(*two, u"bar-two.bin"_s).size(),
              snapshot(*empty, u"bar-empty.bin"_s).size() + 2 * 22 + 5 * 10 + 2 + 6);
}

TEST(HengDaoStream, ARoundTripKeepsEveryBarAndByte)
{
    NewControl c;
    addSampleBars(*c, *c->AllPs);
    c->setLeftTitleWidth(45);
    // The file starts out as 600 filler bytes, and the second save below goes over the same
    // filler, so the final comparison takes in the bytes around the stream as well as the stream.
    const QString path = hostFile(u"bar-saved.bin"_s, QByteArray(600, 'X'));
    const qint32 next = c->SaveData(path, at);

    NewControl loaded;
    // A bar that is there before the load must be gone afterwards; if loading appended, the count
    // in expectSameBars would be three instead of two.
    loaded.addBar(40, {{1, 1}, {2, 2}});
    EXPECT_EQ(loaded->LoadData(path, at), next);
    EXPECT_TRUE(loaded.boxes.boxes().isEmpty());
    expectSameBars(*c->AllPs, *loaded->AllPs);
    EXPECT_EQ(loaded->LeftTitleWidth(), 45);
    EXPECT_EQ(loaded->GongQi(), 18);
    EXPECT_EQ(loaded->AllCount, 2);
    const QString again = hostFile(u"bar-saved-again.bin"_s, QByteArray(600, 'X'));
    EXPECT_EQ(loaded->SaveData(again, at), next);
    EXPECT_EQ(fileBytes(again), fileBytes(path));
}

TEST(HengDaoStream, ACurveStreamLoadsIntoTheBarChartAndBack)
{
    ui::ScriptedService boxes;
    curvana::ManageCurve curve;
    curve.resize(800, 600);
    curve.UserControl_InitProperties();
    addSampleBars(curve, *curve.AllPs);
    const QString path = hostFile(u"curve-for-bars.bin"_s, QByteArray(600, 'X'));
    const qint32 next = curve.SaveData(path, at);

    NewControl bars;
    // Ending at the position where the curve's own save ended shows that the bar chart consumed
    // the same number of bytes.
    EXPECT_EQ(bars->LoadData(path, at), next);
    EXPECT_TRUE(bars.boxes.boxes().isEmpty());
    expectSameBars(*curve.AllPs, *bars->AllPs);
    EXPECT_EQ(bars->PageWidth(), 210); // the curve's page, field for field
    EXPECT_EQ(bars->Orientation, 1);
    EXPECT_EQ(bars->LeftTitleWidth(), curve.LeftTitleWidth());
    EXPECT_EQ(bars->HeadHeight(), 12);
    EXPECT_EQ(bars->Title(), u"表3  Curvella"_s);

    const QString written = hostFile(u"bars-for-curve.bin"_s, QByteArray(600, 'X'));
    EXPECT_EQ(bars->SaveData(written, at), next);
    EXPECT_EQ(fileBytes(written), fileBytes(path)); // both write the same records

    curvana::ManageCurve back;
    back.resize(800, 600);
    back.UserControl_InitProperties();
    EXPECT_EQ(back.LoadData(written, at), next);
    expectSameBars(*bars->AllPs, *back.AllPs);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(HengDaoStream, ADamagedStreamIsRefusedAndTheBarsStay)
{
    NewControl c;
    addSampleBars(*c, *c->AllPs);
    const QByteArray before = snapshot(*c, u"bar-damaged-before.bin"_s);
    // Positions count from 1, so the stream begins at index at - 1 of the snapshot.
    const QByteArray good = before.mid(at - 1);
    // Losing the last five bytes makes the stream end too early: the load returns -1 and shows one
    // message box.
    EXPECT_EQ(c->LoadData(hostFile(u"bar-damaged.bin"_s, good.left(good.size() - 5), 0), at), -1);
    ASSERT_EQ(c.boxes.boxes().size(), 1);
    EXPECT_EQ(c.boxes.boxes()[0].title, u"Errer Code:LoadData"_s);
    // The snapshot covers the settings as well as the bars, so a load that had applied part of the
    // stream before failing would show up here.
    EXPECT_EQ(snapshot(*c, u"bar-damaged-after.bin"_s), before);
}

} // namespace
