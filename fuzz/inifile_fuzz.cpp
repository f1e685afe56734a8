// The ini file the programs read as they start: the main window's placement and the recent files. What was
// read is written back into the same file (every other line kept), and the file must then read again.
#include "fuzz/fuzzing.h"

#include "bid/shell/formplacement.h"
#include "bid/shell/inifile.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int recentKeys = 6;

QString recentKey(int number)
{
    return u"RecentFile"_s + QString::number(number);
}

// The placement and the recent files as the main window restores them; the window is never shown.
QStringList readAtStart(QWidget &form)
{
    bidshell::LoadFormPlacement(form);
    QStringList recent;
    for (int number = 1; number <= recentKeys; ++number)
        recent << bidshell::GetRecentFile(recentKey(number));
    return recent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    bidshell::IniFilePath = fuzzing::asFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QWidget form;
    form.setObjectName(u"frmMain"_s);
    const QStringList recent = readAtStart(form);
    bidshell::SaveFormPlacement(form);
    for (int number = 1; number <= recentKeys; ++number)
        bidshell::SaveRecentFile(recentKey(number), recent[number - 1]);
    QWidget again;
    again.setObjectName(u"frmMain"_s);
    readAtStart(again);
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    fuzzing::start();
    bidshell::IniFilePath = fuzzing::asFile({});
    QWidget form;
    form.setObjectName(u"frmMain"_s);
    form.setGeometry(40, 30, 1024, 700);
    bidshell::SaveFormPlacement(form);
    QList<QByteArray> seeds{fuzzing::readFile(bidshell::IniFilePath)};
    bidshell::SaveRecentFile(recentKey(1), u"D:\\投标\\某高速公路.bdx"_s);
    bidshell::SaveRecentFile(recentKey(2), u"C:\\bids\\second.bdx"_s);
    bidshell::WriteIniInteger(u"frmMain"_s, u"WindowState"_s, 0);
    seeds << fuzzing::readFile(bidshell::IniFilePath);
    return seeds;
}
