/*
 * Loads a chart control from property bags and saves it into them, checking which keys are
 * written, what stands in for absent or refused values, and what cuts a load short. Most loads go
 * through loaded(), which builds a control, sizes it and reads the bag; the getters then show what
 * arrived. Where a test holds a ScriptedService, it is created before the load, and its list of
 * boxes shows whether the load raised a message. The saving tests start from a new control, whose
 * values differ from the bag defaults on several keys.
 */
#include "xielvfixture.h"

#include "platform/automation/propertybag.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using slopetest::changesDuring;
using slopetest::NewControl;

namespace {

// The full set of keys in the order the control writes them. The expected list of
// WritesOnlyWhatDiffersFromItsDefaultInTheKeyOrder is filtered from this one, so a key added to or
// moved in the writing has to be placed here to match.
const QStringList allKeys = {
    u"ZoomFactor"_s,
    u"PageWidth"_s,
    u"PageHeight"_s,
    u"BackColor"_s,
    u"BackColorBk"_s,
    u"BorderColor"_s,
    u"ShadeColor"_s,
    u"BeginYear"_s,
    u"BeginMonth"_s,
    u"EndYear"_s,
    u"EndMonth"_s,
    u"OffsetL"_s,
    u"OffsetT"_s,
    u"TuLiWidth"_s,
    u"TitleHeight"_s,
    u"SubHeight"_s,
    u"HeadHeight"_s,
    u"MainWidth"_s,
    u"MainHeight"_s,
    u"TitleFont.Name"_s,
    u"TitleFont.Size"_s,
    u"TitleFont.Bold"_s,
    u"TitleFont.Italic"_s,
    u"TitleFont.Strikethrough"_s,
    u"TitleFont.Underline"_s,
    u"SubFont.Name"_s,
    u"SubFont.Size"_s,
    u"SubFont.Bold"_s,
    u"SubFont.Italic"_s,
    u"SubFont.Strikethrough"_s,
    u"SubFont.Underline"_s,
    u"MainFont.Name"_s,
    u"MainFont.Size"_s,
    u"MainFont.Bold"_s,
    u"MainFont.Italic"_s,
    u"MainFont.Strikethrough"_s,
    u"MainFont.Underline"_s,
    u"BorderLineWidth"_s,
    u"InsideLineWidth"_s,
    u"LineColor"_s,
    u"TitleTextColor"_s,
    u"SubTextColor"_s,
    u"MainTextColor"_s,
    u"Title"_s,
    u"HeTongDuan"_s,
    u"Orientation"_s,
};

// A control loaded from a bag, as a container restores a placed control.
std::unique_ptr<slopix::XieLv> loaded(const automation::PropertyBag &bag)
{
    auto control = std::make_unique<slopix::XieLv>();
    control->resize(800, 600);
    control->UserControl_ReadProperties(bag);
    return control;
}

TEST(XieLvBag, AnEmptyBagLoadsTheBagDefaultsNotTheNewControlValues)
{
    ui::ScriptedService boxes;
    const auto c = loaded(automation::PropertyBag());
    // A new control stands at zoom 0.75, so 1 shows that the default for the absent key was
    // applied.
    EXPECT_EQ(c->ZoomFactor(), 1);
    EXPECT_EQ(c->TitleHeight(), 10);
    EXPECT_EQ(c->SubHeight(), 8);
    EXPECT_EQ(c->BeginYear(), 2005);
    EXPECT_EQ(c->EndYear(), 2007);
    EXPECT_EQ(c->BeginMonth(), 1);
    // No key stores this count; it follows from the period. January 2005 to January 2007 with both
    // end months included is 2 * 12 + 1 = 25.
    EXPECT_EQ(c->GongQi(), 25);
    EXPECT_EQ(c->Orientation, 1); // from its own key, not from the page sides
    EXPECT_EQ(c->BackColorBK(), 6710886);
    EXPECT_EQ(c->BorderLineWidth(), 0.3f);
    EXPECT_EQ(c->titleFont()->Size(), 18);
    EXPECT_EQ(c->Title(), u"表2  分项工程进度率计划（Inclina）"_s);
    EXPECT_TRUE(c->PaintMe);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(XieLvBag, ReadingBypassesTheSettersChecksAndVertexMoves)
{
    ui::ScriptedService boxes;
    automation::PropertyBag bag;
    // 500 is a width the load accepts as it stands; 700, in a later test, falls back to the
    // default 297.
    bag.WriteProperty(u"PageWidth"_s, 500.0f);
    bag.WriteProperty(u"Orientation"_s, qint16(1));
    bag.WriteProperty(u"OffsetL"_s, 40.0f);
    auto c = std::make_unique<slopix::XieLv>();
    c->resize(800, 600);
    // The vertex exists before the load so that a shift by the new OffsetL would show. Its X must
    // still be 300 after the offset has become 40.
    auto line = c->AllPs->Add(1, slopix::XieLvLuJi);
    line->cPs->Add(300, 300);
    const QStringList changed = changesDuring(*c, [&] { c->UserControl_ReadProperties(bag); });
    EXPECT_EQ(c->PageWidth(), 500);
    EXPECT_EQ(c->Orientation, 1);
    EXPECT_EQ(c->OffsetL(), 40);
    EXPECT_EQ(line->cPs->Item(1)->X, 300);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The load stores both values without announcing them by name, as the list of changes shows.
    EXPECT_FALSE(changed.contains(u"OffsetL"_s));
    EXPECT_FALSE(changed.contains(u"PageWidth"_s));
}

TEST(XieLvBag, WritesOnlyWhatDiffersFromItsDefaultInTheKeyOrder)
{
    NewControl c;
    automation::PropertyBag bag;
    c->UserControl_WriteProperties(bag);
    QStringList expected;
    // The keys on which a new control departs from the bag defaults, for instance zoom 0.75
    // against 1. The months belong here only outside January, because a new control takes them
    // from today's date.
    const QStringList differing = {u"ZoomFactor"_s,      u"BeginYear"_s,    u"BeginMonth"_s,
                                   u"EndYear"_s,         u"EndMonth"_s,     u"TitleHeight"_s,
                                   u"SubHeight"_s,       u"SubFont.Size"_s, u"BorderLineWidth"_s,
                                   u"InsideLineWidth"_s, u"Orientation"_s};
    // Walking allKeys instead of comparing with the differing list puts the expected keys in
    // writing order, so the comparison below checks the order as well as the set.
    for (const QString &key : allKeys) {
        if (differing.contains(key)) expected << key;
    }
    if (QDate::currentDate().month() == 1) { // the new control's months then equal the defaults
        expected.removeAll(u"BeginMonth"_s);
        expected.removeAll(u"EndMonth"_s);
    }
    EXPECT_EQ(bag.keys(), expected);
    // A 14-point font is realised as 14.25 points on the screen. The two line widths are Singles against
    // Double defaults, so they never compare equal.
    EXPECT_EQ(bag.ReadProperty(u"SubFont.Size"_s).value<vb::Variant>().wholeValue(), 142500);
    EXPECT_EQ(bag.ReadProperty(u"BorderLineWidth"_s).toFloat(), 0.3f);
    // The stored type is part of the format: a length goes in as a float and the orientation as a
    // 16-bit integer.
    EXPECT_EQ(bag.ReadProperty(u"TitleHeight"_s).metaType(), QMetaType::fromType<float>());
    EXPECT_EQ(bag.ReadProperty(u"Orientation"_s).metaType(), QMetaType::fromType<qint16>());
}

TEST(XieLvBag, WritesEveryKeyThatDiffersAndReadsItBack)
{
    NewControl c;
    c->setBackColorBK(0x123456);
    c->setPageWidth(420);
    c->setTuLiWidth(55);
    c->titleFont()->setSize(15);
    c->subFont()->setName(u"宋体"_s);
    c->mainFont()->setItalic(true);
    c->setTitle(u"表2  进度"_s);
    c->setHeTongDuan(u"十二"_s);
    c->setLineColor(0xFF);
    automation::PropertyBag bag;
    c->UserControl_WriteProperties(bag);
    for (const QString &key :
         {u"BackColorBk"_s, u"PageWidth"_s, u"TuLiWidth"_s, u"TitleFont.Size"_s, u"SubFont.Name"_s,
          u"MainFont.Italic"_s, u"Title"_s, u"HeTongDuan"_s, u"LineColor"_s})
        EXPECT_TRUE(bag.contains(key)) << key.toStdString();
    EXPECT_TRUE(bag.keys().contains(u"BackColorBk"_s)); // small k in the bag, "BackColorBK" as a property
    // Font sizes are stored as Currency, a whole number of ten-thousandths, so 15 points appear as
    // 150000. Checking the type too catches a size saved as a plain floating-point number.
    const vb::Variant size = bag.ReadProperty(u"TitleFont.Size"_s).value<vb::Variant>();
    EXPECT_EQ(size.type(), vb::VarType::Currency);
    EXPECT_EQ(size.wholeValue(), 150000);

    ui::ScriptedService boxes;
    const auto back = loaded(bag);
    // Saving the loaded control once more compares everything the first bag holds, including keys
    // with no expectation of their own below. The key lists are compared first, so the loop over
    // one bag covers both.
    automation::PropertyBag again;
    back->UserControl_WriteProperties(again);
    EXPECT_EQ(again.keys(), bag.keys());
    for (const QString &key : bag.keys())
        EXPECT_EQ(again.ReadProperty(key), bag.ReadProperty(key)) << key.toStdString();
    EXPECT_EQ(back->BackColorBK(), 0x123456);
    EXPECT_EQ(back->TuLiWidth(), 55);
    EXPECT_EQ(back->subFont()->Name(), u"宋体"_s);
    EXPECT_TRUE(back->mainFont()->Italic());
    EXPECT_EQ(back->HeTongDuan(), u"十二"_s);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(XieLvBag, AValueOfTheWrongKindStopsTheReadingWithTheControlsErrorBox)
{
    ui::ScriptedService boxes;
    automation::PropertyBag bag;
    // The keys are read in a fixed order: OffsetL, OffsetT, then TitleHeight. The text under
    // OffsetT fails after 33 has been stored and before the 3 is reached, so the control is left
    // partly loaded and nothing is rolled back.
    bag.WriteProperty(u"OffsetL"_s, 33.0f);
    bag.WriteProperty(u"OffsetT"_s, u"abc"_s);
    bag.WriteProperty(u"TitleHeight"_s, 3.0f);
    const auto c = loaded(bag);
    EXPECT_EQ(c->OffsetL(), 33);
    EXPECT_NE(c->TitleHeight(), 3); // the keys after the failure are not read
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, u"Errer Code:UserControl_ReadProperties"_s);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(u"部件发生异常！\r\n"_s));
    EXPECT_EQ(boxes.boxes()[0].icon, ui::Icon::Information);
}

// A bag is read past the setters, but not past their bounds: a value a setter refuses reads as the key's
// default, a zoom above the largest as the largest, and no box is shown.
TEST(XieLvBag, ValuesTheSettersRefuseReadAsTheKeysDefaults)
{
    ui::ScriptedService boxes;
    automation::PropertyBag bag;
    bag.WriteProperty(u"ZoomFactor"_s, 1e30f);
    bag.WriteProperty(u"PageWidth"_s, 700.0f);
    // NaN compares false with both ends of a range, so a test for "too small or too large" alone
    // would let it through. It has to read as the default 210.
    bag.WriteProperty(u"PageHeight"_s, std::numeric_limits<float>::quiet_NaN());
    bag.WriteProperty(u"OffsetL"_s, -1e30f);
    bag.WriteProperty(u"TitleHeight"_s, -5.0f);
    bag.WriteProperty(u"MainWidth"_s, std::numeric_limits<float>::infinity());
    bag.WriteProperty(u"BorderLineWidth"_s, 1000.0f);
    bag.WriteProperty(u"TitleFont.Size"_s, QVariant::fromValue(vb::Variant::currency(qint64(1e15))));
    bag.WriteProperty(u"MainFont.Size"_s, -12.0);
    const auto c = loaded(bag);
    EXPECT_EQ(c->ZoomFactor(), 3);
    EXPECT_EQ(c->PageWidth(), 297);
    EXPECT_EQ(c->PageHeight(), 210);
    EXPECT_EQ(c->OffsetL(), 20);
    EXPECT_EQ(c->TitleHeight(), 10);
    EXPECT_EQ(c->MainWidth(), 197);
    EXPECT_FLOAT_EQ(c->BorderLineWidth(), 0.3f);
    EXPECT_EQ(c->titleFont()->Size(), 18);
    EXPECT_EQ(c->mainFont()->Size(), 12);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A size realised at 0 (under half a pixel) would save a stream that does not load: it reads as the default
// too. The smallest size taken is realised at one pixel.
TEST(XieLvBag, FontSizesOnlyAStreamTakesBackAreRead)
{
    ui::ScriptedService boxes;
    // The size stored, then the size read. At 96 dots per inch a pixel is 0.75 points, so 0.375 is
    // exactly half a pixel and is realised as one, giving 0.75, while 0.374 comes to no pixel and
    // reads as the default 18. At the upper end 1638 is still taken and 1639 is not.
    const struct
    {
        double stored;
        double read;
    } cases[] = {{0.2, 18},   {0.374, 18}, {std::numeric_limits<double>::quiet_NaN(), 18}, {-0.5, 18},
                 {0.375, 0.75}, {10.5, 10.5}, {1638, 1638}, {1639, 18}};
    for (const auto &c : cases) {
        automation::PropertyBag bag;
        bag.WriteProperty(u"TitleFont.Size"_s, c.stored);
        EXPECT_EQ(loaded(bag)->titleFont()->Size(), c.read) << c.stored;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(XieLvBag, AZoomThatIsNotAbove0KeepsTheZoomOfTheNewInstance)
{
    ui::ScriptedService boxes;
    automation::PropertyBag bag;
    // Zero is treated differently from an absent key, which reads as 1, and from a zoom that is
    // too large, which reads as 3.
    bag.WriteProperty(u"ZoomFactor"_s, 0.0f);
    EXPECT_EQ(loaded(bag)->ZoomFactor(), 0.75f);
}

} // namespace
