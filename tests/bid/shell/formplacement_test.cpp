// A main window's placement, restored from and saved into hand-written ini files.
#include "bid/shell/formplacement.h"

#include "bid/shell/inifile.h"
#include "tests/bid/shell/inifixture.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The form's starting size and place in pixels. The ini file holds twips, 15 to a pixel, so 640 x
// 480 at (10, 20) is stored as Width 9600, Height 7200, Left 150 and Top 300. Finding these
// numbers again after a load means the form kept what it had.
constexpr QSize designed(640, 480);
constexpr QPoint designedAt(10, 20);

class Placement : public testsupport::IniFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it points IniFilePath into this test's own folder, and
        // without it load and save would use whatever path was set before.
        IniFixture::SetUp();
        m_form.setObjectName(u"frmMain"_s);
        m_form.resize(designed);
        m_form.move(designedAt);
    }
    static QSize screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

    QWidget m_form;
};

TEST_F(Placement, WithoutAFileTheWindowOpensMaximisedAndClosingWritesAllFiveKeysFirst)
{
    bidshell::LoadFormPlacement(m_form);
    EXPECT_EQ(m_form.windowState(), Qt::WindowMaximized);
    EXPECT_FALSE(QFile::exists(bidshell::IniFilePath));

    bidshell::SaveFormPlacement(m_form);
    bidshell::SaveRecentFile(u"RecentFile1"_s, u"/tmp/a.bdx"_s);
    // Splitting at \n leaves the \r on each line and an empty ninth piece after the last line end.
    // Just the keys of the four measures are compared, because a maximised window's geometry
    // depends on the screen.
    const QList<QByteArray> lines = bytes().split('\n');
    const QList<QByteArray> starts{"[frmMain]\r", "WindowState= 2\r", "Top= ", "Left= ", "Width= ", "Height= ",
                                   "[RecentFiles]\r", "RecentFile1=/tmp/a.bdx\r", ""};
    ASSERT_EQ(lines.size(), starts.size()) << bytes().constData();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines.at(i).startsWith(starts.at(i))) << lines.at(i).constData();

    m_form.setWindowState(Qt::WindowNoState);
    m_form.resize(designed);
    m_form.move(designedAt);
    // Saving again has to replace the five values where they stand, so the section stays ahead of
    // [RecentFiles] and no key is added twice.
    bidshell::SaveFormPlacement(m_form);
    EXPECT_TRUE(bytes().startsWith("[frmMain]\r\nWindowState= 0\r\nTop= 300\r\nLeft= 150\r\nWidth= 9600\r\n"
                                   "Height= 7200\r\n[RecentFiles]\r\n"));
}

TEST_F(Placement, ANormalWindowComesBackWhereItWasSaved)
{
    m_form.resize(701, 333);
    // A left edge beyond the screen is kept: -7 pixels is stored as -105 twips and comes back as
    // -7, not as 0.
    m_form.move(-7, 45);
    bidshell::SaveFormPlacement(m_form);
    QWidget next;
    next.setObjectName(u"frmMain"_s);
    next.resize(designed);
    bidshell::LoadFormPlacement(next);
    EXPECT_EQ(next.windowState(), Qt::WindowNoState);
    EXPECT_EQ(next.size(), QSize(701, 333));
    EXPECT_EQ(next.pos(), QPoint(-7, 45));
}

TEST_F(Placement, StoredValuesAndTheirDefaults)
{
    // Rounding twice matters. For a screen of 801 and a window of 400 pixels the gap is 3007.5
    // twips, rounded to 3008, which gives 201 pixels; halving in pixels would give 200.5 and round
    // to 200.
    const auto centred = [](int screenPixels, int windowPixels) {
        // (screen - window) / 2 in twips, to the nearest Long, then back to whole pixels
        return int(std::nearbyint(std::nearbyint((screenPixels * 15.0 - windowPixels * 15.0) / 2) / 15));
    };
    // State 0 applies the geometry: a zero, negative or missing size keeps the designed one, a
    // missing Top or Left centres the window, and an unreadable Left counts as 0. State 7 gives a
    // normal window left where it was. 99999 is too large for a 16-bit Integer and ends up
    // maximised, as if nothing were stored.
    const struct
    {
        const char *file;
        Qt::WindowStates state;
        QSize size;
        QPoint pos;
    } cases[] = {
        {"[frmMain]\r\nWindowState= 0\r\nWidth= 0\r\nHeight= 4500\r\nTop= 1500\r\nLeft= 3000\r\n", Qt::WindowNoState,
         {640, 300}, {200, 100}},
        {"[FRMMAIN]\r\nwindowstate=0\r\nWidth=6000\r\nHeight=3000\r\n", Qt::WindowNoState, {400, 200},
         {centred(screen().width(), 400), centred(screen().height(), 200)}},
        {"[frmMain]\r\nWindowState= 0\r\nWidth=-300\r\nTop= 1500\r\nLeft=oops\r\n", Qt::WindowNoState, designed,
         {0, 100}},
        {"[frmMain]\r\nWindowState= 1\r\nWidth= 6000\r\nTop= 1500\r\n", Qt::WindowMinimized, designed, designedAt},
        {"[frmMain]\r\nWindowState= 2\r\nWidth= 6000\r\n", Qt::WindowMaximized, designed, designedAt},
        {"[frmMain]\r\nWindowState= 7\r\n", Qt::WindowNoState, designed, designedAt},
        {"[frmMain]\r\nWindowState= 99999\r\n", Qt::WindowMaximized, designed, designedAt},
        {"[Other]\r\nWindowState= 0\r\n", Qt::WindowMaximized, designed, designedAt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file);
        QWidget form;
        form.setObjectName(u"frmMain"_s);
        form.resize(designed);
        form.move(designedAt);
        bidshell::LoadFormPlacement(form);
        EXPECT_EQ(form.windowState(), c.state);
        if (c.state == Qt::WindowNoState) {
            EXPECT_EQ(form.size(), c.size);
            EXPECT_EQ(form.pos(), c.pos);
        }
    }
}

// As a window manager would: a window no larger than the screens offer, its top edge and a part of it on
// them, however large or far off the stored values.
TEST_F(Placement, AStoredPlacementIsKeptToTheScreensAvailableArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString name : {u"huge-window.ini"_s, u"largest-window.ini"_s}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(testpaths::copyOfFixture(u"crafted/"_s + name, bidshell::IniFilePath).isEmpty());
        QWidget form;
        form.setObjectName(u"frmMain"_s);
        form.resize(designed);
        form.move(designedAt);
        bidshell::LoadFormPlacement(form);
        EXPECT_EQ(form.windowState(), Qt::WindowNoState);
        EXPECT_EQ(form.size(), area.size());
        // The exact place is left open; what counts is that some of the window can be seen and its
        // top edge can be reached.
        EXPECT_TRUE(area.intersects(QRect(form.pos(), form.size())));
        EXPECT_GE(form.y(), area.top());
        // QRect::bottom() is the last row inside the area, so the top edge must lie above that
        // row.
        EXPECT_LT(form.y(), area.bottom());
    }
}

} // namespace
