/*
 * Tests the panel's drawing, its surface, its properties, their storage in a property bag and the
 * events it raises. Drawing is checked in two ways: as calls recorded by a RecordingContext, and
 * as pixels of the panel's own image. Property tests go through the C++ setters or through
 * dispatch, and watch propertyChanged to see names and order. Event tests send Qt events to a
 * shown panel and compare the text an EventSink builds from them. Colours are written as 0xBBGGRR,
 * so 0x336699 appears on screen as red 0x99, green 0x66, blue 0x33.
 */
#include "controls/background/commonback.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tapestra::CommonBack;

// Lets GoogleTest print a QString as readable text in failure messages. It is found by
// argument-dependent lookup, so it has to stand in QString's own global namespace; inside the
// unnamed namespace below it would not be found.
inline void PrintTo(const QString &text, std::ostream *os) { *os << text.toStdString(); }

namespace {

// A host that publishes its background colour, as the controls that carry the panel do.
class Host : public QWidget
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the method into the meta-object, so a panel can call it by name on a parent
    // whose class it does not know.
    Q_INVOKABLE qint32 BackColor() const { return 0x336699; }
};

// Reads the panel's backing image and not the screen, so the result does not depend on when Qt
// repaints the window.
QColor pixel(const CommonBack &panel, int x, int y) { return panel.image().pixelColor(x, y); }

// Qt holds back the resize event of a hidden widget until it is shown. Showing the panel here gets
// that first event out of the way before a test starts counting or recording.
void showPanel(CommonBack &panel, QSize size)
{
    panel.resize(size);
    panel.show();
}

// Runs the action and returns the names propertyChanged reported meanwhile, in order and with
// repeats. The connection must be cut before returning, because its lambda refers to the local
// list.
QStringList notifications(CommonBack &panel, const std::function<void()> &action)
{
    QStringList names;
    const QMetaObject::Connection connection =
        QObject::connect(&panel, &CommonBack::propertyChanged, [&](const QString &name) { names << name; });
    action();
    QObject::disconnect(connection);
    return names;
}

TEST(CommonBackPaint, TheSheetOfA400By300PixelPanelIsRecordedThroughTheDrawingContext)
{
    CommonBack panel;
    panel.resize(400, 300);
    panel.setBorderColor(0x0000FF);
    panel.setBackColorBK(0x00FF00);
    panel.setShadeColor(0x808080);
    gdi::RecordingContext dc;
    panel.drawSheet(dc);
    QList<gdi::Rect> rects;
    for (const gdi::DrawCall &call : dc.calls())
        rects << call.rect;
    // Rectangles are left, top, right, bottom, with right and bottom exclusive. The sheet gives up
    // 4 pixels on the right and at the bottom: 400 - 4 = 396 and 300 - 4 = 296. Two 4 by 4 desk
    // squares fill the corners where the shadow does not start yet. The two shadow strips overlap
    // in the bottom-right corner, which is harmless as they share one colour.
    EXPECT_EQ(rects, (QList<gdi::Rect>{{0, 0, 396, 296}, {0, 296, 4, 300}, {396, 0, 400, 4}, {396, 4, 400, 300},
                                       {4, 296, 400, 300}}));
    // Indexes follow the order of the rectangles above: 0 is the outlined sheet, 1 the bottom-left
    // desk square, 4 the bottom shadow. Changing the drawing order breaks these checks as well as
    // the list.
    EXPECT_EQ(dc.calls()[0].pen.color, 0x0000FF);
    EXPECT_EQ(dc.calls()[1].brush.color, 0x00FF00);
    EXPECT_EQ(dc.calls()[4].brush.color, 0x808080);
}

TEST(CommonBackPaint, PaintWipesTheHostsDrawingAndLaysDownTheSheet)
{
    CommonBack panel;
    showPanel(panel, {400, 300});
    panel.setBackColor(gdi::rgb(255, 255, 240));
    panel.setBackColorBK(gdi::rgb(102, 102, 102));
    panel.setShadeColor(gdi::rgb(40, 40, 40));
    panel.setBorderColor(gdi::rgb(0, 0, 160));
    panel.hdc().FillRect({100, 100, 140, 120}, {gdi::BrushStyle::Solid, gdi::rgb(255, 0, 0)});
    EXPECT_EQ(pixel(panel, 110, 110), QColor(255, 0, 0));

    panel.Paint();
    panel.image().save(testpaths::outputFile(u"commonback-400x300.png"_s));
    panel.image().copy(376, 0, 24, 24).scaled(240, 240).save(testpaths::outputFile(u"commonback-corner.png"_s));
    struct Probe
    {
        QPoint at;
        QColor color;
    };
    // The probes sit on both sides of the 396 and 296 boundaries and at the ends of the strips, so
    // a rectangle that is off by one pixel changes at least one colour.
    const Probe probes[] = {
        {{110, 110}, QColor(255, 255, 240)}, // the host's drawing is gone
        {{0, 0}, QColor(0, 0, 160)},          {{395, 295}, QColor(0, 0, 160)}, // outline corners
        {{396, 3}, QColor(102, 102, 102)},    {{399, 0}, QColor(102, 102, 102)}, // top-right desk square
        {{0, 296}, QColor(102, 102, 102)},    {{3, 299}, QColor(102, 102, 102)}, // bottom-left desk square
        {{396, 4}, QColor(40, 40, 40)},       {{399, 299}, QColor(40, 40, 40)}, // right shadow
        {{4, 296}, QColor(40, 40, 40)},       {{200, 299}, QColor(40, 40, 40)}, // bottom shadow
        {{394, 294}, QColor(255, 255, 240)}, // inside the sheet
    };
    for (const Probe &probe : probes)
        EXPECT_EQ(pixel(panel, probe.at.x(), probe.at.y()), probe.color) << probe.at.x() << ", " << probe.at.y();
}

TEST(CommonBackPaint, ColourSettersDoNotRepaint)
{
    CommonBack panel;
    showPanel(panel, {200, 160});
    panel.Paint();
    panel.setBackColor(gdi::rgb(255, 0, 0));
    panel.setShadeColor(gdi::rgb(0, 255, 0));
    panel.setBorderColor(gdi::rgb(0, 0, 255));
    panel.setBackColorBK(gdi::rgb(9, 9, 9));
    // Still the default look from the first Paint: white sheet, black outline, black shadow. In a
    // panel 200 wide the right strip covers x 196 to 199, so x = 198 is shadow, and (199, 0)
    // further down is in the desk square.
    EXPECT_EQ(pixel(panel, 50, 50), QColor(Qt::white));
    EXPECT_EQ(pixel(panel, 0, 0), QColor(Qt::black));
    EXPECT_EQ(pixel(panel, 198, 100), QColor(Qt::black));
    panel.Paint();
    EXPECT_EQ(pixel(panel, 50, 50), QColor(255, 0, 0));
    EXPECT_EQ(pixel(panel, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(pixel(panel, 198, 100), QColor(0, 255, 0));
    EXPECT_EQ(pixel(panel, 199, 0), QColor(9, 9, 9));
}

TEST(CommonBackPaint, TheHourglassShowsOnlyWhilePainting)
{
    ui::ScriptedService scripted;
    CommonBack panel;
    panel.resize(200, 200);
    panel.Paint();
    // One call switches the hourglass on and one switches it off; a depth of 0 shows that the two
    // are balanced, so no busy pointer is left behind.
    EXPECT_EQ(scripted.busyCalls(), 2);
    EXPECT_EQ(scripted.busyDepth(), 0);
}

TEST(CommonBackSurface, WhatTheHostDrawsStaysThroughAResizeOnTheSameContext)
{
    CommonBack panel;
    showPanel(panel, {200, 200});
    gdi::DrawingContext &dc = panel.hdc();
    dc.FillRect({10, 10, 20, 20}, {gdi::BrushStyle::Solid, gdi::rgb(255, 0, 0)});
    panel.resize(300, 250);
    // A host may keep the reference from hdc() across a resize. The same context object must stay
    // in use, keep the old picture and reach the newly added area, which the second fill at x 280
    // checks, beyond the former width of 200.
    EXPECT_EQ(&panel.hdc(), &dc);
    EXPECT_EQ(panel.image().size(), QSize(300, 250));
    EXPECT_EQ(pixel(panel, 15, 15), QColor(255, 0, 0));
    dc.FillRect({280, 230, 290, 240}, {gdi::BrushStyle::Solid, gdi::rgb(0, 0, 255)});
    EXPECT_EQ(pixel(panel, 285, 235), QColor(0, 0, 255));
}

TEST(CommonBackSurface, XorDrawModeCombinesWithThePicture)
{
    CommonBack panel;
    showPanel(panel, {200, 200});
    panel.Paint();
    panel.setDrawMode(7);
    const gdi::Brush brush{gdi::BrushStyle::Solid, gdi::rgb(255, 0, 0)};
    panel.hdc().FillRect({10, 10, 20, 20}, brush);
    // White 255, 255, 255 XOR red 255, 0, 0 gives 0, 255, 255. Applying the same brush again
    // restores white, which is how a host can draw and remove a temporary mark without repainting.
    EXPECT_EQ(pixel(panel, 15, 15), QColor(0, 255, 255));
    panel.hdc().FillRect({10, 10, 20, 20}, brush);
    EXPECT_EQ(pixel(panel, 15, 15), QColor(Qt::white)) << "drawn twice, gone again";
    panel.setDrawMode(13);
    panel.hdc().FillRect({10, 10, 20, 20}, brush);
    EXPECT_EQ(pixel(panel, 15, 15), QColor(255, 0, 0));
}

TEST(CommonBackSurface, NeverSmallerThan160TwipsAndEveryResizeIsRaised)
{
    CommonBack panel;
    showPanel(panel, {400, 300});
    int resized = 0;
    QObject::connect(&panel, &CommonBack::Resize, [&] { ++resized; });
    // The integer division asks for 6 pixels. The minimum of 160 twips is 10.67 pixels at 15 twips
    // each, so the width becomes 11. The corrected size must still raise Resize just once.
    panel.resize(100 / 15, 300); // 100 twips wide
    EXPECT_EQ(panel.width(), 11) << "160 twips, to the whole pixel";
    EXPECT_EQ(resized, 1);
    panel.resize(300, 2);
    EXPECT_EQ(panel.size(), QSize(300, 11));
    EXPECT_EQ(resized, 2);
}

TEST(CommonBackProperties, HostsReachMembersByDispatchIdAndByName)
{
    CommonBack panel;
    panel.resize(200, 200);
    const automation::Interface &iface = CommonBack::dispatchInterface();
    automation::putProperty(panel, iface, 0x6803000c, 0x123456); // BackColor
    // The lower-case name is deliberate: lookup by name has to ignore case.
    EXPECT_EQ(automation::getProperty(panel, iface, u"backcolor"_s).toInt(), 0x123456);
    automation::putProperty(panel, iface, u"ScaleMode"_s, 1);
    EXPECT_EQ(panel.ScaleMode(), 1);
    automation::putProperty(panel, iface, 0x68030007, 11.0); // FontSize
    // 11 points are 14.67 pixels at 96 dpi; the font takes 15 whole pixels, and 15 * 72 / 96 =
    // 11.25 points is what the property reports.
    EXPECT_FLOAT_EQ(automation::getProperty(panel, iface, u"FontSize"_s).toFloat(), 11.25f);
    automation::callMethod(panel, iface, 0x60030014); // Paint
    EXPECT_EQ(pixel(panel, 50, 50), QColor(0x56, 0x34, 0x12));
    // The member counts pin the published interfaces, so adding or removing a property, method or
    // event has to be matched here.
    EXPECT_EQ(iface.members().size(), 18);
    EXPECT_EQ(CommonBack::eventInterface().members().size(), 10);
}

TEST(CommonBackProperties, RefusedValuesAreInvalidPropertyValuesAndKeepTheOldOne)
{
    CommonBack panel;
    // True only for the one expected error number. A setter that accepts the value, or raises
    // another vb error, gives false; an exception of another type escapes and fails the test.
    const auto refused = [](const std::function<void()> &set) {
        try {
            set();
        } catch (const vb::RuntimeError &error) {
            return error.number() == vb::ErrorNumber::InvalidPropertyValue;
        }
        return false;
    };
    // 17 and 0 lie just outside the draw modes, which run from 1 to 16. After each refusal the
    // getter must still give the value a new panel starts with.
    EXPECT_TRUE(refused([&] { panel.setDrawMode(17); }));
    EXPECT_TRUE(refused([&] { panel.setDrawMode(0); }));
    EXPECT_EQ(panel.DrawMode(), 13);
    EXPECT_TRUE(refused([&] { panel.setMousePointer(42); }));
    EXPECT_EQ(panel.MousePointer(), 0);
    EXPECT_TRUE(refused([&] { panel.setScaleMode(8); }));
    EXPECT_EQ(panel.ScaleMode(), 3);
    EXPECT_TRUE(refused([&] { panel.setFontSize(0); }));
    EXPECT_FLOAT_EQ(panel.FontSize(), 9);
}

TEST(CommonBackProperties, EveryLetNotifiesUnderItsOwnName)
{
    CommonBack panel;
    // The whole list is compared, so a missing, doubled or misnamed notification fails. Setting a
    // complete font has to report Font alone, without the names of the attributes it changes on
    // the way.
    const QStringList names = notifications(panel, [&] {
        panel.setDrawMode(7);
        panel.setBackColorBK(1);
        panel.setBackColor(2);
        panel.setShadeColor(3);
        panel.setBorderColor(4);
        gdi::StdFont font;
        panel.setFont(&font);
        panel.setFontName(u"黑体"_s);
        panel.setFontSize(12);
        panel.setFontBold(true);
        panel.setFontItalic(true);
        panel.setFontUnderline(true);
        panel.setFontStrikethru(true);
        panel.setMouseIcon(QPixmap());
        panel.setMousePointer(99);
        panel.setScaleMode(1);
    });
    EXPECT_EQ(names, (QStringList{u"DrawMode"_s, u"BackColorBK"_s, u"BackColor"_s, u"ShadeColor"_s, u"BorderColor"_s,
                                  u"Font"_s, u"FontName"_s, u"FontSize"_s, u"FontBold"_s, u"FontItalic"_s,
                                  u"FontUnderline"_s, u"FontStrikethru"_s, u"MouseIcon"_s, u"MousePointer"_s,
                                  u"ScaleMode"_s}));
}

TEST(CommonBackProperties, TheFontPassesThroughToTheDrawingContext)
{
    CommonBack panel;
    EXPECT_EQ(panel.FontName(), u"宋体"_s);
    gdi::StdFont font;
    font.setName(u"黑体"_s);
    font.setSize(11);
    font.setBold(true);
    font.setUnderline(true);
    panel.setFont(&font);
    EXPECT_NE(panel.Font(), &font) << "the attributes are copied into the panel's own font";
    EXPECT_EQ(panel.FontName(), u"黑体"_s);
    EXPECT_FLOAT_EQ(panel.FontSize(), 11.25f) << "the size the screen realises";
    EXPECT_TRUE(panel.FontBold());
    EXPECT_FALSE(panel.FontItalic());
    EXPECT_TRUE(panel.FontUnderline());
    const gdi::Font selected = panel.hdc().font();
    EXPECT_EQ(selected.name, u"黑体"_s);
    EXPECT_DOUBLE_EQ(selected.size, 11.25);
    EXPECT_TRUE(selected.bold);
    EXPECT_TRUE(selected.underline);
    panel.setFontItalic(true);
    EXPECT_TRUE(panel.hdc().font().italic);
    // The object from Font() is live: changing it reaches the drawing context without a panel
    // setter being called. 20 points are 26.67 pixels, taken as 27, which gives 20.25.
    panel.Font()->setSize(20); // through the handed-out object
    EXPECT_DOUBLE_EQ(panel.hdc().font().size, 20.25);
}

TEST(CommonBackBag, DefaultsAreNotWrittenAndTheRestFollowsTheTableOrder)
{
    CommonBack panel;
    // A new panel is in mode 3, but the value left out of the bag is 1. Without this line
    // ScaleMode would be written and the count would be 1.
    panel.setScaleMode(1);
    automation::PropertyBag bag;
    panel.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.count(), 0);

    QPixmap cross(16, 16);
    cross.fill(Qt::red);
    // The properties are set in exactly the reverse of the expected key order, so the bag's order
    // can only come from the writer and not from the order of the changes.
    panel.setMousePointer(99);
    panel.setMouseIcon(cross);
    panel.setScaleMode(3);
    panel.setBorderColor(5);
    panel.setShadeColor(4);
    panel.setBackColor(3);
    panel.setBackColorBK(2);
    panel.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{u"BackColorBK"_s, u"BackColor"_s, u"ShadeColor"_s, u"BorderColor"_s,
                                       u"ScaleMode"_s, u"MouseIcon"_s, u"MousePointer"_s}));

    CommonBack loaded;
    const QStringList order = notifications(loaded, [&] { loaded.UserControl_ReadProperties(bag); });
    // Reading applies BackColor before BackColorBK, the other way round from writing. The order
    // matters when a value fails, since it decides which properties have already been applied.
    EXPECT_EQ(order, (QStringList{u"BackColor"_s, u"BackColorBK"_s, u"ShadeColor"_s, u"BorderColor"_s,
                                  u"ScaleMode"_s, u"MouseIcon"_s, u"MousePointer"_s}));
    EXPECT_EQ(loaded.BackColorBK(), 2);
    EXPECT_EQ(loaded.BackColor(), 3);
    EXPECT_EQ(loaded.ShadeColor(), 4);
    EXPECT_EQ(loaded.BorderColor(), 5);
    EXPECT_EQ(loaded.ScaleMode(), 3);
    EXPECT_EQ(loaded.MousePointer(), 99);
    EXPECT_EQ(loaded.MouseIcon().toImage().pixelColor(3, 3), QColor(Qt::red));
}

TEST(CommonBackBag, ABagWithoutScaleModeLeavesThePanelInTwips)
{
    CommonBack placed;
    EXPECT_EQ(placed.ScaleMode(), 3) << "a newly placed panel works in pixels";
    CommonBack loaded;
    loaded.UserControl_ReadProperties(automation::PropertyBag());
    // This mirrors the writer, which omits mode 1: an absent ScaleMode has to be read as 1, or a
    // panel saved in twips would come back in pixels.
    EXPECT_EQ(loaded.ScaleMode(), 1);
}

TEST(CommonBackBag, ReadingTakesTheHostsBackgroundForTheWindow)
{
    Host host;
    // The host is the parent and deletes the panel, so the test must not.
    auto *panel = new CommonBack(&host);
    panel->resize(200, 200);
    panel->UserControl_ReadProperties(automation::PropertyBag());
    // Reading fills the surface with the host's colour and leaves it there; the white sheet would
    // show at this point only after a Paint.
    EXPECT_EQ(pixel(*panel, 100, 100), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(panel->BackColorBK(), 0xFFFFFF) << "the stored desk colour stays";
}

TEST(CommonBackBag, ADamagedValueShowsTheErrorBoxAndKeepsWhatWasRead)
{
    ui::ScriptedService scripted;
    CommonBack panel;
    automation::PropertyBag bag;
    bag.WriteProperty(u"BackColor"_s, 0x111111);
    // Text that cannot become a colour stops the reading at ShadeColor. BackColor is already
    // applied by then, BackColorBK is absent and takes its default, and BorderColor comes later
    // and keeps its old value.
    bag.WriteProperty(u"ShadeColor"_s, u"grey"_s);
    bag.WriteProperty(u"BorderColor"_s, 0x222222);
    panel.UserControl_ReadProperties(bag);
    ASSERT_EQ(scripted.boxes().size(), 1);
    EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:Back : UserControl_WriteProperties"_s);
    EXPECT_EQ(scripted.boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(panel.BackColor(), 0x111111);
    EXPECT_EQ(panel.BackColorBK(), 0xFFFFFF);
    EXPECT_EQ(panel.BorderColor(), 0) << "nothing after the failure is applied";

    bag.clear();
    // This value converts to a number without trouble, but the setter refuses it; that failure has
    // to end in the same box. The boxes add up across both reads, hence 2.
    bag.WriteProperty(u"MousePointer"_s, 1000);
    panel.UserControl_ReadProperties(bag);
    EXPECT_EQ(scripted.boxes().size(), 2);
    EXPECT_EQ(panel.MousePointer(), 0);
}

TEST(CommonBackBag, InitPropertiesTakesTheHostsColourAsDesk)
{
    Host host;
    auto *panel = new CommonBack(&host);
    panel->resize(200, 200);
    panel->UserControl_InitProperties();
    // Here the host's colour is stored as the desk colour, unlike when reading a bag, where it
    // only fills the window and BackColorBK stays white.
    EXPECT_EQ(panel->BackColorBK(), 0x336699);
    EXPECT_EQ(panel->BackColor(), 0xFFFFFF);
    EXPECT_EQ(panel->ShadeColor(), 0);
    EXPECT_EQ(panel->BorderColor(), 0);
    EXPECT_EQ(pixel(*panel, 100, 100), QColor(0x99, 0x66, 0x33));
}

// Records the panel's events as lines of text, the name followed by its arguments, such as
// "MouseDown 1 1 10 20". SetUp shows the panel before making the sink, so the first resize is not
// recorded. The sink is declared after the panel and is therefore destroyed first, while the panel
// it listens to still exists.
class CommonBackEvents : public testing::Test
{
protected:
    void SetUp() override
    {
        showPanel(panel, {200, 200});
        sink = std::make_unique<automation::EventSink>(
            panel, CommonBack::eventInterface(), [this](const automation::Member &event, const QVariantList &args) {
                QStringList parts{event.name};
                for (const QVariant &arg : args)
                    parts << arg.toString();
                events << parts.join(u' ');
            });
    }

    // sendEvent delivers at once, so the recorded lines are complete when this returns and the
    // event can live on the stack. button is the one that changed, buttons those held down
    // afterwards; a move has no changed button.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, panel.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&panel, &event);
    }

    CommonBack panel;
    std::unique_ptr<automation::EventSink> sink;
    QStringList events;
};

TEST_F(CommonBackEvents, AClickAndADoubleClickRaiseTheEventsInOrderInPixels)
{
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, {12, 22}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, {12, 22}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonDblClick, {12, 22}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {12, 22}, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, {5, 6}, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);
    // The arguments are button, shift state, x and y: left is 1 and right 2, Shift is 1 and Ctrl
    // 2. Click follows MouseUp. Qt sends a double click in place of the second press, so DblClick
    // comes without a MouseDown, and the release after it raises MouseUp but no second Click.
    EXPECT_EQ(events, (QStringList{u"MouseDown 1 1 10 20"_s, u"MouseMove 1 1 12 22"_s, u"MouseUp 1 1 12 22"_s,
                                   u"Click"_s, u"DblClick"_s, u"MouseUp 1 0 12 22"_s, u"MouseDown 2 2 5 6"_s,
                                   u"MouseUp 2 2 5 6"_s, u"Click"_s}));
}

// A host's handler that throws shows the failure box for its event; the panel goes on raising the others.
TEST_F(CommonBackEvents, AThrowingHandlerShowsTheFailureBoxAndThePanelGoesOn)
{
    ui::ScriptedService scripted;
    // Connected after the sink, and Qt calls slots in connection order, so MouseUp is recorded
    // before this handler throws. The Click that follows shows that the exception did not stop the
    // rest of the release.
    QObject::connect(&panel, &CommonBack::MouseUp, [](qint16, qint16, float, float) {
        throw vb::RuntimeError(vb::ErrorNumber::Overflow);
    });
    QObject::connect(&panel, &CommonBack::KeyDown, [](qint16, qint16) { throw std::runtime_error("host"); });
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&panel, &key);
    EXPECT_EQ(events, (QStringList{u"MouseDown 1 0 10 20"_s, u"MouseUp 1 0 10 20"_s, u"Click"_s, u"KeyDown 37 0"_s}));
    ASSERT_EQ(scripted.boxes().size(), 2);
    EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:Back MouseUp"_s);
    // The second line of the text is the description of the vb error, here overflow. The other
    // handler throws a plain standard exception, which must lead to a box too.
    EXPECT_EQ(scripted.boxes()[0].text, u"部件发生异常！\r\n溢出"_s);
    EXPECT_EQ(scripted.boxes()[1].title, u"Errer Code:Back KeyDown"_s);
}

TEST_F(CommonBackEvents, CoordinatesFollowTheScaleMode)
{
    panel.setScaleMode(1);
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    panel.setScaleMode(5);
    mouse(QEvent::MouseMove, {96, 48}, Qt::NoButton, Qt::NoButton);
    panel.setScaleMode(0); // a user scale keeps the one in force
    mouse(QEvent::MouseMove, {24, 192}, Qt::NoButton, Qt::NoButton);
    // Mode 1 is twips: 10 * 15 = 150 and 20 * 15 = 300. Mode 5 is inches: 96 / 96 = 1 and 48 / 96
    // = 0.5. Mode 0 leaves inches in force, so 24 and 192 pixels become 0.25 and 2.
    EXPECT_EQ(events, (QStringList{u"MouseDown 1 0 150 300"_s, u"MouseMove 0 0 1 0.5"_s, u"MouseMove 0 0 0.25 2"_s}));
}

TEST_F(CommonBackEvents, KeysArriveAsVirtualKeyCodes)
{
    // Qt's code for the left arrow is far from the virtual key code 37 and needs translating,
    // whereas Key_A already equals 65. The second argument is the shift state, Ctrl 2 and Shift 1.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
    QApplication::sendEvent(&panel, &left);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, u"A"_s);
    QApplication::sendEvent(&panel, &letter);
    EXPECT_EQ(events, (QStringList{u"KeyDown 37 2"_s, u"KeyDown 65 1"_s}));
}

TEST_F(CommonBackEvents, ResizeIsRaisedAndTheDropEventsBelongToTheInterface)
{
    panel.resize(300, 300);
    EXPECT_EQ(events, QStringList{u"Resize"_s});
    // All 10 events of the interface have to be connectable, including the drop events. Those are
    // not raised by Qt here, since the panel does not accept drops.
    EXPECT_EQ(sink->connectedEventCount(), 10);
    EXPECT_FALSE(panel.acceptDrops());
}

} // namespace

#include "commonback_test.moc"
