/*
 * Brings the program up and takes its windows down. Main sets the base paths and checks the
 * required files before it creates a window, then shows the splash, creates the main window and
 * the library windows, and loads and shows the main one. Both forms are created on first request
 * and shared by later callers until they are destroyed.
 */
#include "bid/shell/startup.h"

#include "baset/maps/basefiles.h"
#include "bid/shell/basepaths.h"
#include "bid/shell/dialogfolders.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/libraryforms.h"
#include "platform/gdi/types.h"
#include "platform/ui/service.h"
#include "platform/vb/numeric.h"
#include "platform/widgets/commondialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

// QPointer turns null when its window is destroyed elsewhere, so the next request builds a new one
// and endForms does not delete it twice.
QPointer<frmSplash> splash;
QPointer<frmMain> mainWindow;

// Centred on the screen, worked out in twips in Single as the window's own twips are.
void centreOnScreen(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const auto centred = [](int screenPixels, int windowPixels) {
        const float twips = (float(screenPixels) * gdi::screenTwipsPerPixel -
                             float(windowPixels) * gdi::screenTwipsPerPixel) / 2;
        // A half pixel goes to the even neighbour: 1921 against 800 gives 560.5 and so 560.
        return int(vb::roundHalfEven(double(twips) / gdi::screenTwipsPerPixel));
    };
    const QRect area = screen->geometry();
    window.move(area.left() + centred(area.width(), window.frameGeometry().width()),
                area.top() + centred(area.height(), window.frameGeometry().height()));
}

} // namespace

frmSplash &splashForm()
{
    if (!splash)
        splash = new frmSplash;
    return *splash;
}

frmMain &mainForm()
{
    if (!mainWindow)
        mainWindow = new frmMain;
    return *mainWindow;
}

void endForms()
{
    // Library windows go first, while the main window they were loaded with still exists.
    UnloadLibraryWindows();
    delete mainWindow.data();
    delete splash.data();
}

void prepareApplication()
{
    loadQtTranslations();
    widgets::setFolderMemory(&iniFolderMemory());
}

QTranslator *loadQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without the Chinese qtbase file nothing is installed, and the null result tells the
        // caller so.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

bool Main()
{
    return Main(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1).join(u' '));
}

bool Main(const QString &programFolder, const QString &commandLine)
{
    setBasePaths(programFolder);
    for (const QString &name : pagemaps::requiredBaseFiles()) {
        if (!CheckBaseFile(basePath(name)))
            return false;
    }
    frmSplash &about = putUpSplash();
    LoadLibraryWindows(mainForm());
    // The load reads the recent files from the ini file, so the path must be set before
    // MDIForm_Load.
    IniFilePath = QDir(programFolder).filePath(u"Ini000.ini"_s);
    frmMain &main = mainForm();
    // Kept above the main window also where no window manager keeps it there, until the load takes it down.
    about.raise();
    main.MDIForm_Load(commandLine);
    main.show();
    return true;
}

frmSplash &putUpSplash()
{
    frmSplash &about = splashForm();
    centreOnScreen(about);
    // Set before show, since Qt hides a visible window whose flags change.
    about.setWindowFlag(Qt::WindowStaysOnTopHint);
    about.show();
    about.CanUnloadAbout = false;
    // Lets the splash paint before the loading that follows holds up the event loop.
    ui::service().processEvents();
    return about;
}

} // namespace bidshell
