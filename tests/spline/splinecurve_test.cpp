/*
 * Checks how FormSpLine turns given points into samples of a smooth curve, and that DrawSpline
 * draws the polyline through those samples after rounding. The sampling works span by span between
 * neighbouring points, and its step is a length measured along the chord. Arrays that form no line
 * make FormSpLine return false, while an unusable step or an oversized input raises an error. In
 * both cases the output arrays must keep their old contents, which the tests verify by filling
 * them beforehand.
 */
#include "recorded.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using flexara::SingleArray;

namespace {

const flexara::cSpline spline;

struct SampleCase
{
    const char *name;
    SingleArray x;
    SingleArray y;
    // Step length along the chord, in the units of the coordinates. Divided by a span's chord
    // length it gives the step of the curve parameter, which runs from 0 to 1 in each span.
    float precision;
    SingleArray expectedX;
    SingleArray expectedY;
};

void PrintTo(const SampleCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormSpLineSamples : public testing::TestWithParam<SampleCase>
{
};

// Computed samples agree within single-precision error; the first and last are the given points exactly.
TEST_P(FormSpLineSamples, MatchTheCurveAtTheStep)
{
    const SampleCase &c = GetParam();
    // Filled beforehand so that appending to the outputs instead of replacing them would show in
    // the sizes.
    SingleArray x{99};
    SingleArray y{99};
    ASSERT_TRUE(spline.FormSpLine(c.x, c.y, x, y, c.precision));
    ASSERT_EQ(x.size(), c.expectedX.size());
    ASSERT_EQ(y.size(), c.expectedY.size());
    for (qsizetype i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i], c.expectedX[i], 1e-3) << "sample " << i;
        EXPECT_NEAR(y[i], c.expectedY[i], 1e-3) << "sample " << i;
    }
    EXPECT_EQ(x.first(), c.x.first());
    EXPECT_EQ(y.first(), c.y.first());
    EXPECT_EQ(x.last(), c.x.last());
    EXPECT_EQ(y.last(), c.y.last());
}

// Each span is sampled at parameter 0 and then at every step up to 1, after which its given end
// point is added. For a chord of 36 and a step of 18 the parameters are 0, 0.5 and 1, so the end
// appears twice: 0, 18, 36, 36. For the triangle the chord is √200, about 14.14, and a step of 5
// moves the parameter by 0.354; 0, 0.354 and 0.707 fit, and the end makes four samples a span. An
// inner point is repeated because it ends one span and starts the next.
INSTANTIATE_TEST_SUITE_P(
    Curves, FormSpLineSamples,
    testing::Values(
        SampleCase{"TwoPointsAtEighteen", {0, 36}, {0, 0}, 18, {0, 18, 36, 36}, {0, 0, 0, 0}},
        SampleCase{"ThreePointsOnALine",
                   {0, 10, 20},
                   {0, 0, 0},
                   5,
                   {0, 3.125f, 10, 10, 10, 16.875f, 20, 20},
                   {0, 0, 0, 0, 0, 0, 0, 0}},
        // Zero end tangents: a two-point curve eases along the chord as 3s² - 2s³.
        SampleCase{"TwoPointsEaseAlongTheChord",
                   {0, 36},
                   {0, 12},
                   5,
                   {0, 1.7103f, 6.1824f, 12.4280f, 19.4591f, 26.2873f, 31.9244f, 35.3822f, 36},
                   {0, 0.5701f, 2.0608f, 4.1427f, 6.4864f, 8.7624f, 10.6415f, 11.7941f, 12}},
        // The tangent at the apex is 15 / √200 along x: the curve rises steeply and flattens at the top.
        SampleCase{"ApexOfATriangle",
                   {0, 10, 20},
                   {0, 10, 0},
                   5,
                   {0, 1.6540f, 5.7322f, 10, 10, 15.0823f, 18.8388f, 20},
                   {0, 2.8661f, 7.9289f, 10, 10, 7.1339f, 2.0711f, 0}},
        SampleCase{"ASpanShorterThanTheStep", {0, 3}, {0, 4}, 18, {0, 3}, {0, 4}},
        // Two equal points: a span of its own that yields the point twice, with tangents of almost nothing
        // on either side, so the neighbouring spans ease in and out along their chords.
        SampleCase{"RepeatedPointBetweenTwoSpans",
                   {0, 10, 10, 20},
                   {0, 10, 10, 0},
                   5,
                   {0, 2.8661f, 7.9289f, 10, 10, 10, 10, 12.8661f, 17.9289f, 20},
                   {0, 2.8661f, 7.9289f, 10, 10, 10, 10, 7.1339f, 2.0711f, 0}},
        SampleCase{"EqualConsecutivePoints",
                   {0, 5, 5, 20},
                   {0, 5, 5, 0},
                   18,
                   {0, 5, 5, 5, 5, 20},
                   {0, 5, 5, 5, 5, 0}}));

TEST(FormSpLine, PassesThroughEveryGivenPoint)
{
    SingleArray x;
    SingleArray y;
    const SingleArray px{0, 30, 45, 90, 100};
    const SingleArray py{0, 40, -20, 10, 10};
    ASSERT_TRUE(spline.FormSpLine(px, py, x, y, 7));
    qsizetype found = 0;
    for (qsizetype i = 0; i < px.size(); ++i) {
        for (qsizetype k = 0; k < x.size(); ++k) {
            // Compares exactly, because the given points are stored and not merely approximated.
            // The break counts a point once although inner points occur several times among the
            // samples.
            if (x[k] == px[i] && y[k] == py[i]) {
                ++found;
                break;
            }
        }
    }
    EXPECT_EQ(found, px.size());
}

TEST(FormSpLine, DefaultStepIsEighteen)
{
    SingleArray x;
    SingleArray y;
    // Four samples come from 0, 18, 36 and the added end. Any step above 18 would fit fewer into
    // this chord, so a larger default would be noticed.
    ASSERT_TRUE(spline.FormSpLine({0, 36}, {0, 0}, x, y));
    EXPECT_EQ(x.size(), 4);
}

TEST(FormSpLine, WithoutALineReturnsFalseAndKeepsTheOutputs)
{
    // Unequal lengths, a single point and no points at all. These are reported by the return
    // value, not by an error as a bad step is.
    for (const auto &[sx, sy] : QList<std::pair<SingleArray, SingleArray>>{
             {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}}, {{7}, {7}}, {{}, {}}}) {
        SingleArray x{1, 2};
        SingleArray y{3, 4};
        EXPECT_FALSE(spline.FormSpLine(sx, sy, x, y));
        EXPECT_EQ(x, (SingleArray{1, 2}));
        EXPECT_EQ(y, (SingleArray{3, 4}));
    }
}

TEST(FormSpLine, OutputsMayBeTheSourceArrays)
{
    SingleArray x{0, 36};
    SingleArray y{0, 0};
    // The arrays are read and written in one call, so the result must not overwrite source points
    // that are still needed.
    ASSERT_TRUE(spline.FormSpLine(x, y, x, y, 18));
    EXPECT_EQ(x.size(), 4);
    EXPECT_EQ(x.last(), 36.0f);
}

TEST(DrawSpline, DrawsThePolylineThroughTheSamplesRounded)
{
    const SingleArray px{0, 10, 20};
    const SingleArray py{0, 10, 0};
    SingleArray x;
    SingleArray y;
    // The expectation reuses FormSpLine with the same step, so this test covers only the rounding
    // and drawing; the sample values themselves are checked above. Repeated samples remain as
    // segments of zero length.
    ASSERT_TRUE(spline.FormSpLine(px, py, x, y, 5));
    QList<QPoint> expected;
    for (qsizetype i = 0; i < x.size(); ++i)
        expected.append({int(std::nearbyint(x[i])), int(std::nearbyint(y[i]))});

    gdi::RecordingContext dc;
    spline.DrawSpline(dc, px, py, flexara::OrvanDot, 3, gdi::rgb(0, 0, 255), 5);
    EXPECT_EQ(segmentsOf(dc), pathSegments(expected, penOf(2, 3, gdi::rgb(0, 0, 255))));
}

struct RefusedStep
{
    const char *name;
    SingleArray x;
    SingleArray y;
    float step;
    int error;
};

void PrintTo(const RefusedStep &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedSpline : public testing::TestWithParam<RefusedStep>
{
};

// A step that could never carry the sampling through a span is refused up front: nothing is drawn and
// the output arrays keep what they held.
TEST_P(RefusedSpline, FailsBeforeDrawingOrFillingAnything)
{
    const RefusedStep &c = GetParam();
    SingleArray x{1, 2};
    SingleArray y{3, 4};
    try {
        spline.FormSpLine(c.x, c.y, x, y, c.step);
        // Records the failure without leaving the test, so the checks on the outputs and on
        // DrawSpline still run.
        ADD_FAILURE() << "FormSpLine accepted it";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), c.error);
    }
    EXPECT_EQ(x, (SingleArray{1, 2}));
    EXPECT_EQ(y, (SingleArray{3, 4}));

    gdi::RecordingContext dc;
    try {
        spline.DrawSpline(dc, c.x, c.y, flexara::OrvanSolid, 1, 0, c.step);
        ADD_FAILURE() << "DrawSpline accepted it";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), c.error);
    }
    EXPECT_TRUE(dc.calls().isEmpty());
}

// Even positions hold a and odd ones b, so every span is as long as the distance between the two
// values.
SingleArray alternating(int count, float a, float b)
{
    SingleArray values;
    for (int i = 0; i < count; ++i)
        values.append(i % 2 ? b : a);
    return values;
}

// A step of 0.01 on a chord of 1e6 is a parameter step of 1e-8, the same as in the case before it.
// NaN needs a row of its own because it compares false with everything, so a plain test for zero
// or less lets it through. At a step of 40, a billion-unit span takes about 25 million samples,
// and the spans together need nearly 5 billion, against a limit of 2,147,483,647. The last chord
// is 6e38 long, beyond the float maximum of about 3.4e38, although both ends fit.
INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedSpline,
    testing::Values(
        RefusedStep{"ZeroStep", {0, 36}, {0, 0}, 0, vb::ErrorNumber::InvalidCall},
        RefusedStep{"NegativeStep", {0, 36}, {0, 0}, -18, vb::ErrorNumber::InvalidCall},
        RefusedStep{"StepNotANumber",
                    {0, 36},
                    {0, 0},
                    std::numeric_limits<float>::quiet_NaN(),
                    vb::ErrorNumber::InvalidCall},
        // Below half a unit in the last place of 1: adding it no longer moves the parameter.
        RefusedStep{"StepTooSmallToAdvance", {0, 1}, {0, 0}, 1e-8f, vb::ErrorNumber::InvalidCall},
        RefusedStep{"StepTooSmallForALongSpan", {0, 1e6f}, {0, 0}, 0.01f, vb::ErrorNumber::InvalidCall},
        // Two hundred spans of a billion units at 40: more samples than a 32-bit count holds.
        RefusedStep{"SampleCountBeyondThirtyTwoBits", alternating(200, 0, 1e9f), SingleArray(200, 0), 40,
                    vb::ErrorNumber::Overflow},
        RefusedStep{"ChordBeyondSinglePrecision", {-3e38f, 3e38f}, {0, 0}, 18, vb::ErrorNumber::Overflow}));

TEST(Spline, MoreThan32767PointsOverflowBeforeAnything)
{
    SingleArray px;
    for (int i = 0; i < 32768; ++i)
        px.append(float(i));
    const SingleArray py(px.size(), 0);
    SingleArray x;
    SingleArray y;
    gdi::RecordingContext dc;
    // The second array has a single value. The error must come even then, so the number of points
    // is checked before the lengths are compared.
    for (const SingleArray &otherY : {py, SingleArray{0}}) {
        try {
            spline.FormSpLine(px, otherY, x, y, 18);
            ADD_FAILURE() << "FormSpLine accepted it";
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), vb::ErrorNumber::Overflow);
        }
        EXPECT_THROW(spline.DrawSpline(dc, px, otherY, flexara::OrvanSolid, 1, 0), vb::RuntimeError);
    }
    EXPECT_TRUE(x.isEmpty());
    EXPECT_TRUE(dc.calls().isEmpty());

    // Leaves 32767 points, the largest number accepted.
    px.removeLast();
    ASSERT_TRUE(spline.FormSpLine(px, SingleArray(px.size(), 0), x, y, 18));
    EXPECT_EQ(x.size(), 2 * (px.size() - 1)); // every one-unit span: its start and its exact end
}

} // namespace
