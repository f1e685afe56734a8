// Shows each library window and record editor with a few entries on the screen the program is given (run by
// scripts/library-screenshots.sh under Xvfb) and leaves a picture of each in the test output folder.
#include "bid/libraries/librarywindow.h"
#include "bid/libraries/librarywindows.h"
#include "bid/libraries/recordeditor.h"

#include "tests/bid/libraries/sampleentries.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace bidlibraries;

namespace {

// Runs the event loop in 20 rounds of 25 ms, at least half a second, so that showing, resizing and
// painting that arrive as later events are done before the picture is taken.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
}

// Returns whether the picture was written. grab renders the widget itself, so another window lying
// over it does not get into the picture.
bool keep(QWidget &widget, const QString &name)
{
    widget.resize(1280, 720);
    widget.showNormal();
    widget.raise();
    settle();
    const QString path = testpaths::outputFile(name);
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

// Fills the three library windows, pictures them, then fills an editor from each and pictures
// that. The exit code is 0 only when all six pictures were saved.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The libraries live in a temporary folder, so the windows start empty and whatever unload
    // writes goes with it. It is declared before the windows and so outlives them.
    QTemporaryDir folder;
    auto paths = LibraryWindows::Paths::inFolder(folder.path());
    const QString baset = QStringLiteral(QUENDA_BASET_DIR);
    paths.staffEditor = baset + u"/Staff.333"_s;
    paths.machEditor = baset + u"/Mach.333"_s;
    paths.yiQiEditor = baset + u"/YiQi.333"_s;
    LibraryWindows windows(paths, [] { return nullptr; });

    frmRenYuanModel &persons = windows.RenYuanModel();
    const QStringList names{u"张建国"_s, u"李卫东"_s, u"王丽"_s};
    for (int i = 0; i < names.size(); ++i) {
        bidmodel::RenYuan person;
        person.Name = names[i];
        // Gives ages 38, 43 and 48, and below graduation years 1995, 1998 and 2001.
        person.Age = QString::number(38 + 5 * i);
        person.CurrentMajor = u"道路与桥梁"_s;
        person.Title = i == 0 ? u"高级工程师"_s : u"工程师"_s;
        person.GeneralPost = i == 0 ? u"项目经理"_s : u"技术员"_s;
        person.CurrentPost = i == 0 ? u"项目经理"_s : u"路基工程师"_s;
        person.GraduateYear = QString::number(1995 + 3 * i);
        person.GraduateMonth = u"7"_s;
        person.GraduateSchool = u"长安大学"_s;
        person.SchoolMajor = u"公路与城市道路"_s;
        person.SchoolMajorTag = u"专业，"_s;
        person.SchoolingLenth = u"4"_s;
        person.IsFirst = true;
        person.JingLis.Item(1)->BeginEndYear = u"2015-2018"_s;
        person.JingLis.Item(1)->ProjectName = u"西汉高速公路第三合同段"_s;
        person.JingLis.Item(1)->ProjectPost = u"总工"_s;
        persons.AddMan(person);
    }
    persons.LV().ListItems().Item(2)->setChecked(true);
    persons.LV().ListItems().Item(1)->setSelected(true);

    frmJiXieModel &machinery = windows.JiXieModel();
    for (const bidmodel::cJiXie &entry : testsupport::sampleMachinery())
        machinery.AddJiXie(entry);
    machinery.LV().ListItems().Item(1)->setChecked(true);
    machinery.LV().ListItems().Item(3)->setChecked(true);

    frmYiQiModel &instruments = windows.YiQiModel();
    for (const QString &name : {u"全站仪"_s, u"水准仪"_s, u"压力试验机"_s}) {
        bidmodel::cYiQi entry;
        entry.MC = name;
        entry.XingHao = u"TS09"_s;
        entry.DanWei = u"台"_s;
        entry.ShuLiang = u"1"_s;
        entry.BeiZhu = u"自有"_s;
        instruments.AddYiQi(entry);
    }

    bool ok = keep(persons, u"library_persons.png"_s);
    // keep stands left of && so that it runs even after an earlier failure; the other way round
    // one lost picture would skip the rest.
    ok = keep(machinery, u"library_machinery.png"_s) && ok;
    ok = keep(instruments, u"library_instruments.png"_s) && ok;

    frmEditMan &manEditor = persons.editor();
    // The entry is copied into the editor's own record first, because ShowRenYuan takes no
    // argument and shows what that record holds.
    bidmodel::CopyRenYuan(*persons.RenYuans().Item(1), manEditor.RenYuan());
    manEditor.ShowRenYuan();
    ok = keep(manEditor, u"editor_person.png"_s) && ok;
    frmEditJiXie &machineEditor = machinery.editor();
    // The text is the ID, which is 1 for the first entry added to an empty library.
    bidmodel::CopyJiXie(*machinery.cJiXies().Item(u"1"_s), machineEditor.cJiXie());
    machineEditor.ShowJiXie();
    ok = keep(machineEditor, u"editor_machinery.png"_s) && ok;
    frmEditYiQi &instrumentEditor = instruments.editor();
    bidmodel::CopyYiQi(*instruments.cYiQis().Item(u"2"_s), instrumentEditor.cYiQi());
    instrumentEditor.ShowYiQi();
    ok = keep(instrumentEditor, u"editor_instruments.png"_s) && ok;
    windows.unload();
    return ok ? 0 : 1;
}
