// The splash window and About box: clicks close it only once start-up is over, the home page opens and the
// box stays.
#include "bid/shell/frmsplash.h"

#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by its name as text, so open must remain a slot of a Q_OBJECT class
    // taking one QUrl. The scheme is registered alone: an address that is not https would go past
    // this object.
    UrlCatcher() { QDesktopServices::setUrlHandler(u"https"_s, this, "open"); }
    // Qt keeps a pointer to the handler, so it has to be withdrawn before the object is gone.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(u"https"_s); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Sends a left press and release to the middle of the widget. sendEvent delivers at once and
// straight to the target, so the result can be checked on the next line and even a hidden label
// can be clicked. The release reports no buttons held, as Qt gives the state after the event.
void click(QWidget &widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

TEST(Splash, ClicksDoNothingWhileStartUpRunsThenCloseButTheTipNeverDoes)
{
    bidshell::frmSplash splash;
    splash.show();
    QList<QWidget *> closers{&splash, splash.lblDescription, splash.Label1, splash.Label2, splash.Label3,
                             splash.Label4};
    for (QWidget *target : closers) {
        click(*target);
        EXPECT_TRUE(splash.isVisible()) << qPrintable(target->objectName());
    }
    // The flag is what turns clicks into closing. The tip is clicked while the window is still
    // open from the first loop, so staying visible says something about the tip.
    splash.CanUnloadAbout = true;
    click(*splash.lblTip);
    EXPECT_TRUE(splash.isVisible());
    for (QWidget *target : closers) {
        // The click before closed the window, so it is shown again for each target.
        splash.show();
        click(*target);
        EXPECT_FALSE(splash.isVisible()) << qPrintable(target->objectName());
    }
    EXPECT_TRUE(splash.CanUnloadAbout);
    splash.show();
    splash.grab().save(testpaths::outputFile(u"splash.png"_s));
}

// A program with a tip shows it (the chart programs' tests); the main program has none and shows no label.
TEST(Splash, ShowsNoTipLineOfItsOwn)
{
    bidshell::frmSplash splash;
    splash.show();
    EXPECT_FALSE(splash.lblTip->isVisible());
    // isVisible() is false for any child of a hidden window; a visible Label1 shows that the tip
    // is hidden by itself.
    EXPECT_TRUE(splash.Label1->isVisible());
}

TEST(Splash, TheHomePageOpensThroughTheDesktopAndTheBoxStaysOpen)
{
    UrlCatcher browser;
    bidshell::frmSplash splash;
    // With closing allowed, a window that stays open shows that the link's click is kept apart
    // from the closing ones.
    splash.CanUnloadAbout = true;
    splash.show();
    click(*splash.Label5);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front(), QUrl(bidshell::frmSplash::homePage()));
    EXPECT_EQ(splash.Label5->text(), bidshell::frmSplash::homePage());
    EXPECT_TRUE(splash.isVisible());
}

TEST(Splash, AsTheAboutBoxItIsNotKeptAboveAndOneClickOnThePictureClosesIt)
{
    UrlCatcher browser;
    bidshell::frmSplash splash;
    splash.setWindowFlag(Qt::WindowStaysOnTopHint); // as start-up left it
    splash.CanUnloadAbout = true;
    testsupport::DialogScript script;
    // The step is queued before exec(), which blocks until the box closes. Its last click is what
    // ends exec(), so it must stay last.
    script.then(testsupport::DialogScript::as<bidshell::frmSplash>([](bidshell::frmSplash &about) {
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        click(*about.Label5);
        EXPECT_TRUE(about.isVisible());
        // A plain QDialog is dismissed by Escape; this box has to stay open.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&about, &escape);
        EXPECT_TRUE(about.isVisible());
        click(about);
    }));
    splash.exec();
    EXPECT_FALSE(splash.isVisible());
    // One address in all: the click that closed the box opened nothing further.
    EXPECT_EQ(browser.opened.size(), 1);
}

} // namespace

#include "frmsplash_test.moc"
