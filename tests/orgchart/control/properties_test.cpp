/*
 * Checks the chart control's properties along the three ways a value can reach it: its setters, a
 * property bag, and calls by name or dispatch identifier. A setter that refuses a value shows a
 * message box, reports no change and leaves the old value, while reading a bag replaces such a
 * value by the key's default without a box. A ScriptedService, held by PlacedChart or declared
 * before a bare control, records the boxes, so the tests can compare their text or require that
 * there are none. Reports does the same for change notices.
 */
#include "orgchart/control/orvantextbox.h"
#include "controls/background/commonback.h"
#include "platform/automation/dispatch.h"
#include "platform/ui/scriptedservice.h"
#include "samplechart.h"


#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace scrivo;
using namespace Qt::StringLiterals;

namespace {

// The names the control reported as changed, in order.
struct Reports
{
    QStringList names;
    explicit Reports(OrvanTextBox &chart)
    {
        // The lambda keeps a pointer to this object and stays connected as long as the chart
        // lives, so the chart must not report a change once its Reports is gone. Declaring Reports
        // after the chart also leaves the changes made during placement out of the count.
        QObject::connect(&chart, &OrvanTextBox::propertyChanged, [this](const QString &name) { names << name; });
    }
    int count() const { return int(names.size()); }
};

} // namespace

TEST(ChartProperties, NewPlacementValues)
{
    samplechart::PlacedChart p;
    EXPECT_TRUE(p.chart.PaintMe);
    EXPECT_EQ(p.chart.PageWidth(), 210);
    EXPECT_EQ(p.chart.PageHeight(), 297);
    EXPECT_EQ(p.chart.Orientation, 1);
    // This and the border width of 0.4 are set on placement. A bag without these keys gives 20 and
    // 0.3 instead.
    EXPECT_EQ(p.chart.OffsetT(), 25);
    EXPECT_FLOAT_EQ(p.chart.BorderLineWidth(), 0.4f);
    EXPECT_EQ(p.chart.BackColorBK(), gdi::rgb(102, 102, 102));
    EXPECT_EQ(p.chart.Title(), u"表1  拟为本合同工程设立的组织机构框图"_s);
    EXPECT_EQ(p.chart.Tip(), u"说明：\r\n    "_s);
    EXPECT_EQ(p.chart.TitleFont->Name(), u"隶书"_s);
    EXPECT_EQ(p.chart.TitleFont->Size(), 18);
    EXPECT_EQ(p.chart.SubFont->Name(), u"黑体"_s);
    EXPECT_EQ(p.chart.TipFont->Name(), u"宋体"_s);
    EXPECT_EQ(p.chart.CurTextFontName, u"宋体"_s);
    EXPECT_FLOAT_EQ(p.chart.CurLineArrowSize, 2.5f);
    EXPECT_TRUE(p.ui.boxes().isEmpty());
}

TEST(ChartProperties, PageSidesAreCheckedAndSetTheOrientation)
{
    struct Case
    {
        bool height;
        float value;
        QString refusal; // empty: accepted
    };
    // The upper bound is inclusive: 600 passes and 600.5 does not. NaN gets the message for values
    // that are not positive. It fails every ordered comparison, so a check for <= 0 alone would
    // let it through.
    const Case cases[] = {
        {true, 600, {}},
        {true, 600.5f, u"页面高度太大，要求不大于 600 毫米！"_s},
        {true, 0, u"页面高度值应为正数！"_s},
        {true, -5, u"页面高度值应为正数！"_s},
        {true, NAN, u"页面高度值应为正数！"_s},
        {false, 600, {}},
        {false, 601, u"页面宽度太大，要求不大于 600 毫米！"_s},
        {false, 0, u"页面宽度值应为正数！"_s},
    };
    for (const Case &c : cases) {
        // A new control for each case, so that a refused value can be checked against the placed
        // 297 x 210 page and the box list starts empty.
        samplechart::PlacedChart p;
        Reports reports(p.chart);
        c.height ? p.chart.setPageHeight(c.value) : p.chart.setPageWidth(c.value);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(c.height ? p.chart.PageHeight() : p.chart.PageWidth(), c.value);
            EXPECT_TRUE(p.ui.boxes().isEmpty());
            // One report for one call, also where the new side makes the page wider than high, as
            // 600 against 297 does.
            EXPECT_EQ(reports.count(), 1);
        } else {
            EXPECT_EQ(p.chart.PageHeight(), 297);
            EXPECT_EQ(p.chart.PageWidth(), 210);
            EXPECT_EQ(p.chart.Orientation, 1);
            EXPECT_EQ(reports.count(), 0);
            // Must be an ASSERT: the lines below index the first box, which does not exist if the
            // setter stayed silent.
            ASSERT_EQ(p.ui.boxes().size(), 1);
            EXPECT_EQ(p.ui.boxes()[0].text, c.refusal);
            EXPECT_EQ(p.ui.boxes()[0].title, u"无效属性值"_s);
            EXPECT_EQ(p.ui.boxes()[0].icon, ui::Icon::Critical);
        }
    }

    samplechart::PlacedChart p;
    // The first call gives a square of 297 x 297, the second a page of 297 x 210, which is wider
    // than high and so has orientation 2.
    p.chart.setPageWidth(297);
    p.chart.setPageHeight(210);
    EXPECT_EQ(p.chart.Orientation, 2);
    p.chart.setPageWidth(210);
    EXPECT_EQ(p.chart.Orientation, 1); // a square page is portrait
}

TEST(ChartProperties, OffsetsAndRowHeightsCarryTheObjects)
{
    samplechart::PlacedChart p;
    samplechart::build(p.chart);
    // samplechart::build adds the project manager's box first and a vertical line third, so both
    // kinds of object are covered.
    const auto box = asTextCap(p.chart.MixedObjs->Item(1));
    const auto line = asLineObj(p.chart.MixedObjs->Item(3));
    const vb::Single x = box->X, y = box->Y, x1 = line->X1, x2 = line->X2, y1 = line->Y1;

    p.chart.setOffsetL(20); // unchanged: nothing moves
    EXPECT_EQ(box->X, x);
    // Objects hold their positions in pixels, so a margin going from 20 to 30 mm must shift them
    // by 10 mm times the pixels per millimetre. Both ends of the line move, otherwise it would be
    // stretched.
    p.chart.setOffsetL(30);
    EXPECT_FLOAT_EQ(box->X, x + 10 * p.chart.PixelsPerMMX());
    EXPECT_FLOAT_EQ(line->X1, x1 + 10 * p.chart.PixelsPerMMX());
    EXPECT_FLOAT_EQ(line->X2, x2 + 10 * p.chart.PixelsPerMMX());
    EXPECT_EQ(box->Y, y);

    // A shift of 2 mm for a new height of 10 means the title row was 8 mm high: objects move by
    // the difference, not by the new height.
    p.chart.setTitleHeight(10);
    EXPECT_FLOAT_EQ(box->Y, y + 2 * p.chart.PixelsPerMMY());
    EXPECT_FLOAT_EQ(line->Y1, y1 + 2 * p.chart.PixelsPerMMY());

    const vb::Single moved = box->Y;
    // The tip height and the size of the main area do not shift the objects, so Y stays where the
    // title change left it.
    p.chart.setTipHeight(60);
    p.chart.setMainHeight(100);
    p.chart.setMainWidth(150);
    EXPECT_EQ(box->Y, moved);
}

// A margin or length no page holds (a NaN for one) would carry every object to where no pixel is, for good,
// and could be saved but never loaded: it is refused with the box, and nothing moves.
TEST(ChartProperties, LengthsAndMarginsNoPageHoldsAreRefusedAndMoveNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Lengths may not be negative but margins may, hence two ranges with a message each.
    const QString length = u"长度值应在 0 到 600 毫米之间！"_s;
    const QString margin = u"边距值应在 -600 到 600 毫米之间！"_s;
    const struct
    {
        const char *name;
        std::function<void(OrvanTextBox &)> set;
        QString message;
    } cases[] = {
        {"OffsetL NaN", [&](OrvanTextBox &c) { c.setOffsetL(nan); }, margin},
        {"OffsetT 1e30", [](OrvanTextBox &c) { c.setOffsetT(1e30f); }, margin},
        {"TitleHeight -1", [](OrvanTextBox &c) { c.setTitleHeight(-1); }, length},
        {"SubHeight infinite", [](OrvanTextBox &c) { c.setSubHeight(std::numeric_limits<float>::infinity()); },
         length},
        {"MainWidth 601", [](OrvanTextBox &c) { c.setMainWidth(601); }, length},
        {"MainHeight NaN", [&](OrvanTextBox &c) { c.setMainHeight(nan); }, length},
        {"TipHeight -0.5", [](OrvanTextBox &c) { c.setTipHeight(-0.5f); }, length},
        {"BorderLineWidth 1e9", [](OrvanTextBox &c) { c.setBorderLineWidth(1e9f); }, length},
        {"InsideLineWidth NaN", [&](OrvanTextBox &c) { c.setInsideLineWidth(nan); }, length},
    };
    for (const auto &k : cases) {
        samplechart::PlacedChart p;
        samplechart::build(p.chart);
        const auto box = asTextCap(p.chart.MixedObjs->Item(1));
        const vb::Single x = box->X, y = box->Y;
        Reports reports(p.chart);
        // Each setter runs against a chart that already holds objects, because a refusal that came
        // after the shift would show only in their positions.
        k.set(p.chart);
        EXPECT_EQ(reports.count(), 0) << k.name;
        EXPECT_EQ(box->X, x) << k.name;
        EXPECT_EQ(box->Y, y) << k.name;
        ASSERT_EQ(p.ui.boxes().size(), 1) << k.name;
        EXPECT_EQ(p.ui.boxes()[0], (ui::MessageBox{k.message, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}))
            << k.name;
    }

    // The bounds themselves are accepted: a margin of -600, a length of 600 and a length of 0.
    samplechart::PlacedChart p;
    p.chart.setOffsetL(-600);
    p.chart.setMainWidth(600);
    p.chart.setTitleHeight(0);
    EXPECT_TRUE(p.ui.boxes().isEmpty());
    EXPECT_EQ(p.chart.OffsetL(), -600);
}

TEST(ChartProperties, PaintMeOffStoresAndReportsWithoutRepainting)
{
    samplechart::PlacedChart p;
    p.chart.ForceRefresh();
    // The copy has its own pixels, so later drawing on the paper cannot change the picture
    // compared against.
    const QImage before = p.chart.paper().image().copy();
    p.chart.PaintMe = false;
    Reports reports(p.chart);
    p.chart.setTitle(u"另一个标题"_s);
    EXPECT_EQ(p.chart.Title(), u"另一个标题"_s);
    EXPECT_EQ(reports.names, QStringList{u"Title"_s});
    EXPECT_EQ(p.chart.paper().image(), before);
    p.chart.PaintMe = true;
    // This title differs from both earlier ones, so once painting is on again the paper cannot
    // match the first picture.
    p.chart.setTitle(u"表1"_s);
    EXPECT_NE(p.chart.paper().image(), before);
}

TEST(ChartProperties, FontChangeRaisesChangeWithoutRepainting)
{
    samplechart::PlacedChart p;
    p.chart.ForceRefresh();
    const QImage before = p.chart.paper().image().copy();
    int changes = 0;
    QObject::connect(&p.chart, &OrvanTextBox::Change, [&] { ++changes; });
    // The font is changed directly, not through a setter of the chart. The chart still has to
    // notice and raise Change once, but the paper keeps its old picture.
    p.chart.TitleFont->setBold(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p.chart.paper().image(), before);
}

TEST(ChartProperties, ZoomIsCappedAndMustBePositive)
{
    samplechart::PlacedChart p;
    p.chart.setZoomFactor(5);
    EXPECT_EQ(p.chart.ZoomFactor(), 3);
    for (const float bad : {0.0f, -1.0f, float(NAN)}) {
        // The control is shared by the three rounds, so without this the second round would find
        // two boxes.
        p.ui.clearBoxes();
        Reports reports(p.chart);
        p.chart.setZoomFactor(bad);
        EXPECT_EQ(p.chart.ZoomFactor(), 3);
        EXPECT_EQ(reports.count(), 0);
        ASSERT_EQ(p.ui.boxes().size(), 1);
        EXPECT_EQ(p.ui.boxes()[0], (ui::MessageBox{u"请输入正数！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}));
    }
}

TEST(ChartPropertyBag, SavedSettingsComeBackAndDefaultsStayOut)
{
    samplechart::PlacedChart p;
    automation::PropertyBag bag;
    p.chart.UserControl_WriteProperties(bag);
    // A placed page differs from the bag's defaults in OffsetT and BorderLineWidth only.
    EXPECT_EQ(bag.keys(), (QStringList{u"OffsetT"_s, u"BorderLineWidth"_s}));

    p.chart.setTitle(u"组织机构图"_s);
    p.chart.setPageWidth(297);
    p.chart.setPageHeight(210);
    p.chart.SubFont->setItalic(true);
    p.chart.setZoomFactor(1.5f);
    // Writes into the same bag again, so the two keys from the first call stay and the changed
    // settings join them.
    p.chart.UserControl_WriteProperties(bag);

    // This control never ran UserControl_InitProperties, so an OffsetT of 25 can only have come
    // from the bag.
    OrvanTextBox restored;
    restored.UserControl_ReadProperties(bag);
    EXPECT_EQ(restored.OffsetT(), 25);
    EXPECT_FLOAT_EQ(restored.BorderLineWidth(), 0.4f);
    EXPECT_EQ(restored.Title(), u"组织机构图"_s);
    EXPECT_EQ(restored.PageWidth(), 297);
    EXPECT_EQ(restored.Orientation, 2);
    EXPECT_TRUE(restored.SubFont->Italic());
    EXPECT_EQ(restored.ZoomFactor(), 1.5f);
    EXPECT_EQ(restored.TitleFont->Name(), u"隶书"_s);
    EXPECT_TRUE(p.ui.boxes().isEmpty());
}

// A bag is read past the setters, but not past their bounds: a page of 3000 x 3000 mm at zoom 3 would be a
// 4.6 GB image. A value a setter refuses reads as the key's default, a zoom above 3 as 3, with no box.
TEST(ChartPropertyBag, ValuesTheSettersRefuseReadAsTheKeysDefaults)
{
    ui::ScriptedService ui;
    automation::PropertyBag bag;
    bag.WriteProperty(u"ZoomFactor"_s, 1e30f);
    // At 3.78 pixels per millimetre and zoom 3 a side of 3000 mm is about 34000 pixels, and a
    // square of that size at four bytes a pixel gives the 4.6 GB.
    bag.WriteProperty(u"PageWidth"_s, 3000.0f);
    bag.WriteProperty(u"PageHeight"_s, 3000.0f);
    bag.WriteProperty(u"OffsetL"_s, std::numeric_limits<float>::quiet_NaN());
    bag.WriteProperty(u"OffsetT"_s, 700.0f);
    bag.WriteProperty(u"MainWidth"_s, -1.0f);
    bag.WriteProperty(u"InsideLineWidth"_s, std::numeric_limits<float>::infinity());
    bag.WriteProperty(u"TitleFont.Size"_s, 1e30);
    bag.WriteProperty(u"SubFont.Size"_s, 0.0);
    OrvanTextBox chart;
    chart.resize(900, 1200);
    chart.UserControl_ReadProperties(bag);
    const PageSettings defaults;
    EXPECT_EQ(chart.ZoomFactor(), 3);
    EXPECT_EQ(chart.PageWidth(), defaults.PageWidth);
    EXPECT_EQ(chart.PageHeight(), defaults.PageHeight);
    EXPECT_EQ(chart.OffsetL(), defaults.OffsetL);
    EXPECT_EQ(chart.OffsetT(), 20); // the bag's own default
    EXPECT_EQ(chart.MainWidth(), defaults.MainWidth);
    EXPECT_EQ(chart.InsideLineWidth(), defaults.InsideLineWidth);
    EXPECT_EQ(chart.TitleFont->Size(), defaults.TitleFont.size);
    EXPECT_EQ(chart.SubFont->Size(), defaults.SubFont.size);
    EXPECT_TRUE(ui.boxes().isEmpty());
}

// A size realised at 0 (under half a pixel) would save a stream that does not load: it reads as the default
// too. The smallest size taken is realised at one pixel.
TEST(ChartPropertyBag, FontSizesOnlyAStreamTakesBackAreRead)
{
    ui::ScriptedService ui;
    const float title = PageSettings().TitleFont.size;
    // At 96 dpi a pixel is 0.75 points. 0.374 points are 0.499 pixels and round to 0, so the
    // default is read; 0.375 points are exactly half a pixel, round up to 1 and read back as 0.75.
    // At the other end 1638 is still taken and 1639 is not.
    const struct
    {
        double stored;
        double read;
    } cases[] = {{0.2, title},   {0.374, title}, {std::numeric_limits<double>::quiet_NaN(), title}, {-0.5, title},
                 {0.375, 0.75}, {10.5, 10.5},   {1638, 1638}, {1639, title}};
    for (const auto &c : cases) {
        automation::PropertyBag bag;
        bag.WriteProperty(u"TitleFont.Size"_s, c.stored);
        OrvanTextBox chart;
        chart.UserControl_ReadProperties(bag);
        EXPECT_EQ(chart.TitleFont->Size(), c.read) << c.stored;
    }
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST(ChartPropertyBag, RestoreStoresWithoutChecks)
{
    ui::ScriptedService ui;
    automation::PropertyBag bag;
    // 500 is within the bounds and wider than the default height of 297, so setPageWidth would
    // have made the orientation 2. Reading the bag keeps the stored 1.
    bag.WriteProperty(u"PageWidth"_s, 500.0f);
    bag.WriteProperty(u"Orientation"_s, vb::Integer(1));
    OrvanTextBox chart;
    chart.UserControl_ReadProperties(bag);
    EXPECT_EQ(chart.PageWidth(), 500);
    EXPECT_EQ(chart.Orientation, 1); // as stored, not recomputed
    EXPECT_EQ(chart.OffsetT(), 20);  // a bag without the key
    EXPECT_FLOAT_EQ(chart.BorderLineWidth(), 0.3f);
    EXPECT_TRUE(ui.boxes().isEmpty());

    // Text under a numeric key is not replaced in silence like a number out of range: the read
    // ends in one box whose title names the method.
    automation::PropertyBag wrong;
    wrong.WriteProperty(u"PageHeight"_s, u"高"_s);
    chart.UserControl_ReadProperties(wrong);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].title, u"Errer Code:UserControl_ReadProperties"_s);
}

TEST(ChartInterface, MembersByNameAndDispatchIdentifier)
{
    samplechart::PlacedChart p;
    const automation::Interface &iface = OrvanTextBox::dispatchInterface();
    // The counts and entries here are fixed numbers because early-bound callers reach members by
    // position; adding or reordering members breaks them.
    EXPECT_EQ(iface.members().size(), 77);
    // Early binding: after the seven standard entries, 28 fields of two entries and TableTag of three.
    EXPECT_EQ(iface.vtableEntry(u"DrawTextCap"_s), 7 + 59);
    // The offsets add up as 28 * 2 + 3 = 59, which puts DrawTextCap at 66, counted from 0, and
    // BackColor four entries later at 70.
    EXPECT_EQ(iface.vtableEntry(u"BackColor"_s), 7 + 59 + 4);
    // Here the identifier stands in for the name; 210 is the page width set on placement.
    EXPECT_EQ(automation::getProperty(p.chart, iface, 0x68030010).toFloat(), 210);
    // An integer is passed for a float property, so the call also covers the conversion.
    automation::putProperty(p.chart, iface, u"PageHeight"_s, 250);
    EXPECT_EQ(p.chart.PageHeight(), 250);
    automation::putProperty(p.chart, iface, 0x40030000, 12);
    EXPECT_EQ(p.chart.TableID, 12);
    EXPECT_EQ(automation::getProperty(p.chart, iface, u"Title"_s).toString(), p.chart.Title());
    automation::callMethod(p.chart, iface, 0x6003005E);

    // The editing members answer late-bound: with nothing selected they change nothing.
    p.chart.CurObjID = -1;
    automation::callMethod(p.chart, iface, u"Delete"_s);
    EXPECT_FALSE(automation::callMethod(p.chart, iface, u"Copy"_s).toBool());
    const automation::Interface &events = OrvanTextBox::eventInterface();
    // Event receivers tell events apart by this number, so it has to stay the same.
    EXPECT_EQ(events.find(u"DrawingDone"_s)->dispId, 6);
}
