// The button's properties: late binding, notifications, the access key a caption gives, and the bag.
#include "controls/frame/accesskey.h"
#include "controls/frame/olecolor.h"
#include "framixtestsupport.h"
#include "platform/automation/dispatch.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using framix::XPButton;
using framixtest::TestButton;
using gdi::rgb;

namespace {

TEST(AccessKey, FromTheCaption)
{
    // The key is lower case whatever the caption uses, and a null character means none. Pairs are
    // skipped from the left, so "A&&B&C" passes over "&&" and finds "c". A mark at the very end
    // has no letter after it and gives no key.
    const QList<std::pair<QString, QChar>> cases = {
        {u"&Save"_s, u's'},  {u"Save &As"_s, u'a'}, {u"A&&B"_s, {}},    {u"AB&"_s, {}},
        {u"a lone &"_s, {}}, {u"A&&B&C"_s, u'c'},   {u"A&&B&&C"_s, {}}, {u"&"_s, {}},
        {u""_s, {}},         {u"Save"_s, {}},       {u"A&&B&"_s, {}},   {u"打开(&O)"_s, u'o'},
    };
    for (const auto &[caption, key] : cases)
        EXPECT_EQ(framix::accessKeyOf(caption), key) << caption.toStdString();
}

// The host's text colour and font are set to unusual values, so a property taken from the host can
// be told from a built-in default. Buttons made here must come after that setup.
class ButtonProperties : public ::testing::Test
{
protected:
    ButtonProperties()
    {
        QPalette palette = host.palette();
        palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
        host.setPalette(palette);
        host.setFont(QFont(u"黑体"_s, 12));
        host.setGeometry(100, 100, 300, 100);
    }

    // The button returned has a name and a place but no property values yet. The caller must run
    // either UserControl_InitProperties or UserControl_ReadProperties. The host owns it, so the
    // reference holds until the test ends.
    TestButton &make(const QString &name)
    {
        auto *b = new TestButton(&host);
        b->setObjectName(name);
        b->setGeometry(10, 10, 75, 23);
        return *b;
    }

    QWidget host;
};

TEST_F(ButtonProperties, NewInstanceTakesTheHostsFontAndIsCaptionedCommand)
{
    // The caption is "Command" plus whatever follows the 13th character of the name.
    // "XPButton12345" has exactly 13 and adds nothing, "XPButton123456" adds "6", and the 15
    // letters A to O add "NO".
    const QList<std::pair<QString, QString>> cases = {
        {u""_s, u"Command"_s},
        {u"XPButton1"_s, u"Command"_s},
        {u"XPButton12345"_s, u"Command"_s},
        {u"XPButton123456"_s, u"Command6"_s},
        {u"ABCDEFGHIJKLMNO"_s, u"CommandNO"_s},
    };
    for (const auto &[name, caption] : cases) {
        TestButton &b = make(name);
        b.UserControl_InitProperties();
        EXPECT_EQ(b.Caption(), caption) << name.toStdString();
        EXPECT_TRUE(b.Enabled());
        EXPECT_EQ(b.ForeHover(), 0);
        EXPECT_EQ(b.ForeColor(), framix::SystemColor::ButtonText);
        EXPECT_EQ(b.Font().name, u"黑体"_s);
        EXPECT_EQ(b.Font().size, 12.0);
        EXPECT_TRUE(b.accessKey().isNull());
    }
}

TEST_F(ButtonProperties, ForeHoverEqualToTheAmbientColourComesBackAsTheForeColour)
{
    TestButton &saved = make(u"cmdOk"_s);
    saved.UserControl_InitProperties();
    saved.setForeHover(rgb(10, 20, 30));
    automation::PropertyBag bag;
    saved.UserControl_WriteProperties(bag);
    // Values equal to their defaults are left out: enabled, the host's font, and a hover colour
    // equal to the host's 10,20,30. The caption is written because its default is the object name,
    // "cmdOk", not "Command".
    EXPECT_EQ(bag.keys(), (QStringList{u"Caption"_s, u"ForeColor"_s}));

    TestButton &loaded = make(u"cmdOk"_s);
    loaded.UserControl_ReadProperties(bag);
    // A missing ForeHover falls back to the ForeColor just read, not to the host's colour. The
    // 10,20,30 set before saving is therefore lost on the way through the bag.
    EXPECT_EQ(loaded.ForeHover(), framix::SystemColor::ButtonText);
    EXPECT_EQ(loaded.ForeColor(), framix::SystemColor::ButtonText);
    EXPECT_EQ(loaded.Caption(), u"Command"_s);
    EXPECT_TRUE(loaded.Enabled());
}

TEST_F(ButtonProperties, EverySettingRoundTripsInOrder)
{
    TestButton &saved = make(u"cmdSave"_s);
    saved.UserControl_InitProperties();
    const gdi::Font font{u"宋体"_s, 10.5, true};
    saved.setEnabled(false);
    saved.setFont(font);
    saved.setCaption(u"&Save"_s);
    saved.setForeColor(rgb(200, 0, 0));
    saved.setForeHover(rgb(0, 0, 200));
    automation::PropertyBag bag;
    saved.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(),
              (QStringList{u"Enabled"_s, u"Font"_s, u"Caption"_s, u"ForeColor"_s, u"ForeHover"_s}));

    // A different name and no UserControl_InitProperties, so the values checked below can come
    // only from the bag. The access key is not among the stored names and has to be worked out
    // again from the caption.
    TestButton &loaded = make(u"other"_s);
    loaded.UserControl_ReadProperties(bag);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_FALSE(loaded.isEnabled()); // the window follows
    EXPECT_EQ(loaded.Font(), font);
    EXPECT_EQ(loaded.Caption(), u"&Save"_s);
    EXPECT_EQ(loaded.accessKey(), QChar(u's'));
    EXPECT_EQ(loaded.ForeColor(), rgb(200, 0, 0));
    EXPECT_EQ(loaded.ForeHover(), rgb(0, 0, 200));
}

TEST_F(ButtonProperties, AnEmptyBagGivesTheHostsDefaults)
{
    TestButton &b = make(u"cmdPlain"_s);
    b.UserControl_ReadProperties(automation::PropertyBag());
    EXPECT_TRUE(b.Enabled());
    // Reading without a stored caption gives the full object name, whereas a new instance gets
    // "Command". The hover colour equals the text colour because it falls back to it.
    EXPECT_EQ(b.Caption(), u"cmdPlain"_s);
    EXPECT_EQ(b.ForeColor(), rgb(10, 20, 30));
    EXPECT_EQ(b.ForeHover(), rgb(10, 20, 30));
    EXPECT_EQ(b.Font().name, u"黑体"_s);
}

// Enabled comes before Font in the bag's order and is valid, so a reader that applied values one
// by one would have disabled the button before failing. The old state survives only if everything
// is read before anything is assigned.
TEST_F(ButtonProperties, AValueOfTheWrongTypeIsRefusedAndChangesNothing)
{
    TestButton &b = make(u"cmdBad"_s);
    b.UserControl_InitProperties();
    b.setCaption(u"&Keep"_s);
    automation::PropertyBag bag;
    bag.WriteProperty(u"Enabled"_s, false);
    bag.WriteProperty(u"Font"_s, u"宋体"_s);
    bag.WriteProperty(u"Caption"_s, u"&Lost"_s);
    try {
        b.UserControl_ReadProperties(bag);
        FAIL() << "read a font from a text";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::TypeMismatch);
    }
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.Caption(), u"&Keep"_s);
    EXPECT_EQ(b.accessKey(), QChar(u'k'));
}

TEST_F(ButtonProperties, ReachableByNameAndDispatchId)
{
    TestButton &b = make(u"cmdLate"_s);
    b.UserControl_InitProperties();
    // Writing one way and reading the other shows that names and ids lead to the same property:
    // ids ending in 0 to 4 are ForeHover, ForeColor, Caption, Font and Enabled. The name "enabled"
    // also shows that case is ignored.
    const automation::Interface &iface = XPButton::dispatchInterface();
    automation::putProperty(b, iface, 0x68030002, u"&Go"_s);
    EXPECT_EQ(b.Caption(), u"&Go"_s);
    EXPECT_EQ(b.accessKey(), QChar(u'g'));
    automation::putProperty(b, iface, u"enabled"_s, false);
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(b.isEnabled());
    EXPECT_EQ(automation::getProperty(b, iface, 0x68030004).toBool(), false);
    automation::putProperty(b, iface, u"ForeColor"_s, rgb(1, 2, 3));
    EXPECT_EQ(automation::getProperty(b, iface, 0x68030001).toInt(), rgb(1, 2, 3));
    automation::putProperty(b, iface, 0x68030000, rgb(4, 5, 6));
    EXPECT_EQ(b.ForeHover(), rgb(4, 5, 6));
    const gdi::Font font{u"宋体"_s, 12.0};
    automation::putProperty(b, iface, u"Font"_s, QVariant::fromValue(font));
    EXPECT_EQ(automation::getProperty(b, iface, 0x68030003).value<gdi::Font>(), font);
}

TEST_F(ButtonProperties, EveryAssignmentIsNotifiedUnderItsName)
{
    TestButton &b = make(u"cmdNotify"_s);
    b.UserControl_InitProperties();
    QStringList names;
    QObject::connect(&b, &XPButton::propertyChanged, [&](const QString &name) { names << name; });
    // The button is already enabled and its hover colour is already 0, yet both assignments are
    // expected to notify. A setter that returned early on an equal value would break this.
    b.setEnabled(true);
    b.setFont(gdi::Font{});
    b.setCaption(u"x"_s);
    b.setForeColor(0);
    b.setForeHover(0);
    EXPECT_EQ(names, (QStringList{u"Enabled"_s, u"Font"_s, u"Caption"_s, u"ForeColor"_s, u"ForeHover"_s}));
}

TEST_F(ButtonProperties, ForeHoverShowsAtTheNextRepaintOnly)
{
    TestButton &b = make(u"cmdHover"_s);
    b.UserControl_InitProperties();
    b.setCaption(u"Hover"_s);
    b.setForeHover(0);
    host.show();
    b.pointAt({30, 10});
    // The hover colour is painted only in the hover look, so the pointer is placed and moved
    // first. ASSERT stops the test if hovering did not start, as the pictures would then prove
    // nothing.
    framixtest::sendMouse(b, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(b.hoverOn());
    const QImage before = framixtest::rendered(b);
    b.setForeHover(rgb(220, 0, 0));
    EXPECT_EQ(framixtest::rendered(b), before);

    b.setCaption(u"Hover"_s); // any repaint
    const QImage after = framixtest::rendered(b);
    bool red = false;
    // Rows 3 to 19 and columns 3 to 71 leave out a three-pixel edge, so the frame is not searched.
    // One pixel of exactly the new colour is enough, since smoothed text edges may be blends.
    for (int y = 3; y < 20 && !red; ++y) {
        for (int x = 3; x < 72 && !red; ++x)
            red = framixtest::pixel(after, x, y) == rgb(220, 0, 0);
    }
    EXPECT_TRUE(red);
}

} // namespace
