/*
 * Exercises the drawing surface Back from its geometry up to the events it raises. sheetRects
 * turns a size in twips into five pixel rectangles, drawSheet sends them to a drawing context, and
 * Paint puts them on the image whose pixels are then read back. Other tests write and read the
 * property bag, reach members by dispatch id and by name, and send Qt events that must come out as
 * signals, mouse and drag positions in twips. Where boxes or busy calls are checked, a
 * ScriptedService is made first to record them.
 */
#include "grid/view/back.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/ui/scriptedservice.h"
#include "platform/ui/windowhandle.h"
#include "platform/vb/error.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using lattix::Back;
using lattix::SheetRects;

namespace {

QColor pixel(const Back &back, int x, int y) { return back.image().pixelColor(x, y); }

// Runs action and returns the names propertyChanged reported meanwhile, in the order raised and
// with repeats kept, so that a test can compare the order as well as the names.
QStringList notifications(Back &back, const std::function<void()> &action)
{
    QStringList names;
    const QMetaObject::Connection connection =
        QObject::connect(&back, &Back::propertyChanged, [&](const QString &name) { names << name; });
    action();
    // The slot holds a reference to the local list, so it must be gone before the function
    // returns; a later setter on the same Back would otherwise write to a dead object.
    QObject::disconnect(connection);
    return names;
}

// The sheet of a 6000 x 4000-twip surface at 15 twips a pixel.
const SheetRects surface6000x4000{
    {0, 0, 396, 263}, {0, 263, 4, 267}, {396, 0, 400, 4}, {396, 4, 400, 267}, {4, 263, 400, 267}};

TEST(BackSheet, TheBandIs56Point7TwipsAtEverySize)
{
    const vb::Single twip = vb::Single(1.0 / 15);
    struct Case
    {
        double width, height;
        SheetRects expected;
    };
    // The smallest case is 11 pixels each way: (165 - 56.7) / 15 = 7.22 puts the sheet's edge at 7
    // and leaves 4 pixels for the band.
    const Case cases[] = {
        {6000, 4000, surface6000x4000},
        {6000, 4005, surface6000x4000}, // the same surface as whole pixels (400 x 267)
        {12000, 8000, {{0, 0, 796, 530}, {0, 530, 4, 533}, {796, 0, 800, 4}, {796, 4, 800, 533}, {4, 530, 800, 533}}},
        {165, 165, {{0, 0, 7, 7}, {0, 7, 4, 11}, {7, 0, 11, 4}, {7, 4, 11, 11}, {4, 7, 11, 11}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Back::sheetRects(c.width, c.height, twip, twip), c.expected) << c.width << " x " << c.height;
}

// The recording context keeps the calls instead of drawing them, so order, pen and brush can be
// compared exactly. Three different colours show which setter feeds which rectangle.
TEST(BackSheet, PaintRecordsTheWorkedRectanglesThroughTheDrawingContext)
{
    Back back;
    back.resize(400, 267);
    back.setBorderColor(0x0000FF);
    back.setBackColorBk(0x00FF00);
    back.setShadeColor(0x808080);
    gdi::RecordingContext dc;
    back.drawSheet(dc);
    const QList<gdi::DrawCall> &calls = dc.calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].op, gdi::DrawCall::Op::Rectangle);
    EXPECT_EQ(calls[0].rect, surface6000x4000.outline);
    EXPECT_EQ(calls[0].pen, (gdi::Pen{gdi::PenStyle::Solid, 1, 0x0000FF}));
    EXPECT_EQ(calls[0].brush.style, gdi::BrushStyle::Hollow);
    const gdi::Rect fills[] = {surface6000x4000.deskBottomLeft, surface6000x4000.deskTopRight,
                               surface6000x4000.shadowRight, surface6000x4000.shadowBottom};
    const gdi::Color colors[] = {0x00FF00, 0x00FF00, 0x808080, 0x808080};
    // Call 0 was the outline, hence i + 1. The two shadow strips overlap between (396, 263) and
    // (400, 267), where their order does not show because both take the shade colour.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i + 1].op, gdi::DrawCall::Op::FillRect);
        EXPECT_EQ(calls[i + 1].rect, fills[i]);
        EXPECT_EQ(calls[i + 1].brush, (gdi::Brush{gdi::BrushStyle::Solid, colors[i]}));
    }
}

// Follows one surface through two paints. The setters leave the image alone: the red block and the
// black shadow are still there after new colours are set, and the second Paint wipes the block and
// brings in yellow and blue.
TEST(BackSheet, PaintWipesThePageAndColourSettersWaitForIt)
{
    ui::ScriptedService scripted;
    Back back;
    back.resize(400, 267);
    back.show();
    back.setBackColor(gdi::rgb(255, 255, 255));
    back.setBackColorBk(gdi::rgb(102, 102, 102));
    back.setShadeColor(gdi::rgb(0, 0, 0));
    back.setBorderColor(gdi::rgb(0, 0, 0));
    back.hDC().FillRect({50, 50, 90, 70}, {gdi::BrushStyle::Solid, gdi::rgb(200, 0, 0)});
    back.Paint();
    back.hDC().FillRect({50, 50, 90, 70}, {gdi::BrushStyle::Solid, gdi::rgb(200, 0, 0)}); // the grid's page
    back.image().save(testpaths::outputFile(u"back-6000x4000-twips.png"_s));
    EXPECT_EQ(scripted.busyCalls(), 2);

    back.setBackColor(gdi::rgb(255, 255, 0));
    back.setShadeColor(gdi::rgb(0, 0, 255));
    EXPECT_EQ(pixel(back, 60, 60), QColor(200, 0, 0)) << "no repaint from a colour setter";
    EXPECT_EQ(pixel(back, 398, 100), QColor(Qt::black));
    back.Paint();
    // Apart from (60, 60), the points sit on or beside the corners of the rectangles, whose right
    // and bottom are exclusive. The outline ending at (396, 263) has its last pixel at (395, 262),
    // and (394, 261) is already page.
    const struct
    {
        QPoint at;
        QColor color;
    } probes[] = {
        {{60, 60}, QColor(255, 255, 0)},  {{0, 0}, QColor(Qt::black)},       {{395, 262}, QColor(Qt::black)},
        {{399, 3}, QColor(102, 102, 102)}, {{3, 266}, QColor(102, 102, 102)}, {{396, 4}, QColor(0, 0, 255)},
        {{4, 263}, QColor(0, 0, 255)},     {{399, 266}, QColor(0, 0, 255)},   {{394, 261}, QColor(255, 255, 0)},
    };
    for (const auto &probe : probes)
        EXPECT_EQ(pixel(back, probe.at.x(), probe.at.y()), probe.color) << probe.at.x() << ", " << probe.at.y();
}

TEST(BackSurface, DesignTimeSettingsAndTheMinimumSize)
{
    Back back;
    EXPECT_EQ(back.MousePointer(), 99);
    EXPECT_TRUE(back.acceptDrops());
    EXPECT_EQ(back.focusPolicy(), Qt::NoFocus);
    back.resize(400, 300);
    back.show();
    int resized = 0;
    // Connected after show, so that events from the first sizing are not counted.
    QObject::connect(&back, &Back::Resize, [&] { ++resized; });
    // 160 / 15 = 10.67 rounds to 11, so a width of 6 is raised to 11 while the height stays. The
    // correction must not raise a second Resize.
    back.resize(6, 300);
    EXPECT_EQ(back.size(), QSize(11, 300)) << "160 twips, to the whole pixel";
    EXPECT_EQ(resized, 1);
}

TEST(BackSurface, HostsReachMembersByDispatchIdAndByName)
{
    Back back;
    back.resize(100, 100);
    const automation::Interface &iface = Back::dispatchInterface();
    EXPECT_EQ(automation::getProperty(back, iface, 0x6803000e).toInt(), ui::windowHandle(&back));
    automation::putProperty(back, iface, 0x6803000c, 0x010203); // BackColorBk
    EXPECT_EQ(back.BackColorBk(), 0x010203);
    automation::putProperty(back, iface, u"FontName"_s, u"黑体"_s);
    EXPECT_EQ(back.hDC().font().name, u"黑体"_s) << "text is drawn in the surface's font";
    QPixmap cross(8, 8);
    cross.fill(Qt::blue);
    automation::putProperty(back, iface, 0x68030001, cross); // MouseIcon: set only
    // The get must throw. The line after it is reached only if it returns, and then marks the test
    // as failed.
    try {
        automation::getProperty(back, iface, u"MouseIcon"_s);
        ADD_FAILURE() << "MouseIcon has no get";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::MemberNotFound);
    }
    // A name outside the table gives a null pointer, not an error. The exact count below makes an
    // added or dropped member show up here.
    EXPECT_EQ(iface.find(u"ScaleMode"_s), nullptr);
    EXPECT_EQ(iface.members().size(), 18);
}

// The signal ends in BK like the key in the bag, while the C++ getter and setter end in Bk; a
// listener that compares names exactly depends on this.
TEST(BackSurface, BackColorBkNotifiesUnderTheBagsSpelling)
{
    Back back;
    EXPECT_EQ(notifications(back, [&] { back.setBackColorBk(5); }), QStringList{u"BackColorBK"_s});
}

TEST(BackBag, FourKeysWithTheirDefaultsInOrder)
{
    Back back;
    automation::PropertyBag bag;
    back.UserControl_WriteProperties(bag);
    // A value equal to its default is not written, so an untouched surface leaves the bag empty.
    EXPECT_EQ(bag.count(), 0);
    // Set in the reverse of the key order expected below, so that order must come from the writer
    // and not from the setters. Four different values would reveal two swapped keys.
    back.setBorderColor(4);
    back.setShadeColor(3);
    back.setBackColor(2);
    back.setBackColorBk(1);
    back.setMousePointer(2);
    back.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{u"BackColorBK"_s, u"BackColor"_s, u"ShadeColor"_s, u"BorderColor"_s}));

    Back loaded;
    // Loading has an order of its own: BackColor comes before BackColorBK, the other way round
    // from writing.
    const QStringList order = notifications(loaded, [&] { loaded.UserControl_ReadProperties(bag); });
    EXPECT_EQ(order, (QStringList{u"BackColor"_s, u"BackColorBK"_s, u"ShadeColor"_s, u"BorderColor"_s}));
    EXPECT_EQ(loaded.BackColorBk(), 1);
    EXPECT_EQ(loaded.BackColor(), 2);
    EXPECT_EQ(loaded.ShadeColor(), 3);
    EXPECT_EQ(loaded.BorderColor(), 4);
    EXPECT_EQ(loaded.MousePointer(), 99) << "the pointer is not stored";
}

TEST(BackBag, PointerAndScaleKeysInABagAreIgnored)
{
    Back back;
    // A picture cursor is set first, so that a load which applied the bag's pointer would change
    // the cursor's shape.
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    back.setMouseIcon(picture);
    const QCursor before = back.cursor();
    automation::PropertyBag bag;
    bag.WriteProperty(u"ScaleMode"_s, 3);
    bag.WriteProperty(u"MouseIcon"_s, QByteArray("not a picture"));
    bag.WriteProperty(u"MousePointer"_s, 2);
    ui::ScriptedService scripted;
    back.UserControl_ReadProperties(bag);
    EXPECT_TRUE(scripted.boxes().isEmpty());
    EXPECT_EQ(back.MousePointer(), 99);
    EXPECT_EQ(back.cursor().shape(), before.shape());
}

// BackColor is read before BackColorBK, so 7 is already taken when the text fails to become a
// number. The failure ends in one box and does not reach the caller as an exception.
TEST(BackBag, ADamagedColourShowsTheBoxAndKeepsWhatWasRead)
{
    ui::ScriptedService scripted;
    Back back;
    automation::PropertyBag bag;
    bag.WriteProperty(u"BackColor"_s, 7);
    bag.WriteProperty(u"BackColorBK"_s, u"desk"_s);
    back.UserControl_ReadProperties(bag);
    ASSERT_EQ(scripted.boxes().size(), 1);
    EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:Back : UserControl_WriteProperties"_s);
    EXPECT_EQ(back.BackColor(), 7);
    EXPECT_EQ(back.BackColorBk(), 0xFFFFFF);
}

// Gives each test a shown surface of 400 x 267 pixels. deliver casts to QObject because event() is
// public there and protected in QWidget; the call is virtual, so the surface still handles it.
class BackEvents : public testing::Test
{
protected:
    void SetUp() override
    {
        back.resize(400, 267);
        back.show();
    }
    // Straight to the surface: without a drag under way the application would not route drag events.
    void deliver(QEvent &event) { static_cast<QObject &>(back).event(&event); }
    Back back;
};

// Positions are multiplied by 15: (10, 20) becomes (150, 300) and 399 becomes 5985. The left
// button is 1 and Control is 2 in the shift argument. The release still reports button 1 although
// no button is held any more, and Click follows MouseUp.
TEST_F(BackEvents, MouseCoordinatesAreTwips)
{
    QStringList events;
    QObject::connect(&back, &Back::MouseDown, [&](qint16 b, qint16 s, float x, float y) {
        events << u"down %1 %2 %3 %4"_s.arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&back, &Back::MouseUp, [&](qint16 b, qint16 s, float x, float y) {
        events << u"up %1 %2 %3 %4"_s.arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&back, &Back::Click, [&] { events << u"click"_s; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(&back, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(400 - 1, 0), QPointF(399, 0), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&back, &release);
    EXPECT_EQ(events, (QStringList{u"down 1 2 150 300"_s, u"up 1 0 5985 0"_s, u"click"_s}));
}

// A host's handler that throws shows the failure box; the surface goes on and raises its next events.
TEST_F(BackEvents, AThrowingHandlerShowsTheFailureBoxAndTheSurfaceGoesOn)
{
    ui::ScriptedService scripted;
    QStringList events;
    // The handler notes its event before it throws, so the list proves that it ran even though it
    // did not finish.
    QObject::connect(&back, &Back::MouseDown, [&](qint16, qint16, float, float) {
        events << u"down"_s;
        throw vb::RuntimeError(vb::ErrorNumber::Overflow);
    });
    QObject::connect(&back, &Back::Click, [&] { events << u"click"_s; });
    QObject::connect(&back, &Back::OLEDragOver, [&](const QMimeData *, qint32 &, qint16, qint16, float, float, qint16) {
        events << u"drag"_s;
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&back, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&back, &release);
    // Leaving also raises OLEDragOver, so this one event reaches the second throwing handler.
    QDragLeaveEvent leave;
    deliver(leave);
    EXPECT_EQ(events, (QStringList{u"down"_s, u"click"_s, u"drag"_s}));
    ASSERT_EQ(scripted.boxes().size(), 2);
    EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:Back MouseDown"_s);
    EXPECT_EQ(scripted.boxes()[0].text, u"部件发生异常！\r\n溢出"_s);
    EXPECT_EQ(scripted.boxes()[1].title, u"Errer Code:Back OLEDragOver"_s);
}

// The handler receives the offered actions as a sum, copy 1 plus move 2, and writes its answer
// into the same reference. 0 refuses, 2 comes back as a move and 1 as a copy.
TEST_F(BackEvents, AHandlerDecidesTheDropThroughEffect)
{
    QMimeData data;
    data.setText(u"表"_s);
    qint32 chosen = 0;
    QList<qint16> states;
    QObject::connect(&back, &Back::OLEDragOver,
                     [&](const QMimeData *d, qint32 &effect, qint16, qint16, float x, float y, qint16 state) {
                         states << state;
                         // State 1 is the leave. Qt's leave event carries no data, position or
                         // actions, so those are checked for enter (0) and over (2) only.
                         if (state != 1) {
                             EXPECT_EQ(d, &data);
                             EXPECT_EQ(effect, 3) << "copy and move offered";
                             EXPECT_FLOAT_EQ(x, 75);
                             EXPECT_FLOAT_EQ(y, 150);
                         }
                         effect = chosen;
                     });

    QDragEnterEvent refused(QPoint(5, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(refused);
    EXPECT_FALSE(refused.isAccepted()) << "Effect 0: no drop";

    // The handler reads chosen by reference, so changing it here changes the answer to the next
    // event without a new connection.
    chosen = 2;
    QDragMoveEvent over(QPoint(5, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(over.dropAction(), Qt::MoveAction);

    QDragLeaveEvent leave;
    deliver(leave);
    EXPECT_EQ(states, (QList<qint16>{0, 2, 1}));

    QString dropped;
    // The drop is a signal of its own, without a state argument, and its handler decides the
    // action anew: 1 gives a copy although the last move over the surface answered 2.
    QObject::connect(&back, &Back::OLEDragDrop,
                     [&](const QMimeData *d, qint32 &effect, qint16, qint16, float, float) {
                         dropped = d->text();
                         effect = 1;
                     });
    QDropEvent drop(QPointF(5, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(drop);
    EXPECT_EQ(dropped, u"表"_s);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

// A grid stand-in that sees the keys its surface lets through.
class KeyHost : public QWidget
{
public:
    QList<int> keys;

protected:
    // Does not ignore the event, so its way up the parents ends here.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

TEST(BackKeys, KeysAreRaisedAndGoOnToTheGrid)
{
    KeyHost host;
    // Owned by host and deleted with it. Being its child is also what lets Qt hand on a key the
    // surface leaves unaccepted.
    auto *back = new Back(&host);
    QList<qint16> codes;
    QObject::connect(back, &Back::KeyDown, [&](qint16 code, qint16 shift) { codes << code << shift; });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(back, &down);
    // The signal carries the Windows key code, 40 for the down arrow, while the host still sees
    // Qt's own key value.
    EXPECT_EQ(codes, (QList<qint16>{40, 0}));
    EXPECT_EQ(host.keys, QList<int>{Qt::Key_Down});
}

} // namespace
