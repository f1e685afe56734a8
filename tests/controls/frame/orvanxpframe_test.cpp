// The collapsible frame as its hosts use it: a tree in the client area, shown on DownClick, hidden on
// UpClick and attached again on every Resize.
#include "controls/frame/orvanxpframe.h"
#include "framixtestsupport.h"
#include "platform/automation/dispatch.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "tests/support/testpaths.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using framix::OrvanXPFrame;
using framixtest::sendMouse;

namespace {

constexpr int twipsPerPixel = gdi::screenTwipsPerPixel;

QRect twipsRect(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

class Frame : public ::testing::Test
{
protected:
    Frame()
    {
        host.setGeometry(50, 50, 600, 400);
        frame = new OrvanXPFrame(&host);
        frame->setObjectName(u"Frame1"_s);
        frame->UserControl_InitProperties();
        tree = new QLabel(u"tree"_s, frame);
        tree->setAutoFillBackground(true);
        log = std::make_unique<framixtest::EventLog>(*frame, OrvanXPFrame::eventInterface());
        // The programs' handlers, calling the frame late-bound as they do.
        handlers = std::make_unique<automation::EventSink>(
            *frame, OrvanXPFrame::eventInterface(),
            [this](const automation::Member &event, const QVariantList &) {
                const automation::Interface &iface = OrvanXPFrame::dispatchInterface();
                const QVariant ctl = QVariant::fromValue<QObject *>(tree);
                if (event.name == u"Resize"_s)
                    automation::callMethod(*frame, iface, u"AttachConrol"_s, {ctl});
                else if (event.name == u"DownClick"_s)
                    automation::callMethod(*frame, iface, u"Hide"_s, {ctl, true});
                else if (event.name == u"UpClick"_s)
                    automation::callMethod(*frame, iface, u"Hide"_s, {ctl, false});
            });
    }

    void place(int widthTwips, int heightTwips)
    {
        frame->setGeometry(10, 10, widthTwips / twipsPerPixel, heightTwips / twipsPerPixel);
        host.show();
    }
    QWidget *part(const QString &name) { return frame->findChild<QWidget *>(name); }
    void click(const QString &arrow)
    {
        QWidget *target = part(arrow);
        sendMouse(*target, QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*target, QEvent::MouseButtonRelease, {8, 8}, Qt::LeftButton, Qt::NoButton);
    }
    bool shown(const QString &name) { return !part(name)->isHidden(); }
    QStringList events() { return log->take(); }

    QWidget host;
    OrvanXPFrame *frame = nullptr;
    QLabel *tree = nullptr;
    std::unique_ptr<framixtest::EventLog> log;
    std::unique_ptr<automation::EventSink> handlers;
};

TEST_F(Frame, PartsAndTheAttachedControlOfA3555By4095Frame)
{
    place(3555, 4095);
    const int W = 3555;
    const int H = 4095;
    EXPECT_EQ(part(u"imgLeftConer"_s)->geometry(), twipsRect(0, 0, 210, 210));
    EXPECT_EQ(part(u"imgTopBack"_s)->geometry(), twipsRect(210, 0, W - 420, 165));
    EXPECT_EQ(part(u"imgRightConer"_s)->geometry(), twipsRect(W - 210, 0, 210, 210));
    EXPECT_EQ(part(u"imgLeftBack"_s)->geometry(), twipsRect(0, 210, 165, H - 210));
    EXPECT_EQ(part(u"imgRightBack"_s)->geometry(), twipsRect(W - 165, 210, 165, H - 210));
    EXPECT_EQ(part(u"imgBottomBack"_s)->geometry(), twipsRect(165, H - 165, W - 330, 165));
    EXPECT_EQ(part(u"imgArrowBack"_s)->geometry(), twipsRect(W - 1935, 165, 1935, 375));
    EXPECT_EQ(part(u"imgUpArrow"_s)->geometry(), twipsRect(W - 495, 225, 240, 240));
    EXPECT_EQ(part(u"imgDownArrow"_s)->geometry(), twipsRect(W - 495, 225, 240, 240));
    EXPECT_EQ(part(u"lblTitle"_s)->geometry().topLeft(), twipsRect(240, 270, 0, 0).topLeft());
    EXPECT_EQ(part(u"lblTitle"_s)->width() * twipsPerPixel, W - 480);
    EXPECT_EQ(frame->BaseHeight(), 4095.0f);
    EXPECT_EQ(tree->geometry(), twipsRect(165, 540, 3225, 3390));
    EXPECT_TRUE(shown(u"imgUpArrow"_s));
    EXPECT_FALSE(shown(u"imgDownArrow"_s));
}

TEST_F(Frame, AttachedControlNeverGetsANegativeSize)
{
    struct Case
    {
        int width;
        int height;
        QSize attached; // twips
    };
    for (const Case &c : {Case{3555, 4095, {3225, 3390}}, Case{300, 4095, {0, 3390}},
                          Case{3555, 600, {3225, 0}}, Case{300, 600, {0, 0}}, Case{330, 705, {0, 0}}}) {
        place(c.width, c.height);
        EXPECT_EQ(tree->geometry(), twipsRect(165, 540, c.attached.width(), c.attached.height()))
            << c.width << " x " << c.height;
    }
}

TEST_F(Frame, PartsThatWouldGetANegativeSizeKeepTheirPlace)
{
    place(3555, 4095);
    const QRect topBack = part(u"imgTopBack"_s)->geometry();
    const QRect bottomBack = part(u"imgBottomBack"_s)->geometry();
    place(300, 4095); // W - 420 and W - 330 < 0: those moves fail, the others still run
    EXPECT_EQ(part(u"imgTopBack"_s)->geometry(), topBack);
    EXPECT_EQ(part(u"imgBottomBack"_s)->geometry(), bottomBack);
    EXPECT_EQ(part(u"imgRightConer"_s)->geometry(), twipsRect(300 - 210, 0, 210, 210));
    EXPECT_EQ(part(u"imgRightBack"_s)->geometry(), twipsRect(300 - 165, 210, 165, 4095 - 210));
    EXPECT_EQ(part(u"imgArrowBack"_s)->geometry().left(), (300 - 1935) / twipsPerPixel);
}

TEST_F(Frame, RollsUpToItsTitleBandAndBack)
{
    place(3555, 4095);
    events();

    click(u"imgUpArrow"_s);
    EXPECT_EQ(events(), QStringList{u"UpClick"_s}); // no Resize while rolling up
    EXPECT_EQ(frame->height() * twipsPerPixel, 705);
    EXPECT_EQ(frame->BaseHeight(), 4095.0f);
    EXPECT_TRUE(frame->IsDown());
    EXPECT_TRUE(frame->Fire);
    EXPECT_TRUE(shown(u"imgDownArrow"_s));
    EXPECT_FALSE(shown(u"imgUpArrow"_s));
    EXPECT_TRUE(tree->isHidden());

    click(u"imgDownArrow"_s);
    EXPECT_EQ(events(), (QStringList{u"Resize"_s, u"DownClick"_s}));
    EXPECT_EQ(frame->height() * twipsPerPixel, 4095);
    EXPECT_FALSE(frame->IsDown());
    EXPECT_TRUE(shown(u"imgUpArrow"_s));
    EXPECT_FALSE(shown(u"imgDownArrow"_s));
    EXPECT_FALSE(tree->isHidden());
    EXPECT_EQ(tree->geometry(), twipsRect(165, 540, 3225, 3390));
}

TEST_F(Frame, WhileRolledUpOnlyANewHeightBecomesTheUnrolledHeight)
{
    place(3555, 4095);
    click(u"imgUpArrow"_s);
    events();

    // The host widens the rolled-up frame: it hears Resize, the unrolled height stays.
    frame->resize(300, frame->height());
    EXPECT_EQ(events(), QStringList{u"Resize"_s});
    EXPECT_EQ(frame->BaseHeight(), 4095.0f);
    click(u"imgDownArrow"_s);
    EXPECT_EQ(frame->height() * twipsPerPixel, 4095);

    // The host gives the rolled-up frame a height: that becomes the unrolled height.
    click(u"imgUpArrow"_s);
    frame->resize(frame->width(), 100);
    EXPECT_EQ(frame->BaseHeight(), 1500.0f);
    click(u"imgDownArrow"_s);
    EXPECT_EQ(frame->height(), 100);
}

TEST_F(Frame, RollsAlsoWhileHiddenWithoutALateResize)
{
    frame->setGeometry(10, 10, 3555 / twipsPerPixel, 4095 / twipsPerPixel);
    click(u"imgUpArrow"_s);
    // The host's sizing, which Qt held back while hidden, is taken in first.
    EXPECT_EQ(events(), (QStringList{u"Resize"_s, u"UpClick"_s}));
    EXPECT_EQ(frame->height() * twipsPerPixel, 705);
    host.show(); // nothing held back comes now
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(frame->BaseHeight(), 4095.0f);
    click(u"imgDownArrow"_s);
    EXPECT_EQ(events(), (QStringList{u"Resize"_s, u"DownClick"_s}));
    EXPECT_EQ(frame->height() * twipsPerPixel, 4095);
}

TEST_F(Frame, AssigningIsDownSwitchesTheArrowsOnly)
{
    place(3555, 4095);
    QStringList notified;
    QObject::connect(frame, &OrvanXPFrame::propertyChanged, [&](const QString &name) { notified << name; });
    frame->setIsDown(true);
    EXPECT_TRUE(shown(u"imgDownArrow"_s));
    EXPECT_FALSE(shown(u"imgUpArrow"_s));
    EXPECT_EQ(frame->height() * twipsPerPixel, 4095);
    frame->setIsDown(false);
    EXPECT_TRUE(shown(u"imgUpArrow"_s));
    EXPECT_EQ(notified, (QStringList{u"IsDown"_s, u"IsDown"_s}));
}

TEST_F(Frame, PropertyBag)
{
    place(3555, 4095);
    EXPECT_EQ(frame->Title(), u"选择一个任务"_s); // as designed, until a bag or the host sets it
    automation::PropertyBag bag;
    frame->setTitle(u""_s);
    frame->UserControl_WriteProperties(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    frame->setTitle(u"工程项目"_s);
    frame->setIsDown(true);
    frame->UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{u"Title"_s, u"IsDown"_s}));

    OrvanXPFrame loaded(&host);
    loaded.resize(200, 200);
    loaded.UserControl_ReadProperties(bag);
    EXPECT_EQ(loaded.Title(), u"工程项目"_s);
    EXPECT_TRUE(loaded.IsDown());
    // Only the value was read: the up arrow shows, as designed, and the height is the host's.
    EXPECT_FALSE(loaded.findChild<QWidget *>(u"imgUpArrow"_s)->isHidden());
    EXPECT_TRUE(loaded.findChild<QWidget *>(u"imgDownArrow"_s)->isHidden());
    EXPECT_EQ(loaded.height(), 200);

    loaded.UserControl_ReadProperties(automation::PropertyBag());
    EXPECT_EQ(loaded.Title(), u""_s);
    EXPECT_FALSE(loaded.IsDown());
}

TEST_F(Frame, ABagValueOfTheWrongTypeChangesNothing)
{
    frame->setTitle(u"保留"_s);
    automation::PropertyBag bag;
    bag.WriteProperty(u"Title"_s, u"新"_s);
    bag.WriteProperty(u"IsDown"_s, QVariant::fromValue(QRect()));
    EXPECT_THROW(frame->UserControl_ReadProperties(bag), vb::RuntimeError);
    EXPECT_EQ(frame->Title(), u"保留"_s);
    EXPECT_FALSE(frame->IsDown());
}

TEST_F(Frame, HideShowsOnTrueAndRefusesWhatIsNoControl)
{
    const automation::Interface &iface = OrvanXPFrame::dispatchInterface();
    tree->hide();
    automation::callMethod(*frame, iface, 0x60030017, {QVariant::fromValue<QObject *>(tree), true});
    EXPECT_FALSE(tree->isHidden());
    frame->Hide(tree, false);
    EXPECT_TRUE(tree->isHidden());

    QObject notAControl;
    const auto errorOf = [](auto &&call) {
        try {
            call();
        } catch (const vb::RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { frame->Hide(nullptr, true); }), vb::ErrorNumber::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { frame->AttachConrol(&notAControl); }), vb::ErrorNumber::MemberNotFound);
}

TEST_F(Frame, MembersByDispatchId)
{
    place(3555, 4095);
    const automation::Interface &iface = OrvanXPFrame::dispatchInterface();
    automation::putProperty(*frame, iface, 0x68030003, u"标题"_s);
    EXPECT_EQ(frame->Title(), u"标题"_s);
    EXPECT_EQ(automation::getProperty(*frame, iface, 0x68030000).toFloat(), 4095.0f);
    automation::putProperty(*frame, iface, 0x40030003, false);
    EXPECT_FALSE(frame->Fire);
    EXPECT_EQ(automation::getProperty(*frame, iface, u"fire"_s).toBool(), false);
    automation::putProperty(*frame, iface, 0x68030001, true);
    EXPECT_TRUE(frame->IsDown());
    automation::putProperty(*frame, iface, u"BackColor"_s, gdi::rgb(255, 255, 200));
    EXPECT_EQ(automation::getProperty(*frame, iface, 0x68030002).toInt(), gdi::rgb(255, 255, 200));
    tree->hide();
    EXPECT_EQ(framixtest::pixel(framixtest::rendered(*frame), 100, 100), gdi::rgb(255, 255, 200));
}

TEST_F(Frame, WhileFireIsFalseAResizeNeitherRecordsNorRaises)
{
    place(3555, 4095);
    events();
    frame->Fire = false;
    frame->resize(frame->width(), 100);
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(frame->BaseHeight(), 4095.0f);
}

TEST_F(Frame, MouseMovesComeWithThePartsOwnCoordinatesInTwips)
{
    place(3555, 4095);
    events();
    sendMouse(*part(u"imgArrowBack"_s), QEvent::MouseMove, {10, 5}, Qt::NoButton, Qt::NoButton);
    sendMouse(*part(u"lblTitle"_s), QEvent::MouseMove, {2, 3}, Qt::NoButton, Qt::LeftButton);
    sendMouse(*frame, QEvent::MouseMove, {50, 100}, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    sendMouse(*part(u"imgUpArrow"_s), QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(events(), (QStringList{u"MouseMove(0,0,150,75)"_s, u"MouseMove(1,0,30,45)"_s,
                                     u"MouseMove(0,1,750,1500)"_s, u"MouseMove(2,0,15,15)"_s}));
}

TEST_F(Frame, OnlyALeftClickOnTheArrowRolls)
{
    place(3555, 4095);
    events();
    QWidget &arrow = *part(u"imgUpArrow"_s);
    sendMouse(arrow, QEvent::MouseButtonPress, {8, 8}, Qt::RightButton, Qt::RightButton);
    sendMouse(arrow, QEvent::MouseButtonRelease, {8, 8}, Qt::RightButton, Qt::NoButton);
    sendMouse(arrow, QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(arrow, QEvent::MouseButtonRelease, {40, 8}, Qt::LeftButton, Qt::NoButton); // released off it
    EXPECT_TRUE(events().isEmpty());
    EXPECT_FALSE(frame->IsDown());
}

// The second click of a double click is the double click's own, not a click: a double click on the arrow
// rolls the frame once and leaves it so.
TEST_F(Frame, ADoubleClickOnTheArrowRollsOnce)
{
    place(3555, 4095);
    events();
    click(u"imgUpArrow"_s);
    // The second press lands on the arrow that the first click has just shown.
    QWidget &down = *part(u"imgDownArrow"_s);
    sendMouse(down, QEvent::MouseButtonDblClick, {8, 8}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(down, QEvent::MouseButtonRelease, {8, 8}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(events(), QStringList{u"UpClick"_s});
    EXPECT_TRUE(frame->IsDown());
    EXPECT_EQ(frame->height() * twipsPerPixel, 705);
    // The next single click unrolls it.
    click(u"imgDownArrow"_s);
    EXPECT_EQ(events(), (QStringList{u"Resize"_s, u"DownClick"_s}));
    EXPECT_FALSE(frame->IsDown());
}

// A host's Resize handler that fails shows the failure box, shown or hidden alike; the roll still completes
// and raises its own event.
TEST_F(Frame, AFailingResizeHandlerDoesNotStopTheRoll)
{
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        ui::ScriptedService scripted;
        auto *rolled = new OrvanXPFrame(&host);
        rolled->UserControl_InitProperties();
        host.show();
        rolled->setVisible(visible);
        rolled->setGeometry(10, 10, 3555 / twipsPerPixel, 4095 / twipsPerPixel);
        QStringList raised;
        QObject::connect(rolled, &OrvanXPFrame::Resize, [&] {
            raised << u"Resize"_s;
            throw vb::RuntimeError(vb::ErrorNumber::Overflow);
        });
        QObject::connect(rolled, &OrvanXPFrame::UpClick, [&] { raised << u"UpClick"_s; });
        QObject::connect(rolled, &OrvanXPFrame::DownClick, [&] { raised << u"DownClick"_s; });
        QWidget &up = *rolled->findChild<QWidget *>(u"imgUpArrow"_s);
        sendMouse(up, QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(up, QEvent::MouseButtonRelease, {8, 8}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(raised.last(), u"UpClick"_s);
        EXPECT_TRUE(rolled->IsDown());
        EXPECT_TRUE(rolled->Fire);
        EXPECT_EQ(rolled->height() * twipsPerPixel, 705);
        raised.clear();
        QWidget &down = *rolled->findChild<QWidget *>(u"imgDownArrow"_s);
        sendMouse(down, QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(down, QEvent::MouseButtonRelease, {8, 8}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(raised, (QStringList{u"Resize"_s, u"DownClick"_s}));
        EXPECT_FALSE(rolled->IsDown());
        EXPECT_EQ(rolled->height() * twipsPerPixel, 4095);
        ASSERT_FALSE(scripted.boxes().isEmpty());
        EXPECT_EQ(scripted.boxes()[0].title, u"Errer Code:OrvanXPFrame UserControl_Resize"_s);
        EXPECT_EQ(scripted.boxes()[0].text, u"部件发生异常！\r\n溢出"_s);
        delete rolled;
    }
}

TEST_F(Frame, PictureForTheEye)
{
    // Two frames as a document window stacks them: the upper one unrolled, the lower one rolled up.
    place(3555, 4095);
    frame->setTitle(u"工程项目"_s);
    auto *second = new OrvanXPFrame(&host);
    second->setGeometry(10 + frame->width() + 10, 10, frame->width(), frame->height());
    second->setTitle(u"施工组织"_s);
    second->show();
    sendMouse(*second->findChild<QWidget *>(u"imgUpArrow"_s), QEvent::MouseButtonPress, {8, 8},
              Qt::LeftButton, Qt::LeftButton);
    sendMouse(*second->findChild<QWidget *>(u"imgUpArrow"_s), QEvent::MouseButtonRelease, {8, 8},
              Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(second->height() * twipsPerPixel, 705);

    const QImage image = framixtest::rendered(host);
    // The client area is the frame's white; the margins are pale blue.
    EXPECT_EQ(framixtest::pixel(image, 10 + 12, 10 + 30), gdi::rgb(255, 255, 255));
    EXPECT_EQ(framixtest::pixel(image, 10 + 5, 10 + 150), gdi::rgb(214, 223, 247));
    ASSERT_TRUE(image.copy(0, 0, 2 * frame->width() + 40, frame->height() + 20)
                    .scaled(QSize(2 * frame->width() + 40, frame->height() + 20) * 2)
                    .save(testpaths::outputFile(u"orvanxpframe.png"_s)));
}

} // namespace
