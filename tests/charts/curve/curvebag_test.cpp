/*
 * Checks how the curve control stores its settings in a property bag and reads them back. A
 * setting is written only when it differs from the bag's default, and a missing key reads as that
 * default. The bag's defaults are not the values of a newly placed control, so a new control
 * already writes a number of keys. Both sides have to use the same defaults, or a setting left out
 * on writing would come back changed.
 */
#include "curvefixture.h"

#include "platform/automation/propertybag.h"
#include "platform/gdi/stdfont.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::NewControl;

namespace {

// A control loaded from a bag, as a container restores a placed control.
std::unique_ptr<curvana::ManageCurve> loaded(const automation::PropertyBag &bag)
{
    // The initial values of a new control are deliberately not set here;
    // UserControl_InitProperties belongs to placing a control, and running it would mix those
    // values with the bag's.
    auto control = std::make_unique<curvana::ManageCurve>();
    control->resize(800, 600);
    control->UserControl_ReadProperties(bag);
    return control;
}

// Gives the size a font reports after being asked for this one. The tests compare with that
// because the font may settle on a slightly different size.
double realised(double points)
{
    gdi::StdFont font;
    font.setSize(points);
    return font.Size();
}

TEST(ManageCurveBag, AnEmptyBagLoadsTheCurvesBagDefaults)
{
    // Set up before the control loads, so that a message box raised by the load would be recorded
    // and fail the last check.
    ui::ScriptedService boxes;
    const auto c = loaded(automation::PropertyBag());
    EXPECT_EQ(c->PageWidth(), 210);
    EXPECT_EQ(c->PageHeight(), 297);
    EXPECT_EQ(c->Orientation, 1); // from its own key
    EXPECT_EQ(c->ZoomFactor(), 1);
    EXPECT_EQ(c->LeftTitleWidth(), 60);
    EXPECT_EQ(c->MainWidth(), 140);
    EXPECT_EQ(c->MainHeight(), 180);
    EXPECT_EQ(c->OffsetT(), 20);
    EXPECT_EQ(c->HeadHeight(), 8);
    EXPECT_EQ(c->TitleHeight(), 10);
    EXPECT_EQ(c->BorderLineWidth(), 0.3f);
    EXPECT_EQ(c->titleFont()->Size(), realised(16));
    EXPECT_EQ(c->subFont()->Size(), realised(12));
    EXPECT_EQ(c->mainFont()->Size(), realised(10));
    EXPECT_EQ(c->Title(), u"表3  Curvella"_s);
    EXPECT_EQ(c->BeginYear(), 2005);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(ManageCurveBag, ANewControlWritesTheKeysWhereItDiffersFromTheBagDefaults)
{
    NewControl c;
    automation::PropertyBag bag;
    c->UserControl_WriteProperties(bag);
    // The comparison is between lists, so the order of the keys counts as well as their presence.
    QStringList expected = {u"ZoomFactor"_s,    u"BeginYear"_s,       u"BeginMonth"_s,     u"EndYear"_s,
                            u"EndMonth"_s,      u"OffsetT"_s,         u"LeftTitleWidth"_s, u"TitleHeight"_s,
                            u"SubHeight"_s,     u"HeadHeight"_s,      u"TitleFont.Size"_s, u"SubFont.Size"_s,
                            u"MainFont.Size"_s, u"BorderLineWidth"_s, u"InsideLineWidth"_s};
    if (QDate::currentDate().month() == 1) { // the new control's months then equal the defaults
        expected.removeAll(u"BeginMonth"_s);
        expected.removeAll(u"EndMonth"_s);
    }
    EXPECT_EQ(bag.keys(), expected);
    // A new control has 30 here while the bag's default is 60, which is why the key is written.
    EXPECT_EQ(bag.ReadProperty(u"LeftTitleWidth"_s).toFloat(), 30);
    EXPECT_EQ(bag.ReadProperty(u"TitleFont.Size"_s).value<vb::Variant>().wholeValue(), 180000);
}

TEST(ManageCurveBag, WhatIsWrittenReadsBackTheSame)
{
    NewControl c;
    c->setLeftTitleWidth(42);
    c->setTitle(u"表3  工程管理曲线"_s);
    // 400 is wider than the page height of 297, so the orientation changes to 2 and both keys
    // appear in the bag.
    c->setPageWidth(400); // landscape
    automation::PropertyBag bag;
    c->UserControl_WriteProperties(bag);
    EXPECT_TRUE(bag.contains(u"Title"_s));
    EXPECT_TRUE(bag.contains(u"PageWidth"_s));
    EXPECT_TRUE(bag.contains(u"Orientation"_s));
    // Still at its default, so it is left out.
    EXPECT_FALSE(bag.contains(u"TuLiWidth"_s));

    ui::ScriptedService boxes;
    const auto back = loaded(bag);
    automation::PropertyBag again;
    back->UserControl_WriteProperties(again);
    // Writing the loaded control again exposes a setting that is stored but not read: it would
    // fall back to its default and its key would be missing, or its value would differ in the loop
    // below.
    EXPECT_EQ(again.keys(), bag.keys());
    for (const QString &key : bag.keys())
        EXPECT_EQ(again.ReadProperty(key), bag.ReadProperty(key)) << key.toStdString();
    EXPECT_EQ(back->LeftTitleWidth(), 42);
    EXPECT_EQ(back->Orientation, 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace
