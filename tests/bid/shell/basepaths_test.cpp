// The base files' paths and the check start-up makes of each required one.
#include "bid/shell/basepaths.h"

#include "baset/maps/basefiles.h"
#include "platform/ui/scriptedservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Paths are the program's folder, then Baset, then the file's name, in the same order as
// baseFiles().
TEST(BasePaths, SeventeenUnderBasetBesideTheProgramInTheListsOrder)
{
    bidshell::setBasePaths(u"/opt/quenda"_s);
    // Stops the test on a wrong count, since the loop below reads all 17 by index.
    ASSERT_EQ(bidshell::BasePaths().size(), 17);
    for (qsizetype i = 0; i < 17; ++i)
        EXPECT_EQ(bidshell::BasePaths().at(i), u"/opt/quenda/Baset/"_s + pagemaps::baseFiles().at(i));
    EXPECT_EQ(bidshell::basePath(u"Mach.000"_s), u"/opt/quenda/Baset/Mach.000"_s);
    EXPECT_EQ(bidshell::basePath(u"ZhouQi.111"_s), u"/opt/quenda/Baset/ZhouQi.111"_s);
    // A name that is not in the list gives an empty string, so a relative name cannot lead out of
    // the Baset folder.
    EXPECT_EQ(bidshell::basePath(u"../Ini000.ini"_s), QString());
}

TEST(CheckBaseFile, OnlyAnOrdinaryFileIsFoundElseOneFatalBoxNamingNoFile)
{
    QTemporaryDir dir;
    // Creates an empty file, closed when the QFile goes out of scope, and returns its full path.
    const auto make = [&](const QString &name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    };
    // A folder with a base file's name: existing under the right name is not enough.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Staff.111"_s));
    const struct
    {
        QString path;
        bool found;
    } cases[] = {
        {make(u"Staff.222"_s), true},
        {dir.filePath(u"Staff.333"_s), false},       // missing
        {dir.filePath(u"Staff.111"_s), false},       // a folder
        {make(u".Mach.111"_s), false},               // hidden
        {dir.filePath(u"Staff.222/x"_s), false},
    };
    for (const auto &c : cases) {
        // A new service for each case, so its boxes belong to that one check.
        ui::ScriptedService scripted;
        EXPECT_EQ(bidshell::CheckBaseFile(c.path), c.found) << qPrintable(c.path);
        if (c.found) {
            EXPECT_TRUE(scripted.boxes().isEmpty());
            continue;
        }
        ASSERT_EQ(scripted.boxes().size(), 1);
        EXPECT_EQ(scripted.boxes().front(),
                  (ui::MessageBox{u"系统运行所需文件已被移走或删除，系统无法正常运行！"_s, ui::Icon::Critical,
                                  ui::Buttons::Ok, u"致命错误"_s}));
    }
}

} // namespace
