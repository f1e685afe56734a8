// Start-up in a folder of its own: the required base files decide whether the program runs at all.
#include "bid/shell/startup.h"

#include "baset/maps/basefiles.h"
#include "bid/shell/basepaths.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/libraryforms.h"
#include "bid/libraries/libraryfile.h"
#include "bid/libraries/librarywindows.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A program folder with a Baset beside it holding the required files (those the build made) but the ones left
// out, and no library.
class ProgramFolder : public testing::Test
{
protected:
    // Ends the forms while the temporary folder still exists, since m_dir goes with the fixture
    // after TearDown. One test has already called endForms() itself by then, so a second call in a
    // row has to do no harm.
    void TearDown() override { bidshell::endForms(); }

    // Needs a folder without a Baset, because mkdir() returns false for one that exists. An ASSERT
    // in here ends this helper alone: the failure is recorded, but the calling test runs on.
    void fill(const QStringList &leftOut) const
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"Baset"_s));
        for (const QString &name : pagemaps::requiredBaseFiles()) {
            if (leftOut.contains(name))
                continue;
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(QUENDA_BASET_DIR)).filePath(name),
                                    m_dir.filePath(u"Baset/"_s + name)));
        }
    }
    // Lists paths, hidden ones included, and sorts them because the walk's order is not fixed, so
    // two lists can be compared. A file added or removed shows up; one rewritten under the same
    // name does not.
    QStringList contents() const
    {
        QStringList found;
        QDirIterator walk(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            found << walk.next();
        found.sort();
        return found;
    }

    QTemporaryDir m_dir;
};

TEST_F(ProgramFolder, EveryRequiredFileThereAndNoLibraryTheSplashShowsUntilTheMainWindowHasLoaded)
{
    fill({});
    ui::ScriptedService scripted;
    bidshell::frmSplash &splash = bidshell::splashForm();
    bool splashUpWhileLoading = false;
    // Connected before Main() so that activations during the load are seen. Each activation
    // overwrites the flag, so the last one before the check counts; with none at all the flag
    // stays false and the test fails.
    QObject::connect(&bidshell::mainForm().documents(), &QMdiArea::subWindowActivated, &splash,
                     [&] { splashUpWhileLoading = splash.isVisible() && !splash.CanUnloadAbout; });
    ASSERT_TRUE(bidshell::Main(m_dir.path()));
    EXPECT_TRUE(scripted.boxes().isEmpty());
    EXPECT_GE(scripted.processEventsCalls(), 1);
    EXPECT_TRUE(splashUpWhileLoading);
    // The load took it down: from now on it is the About box, which a click closes.
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.CanUnloadAbout);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds to whole pixels: a screen from 0 to 1279 has its centre at 639. One
    // pixel of difference is therefore allowed for.
    EXPECT_LE(std::abs(splash.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash.frameGeometry().center().y() - screen.center().y()), 1);
    EXPECT_TRUE(bidshell::mainForm().isVisible());
    EXPECT_EQ(bidshell::IniFilePath, QDir(m_dir.path()).filePath(u"Ini000.ini"_s));
    EXPECT_EQ(bidshell::basePath(u"Staff.000"_s), QDir(m_dir.path()).filePath(u"Baset/Staff.000"_s));
}

TEST_F(ProgramFolder, StartUpReadsThePersonnelAndMachineryLibrariesIntoHiddenWindows)
{
    fill({});
    // The libraries are saved after fill(), which makes the Baset folder they go into and would
    // fail if it were already there.
    bidmodel::RenYuans persons;
    persons.Add(1, u"王五"_s, true, {}, {}, {});
    bidlibraries::saveLibrary(m_dir.filePath(u"Baset/Staff.000"_s), persons, 1);
    bidmodel::cJiXies machinery;
    machinery.Add(1, 1, u"推土机"_s);
    bidlibraries::saveLibrary(m_dir.filePath(u"Baset/Mach.000"_s), machinery, 1);
    ASSERT_TRUE(bidshell::Main(m_dir.path()));
    // Read at start-up, not when first used.
    QFile::remove(m_dir.filePath(u"Baset/Staff.000"_s));
    QFile::remove(m_dir.filePath(u"Baset/Mach.000"_s));
    bidlibraries::LibraryWindows &libraries = bidshell::LibraryForms(bidshell::mainForm());
    EXPECT_EQ(libraries.RenYuanModel().RenYuans().Item(1)->Name, u"王五"_s);
    EXPECT_EQ(libraries.JiXieModel().cJiXies().Count(), 1);
    EXPECT_FALSE(libraries.RenYuanModel().isVisible());
    EXPECT_FALSE(libraries.JiXieModel().isVisible());
    EXPECT_FALSE(libraries.hasYiQiModel());
    // Ends the forms now rather than in TearDown: a library written on closing would bring back
    // Mach.000, which was removed above, so its absence shows that it was not written.
    bidshell::endForms();
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"Baset/Mach.000"_s))) << "an unchanged library is not written";
}

TEST_F(ProgramFolder, AnyRequiredFileMissingGivesOneFatalBoxNoWindowAndNothingWritten)
{
    QList<QStringList> missing;
    for (const QString &name : pagemaps::requiredBaseFiles())
        missing << QStringList{name};
    // Two files missing at once must still give one box. fill() skips a name when it meets it in
    // requiredBaseFiles(), so the names have to be in that list for this case to leave them out.
    missing << QStringList{u"Staff.333"_s, u"ZhouQi.111"_s};
    for (const QStringList &leftOut : missing) {
        SCOPED_TRACE(leftOut.join(u' ').toStdString());
        // Clears what the last pass left, the folder itself included, so it is made again at the
        // same path before fill(); mkdir() makes no missing parents.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        fill(leftOut);
        const QStringList before = contents();
        ui::ScriptedService scripted;
        EXPECT_FALSE(bidshell::Main(m_dir.path()));
        ASSERT_EQ(scripted.boxes().size(), 1);
        EXPECT_EQ(scripted.boxes().front(),
                  (ui::MessageBox{u"系统运行所需文件已被移走或删除，系统无法正常运行！"_s, ui::Icon::Critical,
                                  ui::Buttons::Ok, u"致命错误"_s}));
        EXPECT_EQ(contents(), before);
        for (QWidget *window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
    }
}

TEST_F(ProgramFolder, HelpAboutShowsTheSplashModallyAndAClickClosesItOnceStartUpIsOver)
{
    fill({});
    ASSERT_TRUE(bidshell::Main(m_dir.path()));
    bidshell::splashForm().close(); // as the main window's loading will
    bidshell::splashForm().CanUnloadAbout = true;
    // The script is set up before the command, because a modal dialog holds OnToolCommand() until
    // it closes; the queued step does the click while the box is up. The count of one afterwards
    // fails the test if no dialog came.
    testsupport::DialogScript script;
    script.then(testsupport::DialogScript::as<bidshell::frmSplash>([](bidshell::frmSplash &about) {
        EXPECT_EQ(&about, &bidshell::splashForm());
        about.Label2_Click();
    }));
    bidshell::mainForm().OnToolCommand(bidshell::mainForm().ABar->tool(u"HelpAbout"_s));
    EXPECT_EQ(script.shown(), 1);
    EXPECT_FALSE(bidshell::splashForm().isVisible());
}

// Qt's dialogs in the programs' language: the message boxes' buttons and the file dialog's fields.
TEST(QtTranslations, QtsOwnButtonsAndFileDialogReadInChinese)
{
    QTranslator *translator = bidshell::loadQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translations (qt6-translations-l10n) are missing";
    struct Case
    {
        const char *context;
        const char *source;
        QString chinese;
    };
    // Context and source have to match Qt's own strings exactly, ampersands included. translate()
    // returns the source text when it finds no translation, so a missing entry fails the
    // comparison.
    for (const Case &c : {Case{"QPlatformTheme", "OK", u"确定"_s}, Case{"QPlatformTheme", "&Yes", u"是(&Y)"_s},
                          Case{"QPlatformTheme", "&No", u"否(&N)"_s}, Case{"QPlatformTheme", "Cancel", u"取消"_s},
                          Case{"QFileDialog", "&Save", u"保存(&S)"_s}}) {
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), c.chinese) << c.source;
    }
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "Look in:").startsWith(u"查找范围"_s));
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "File &name:").startsWith(u"文件名"_s));
    // Taken off before it is deleted, so that tests running later in the same process get Qt's
    // untranslated texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
