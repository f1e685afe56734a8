/*
 * Checks clearing, deleting and copying curves by calling the control directly, without mouse
 * events. Each case builds a fresh page of three curves, uses CurID to choose the one a command
 * works on, and mostly counts the change events raised. Clearing and deleting drop the selection,
 * while copying fills BePastedAllP, which stays as it was when a later copy finds no curve.
 */
#include "curvefixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::changeEventsDuring;
using curvetest::NewControl;

namespace {

// Three curves, the second one selected.
struct ThreeCurves : NewControl
{
    ThreeCurves()
    {
        // The first vertex's Y is 400 plus the ID, so a copy shows its source: 402 can only come
        // from curve 2.
        for (int id = 1; id <= 3; ++id)
            addCurve(id, {QPointF(300, 400 + id), QPointF(350, 380), QPointF(420, 300)});
        // addCurve puts curves straight into AllPs, so the counter has to be set by hand.
        control->AllCount = 3;
        control->CurID = 2;
    }
};

TEST(ManageCurveClear, RemovesEveryCurveKeepsTheCounterAndRaisesChange)
{
    ThreeCurves c;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->Clear(); }), 1);
    EXPECT_EQ(c->AllPs->Count(), 0);
    EXPECT_EQ(c->AllCount, 3);
    EXPECT_EQ(c->CurID, -1);
    EXPECT_TRUE(c->PaintMe);
}

TEST(ManageCurveDeleteLine, RemovesTheSelectedCurveOnly)
{
    ThreeCurves c;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->DeleteLine(); }), 1);
    EXPECT_EQ(c->AllPs->Count(), 2);
    EXPECT_EQ(c->AllPs->Item(2), nullptr);
    // Item looks up by ID, ItemIndex by position from 1, so curve 3 has moved up to second place.
    EXPECT_EQ(c->AllPs->ItemIndex(2)->ID, 3);
    EXPECT_EQ(c->CurID, -1);
}

TEST(ManageCurveDeleteLine, DoesNothingWithoutASelection)
{
    for (qint32 selected : {-1, 0, 9}) {
        ThreeCurves c;
        c->CurID = selected;
        EXPECT_EQ(changeEventsDuring(*c, [&] { c->DeleteLine(); }), 0) << selected;
        EXPECT_EQ(c->AllPs->Count(), 3) << selected;
        EXPECT_EQ(c->CurID, selected);
    }
}

TEST(ManageCurveCopy, CopiesTheVerticesAndPenButNeitherIDNorTags)
{
    ThreeCurves c;
    auto curve = c->AllPs->Item(2);
    curve->nPenStyle = flexara::OrvanDashDot;
    curve->PenWidthMM = 0.5f;
    curve->crColor = 0x0000FF;
    curve->Tag = vb::Variant(u"mine"_s);
    curve->cPs->Item(1)->Tag = vb::Variant(7);
    // This leftover vertex must be gone after Copy: the count below is 3, not 4.
    c->BePastedAllP->cPs->Add(1, 1);
    EXPECT_EQ(changeEventsDuring(*c, [&] { EXPECT_TRUE(c->Copy()); }), 0);

    const charts::AllP &clip = *c->BePastedAllP;
    ASSERT_EQ(clip.cPs->Count(), 3);
    EXPECT_EQ(clip.cPs->Item(1)->ID, 2); // numbered on from the clipboard's own count
    EXPECT_EQ(clip.cPs->Item(1)->X, 300);
    EXPECT_EQ(clip.cPs->Item(1)->Y, 402);
    EXPECT_EQ(clip.cPs->Item(3)->X, 420);
    EXPECT_TRUE(clip.cPs->Item(1)->Tag.isEmpty());
    EXPECT_EQ(clip.nPenStyle, flexara::OrvanDashDot);
    EXPECT_EQ(clip.PenWidthMM, 0.5f);
    EXPECT_EQ(clip.crColor, 0x0000FF);
    EXPECT_EQ(clip.ID, 0);
    EXPECT_TRUE(clip.Tag.isEmpty());
}

TEST(ManageCurveCopy, WithoutASelectionReturnsFalseAndKeepsTheClipboard)
{
    ThreeCurves c;
    ASSERT_TRUE(c->Copy());
    c->CurID = -1;
    EXPECT_FALSE(c->Copy());
    c->CurID = 7;
    EXPECT_FALSE(c->Copy());
    EXPECT_EQ(c->BePastedAllP->cPs->Count(), 3);
    c->BePastedAllP = nullptr; // a host that took the clipboard away gets a new one
    c->CurID = 1;
    EXPECT_TRUE(c->Copy());
    ASSERT_NE(c->BePastedAllP, nullptr);
    EXPECT_EQ(c->BePastedAllP->cPs->Item(1)->Y, 401);
}

} // namespace
