// The program's ini routines on hand-written files.
#include "bid/shell/dialogfolders.h"
#include "bid/shell/inifile.h"
#include "tests/bid/shell/inifixture.h"

#include "platform/codepage/codepage.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using IniRoutines = testsupport::IniFixture;

// Trimming applies after the quotes are taken off, so \" a b \" also reads as a b, and it applies
// to the default too: \" d \" comes back as d. An empty value counts as missing.
TEST_F(IniRoutines, TextsReadTrimmedWithTheDefaultForMissingAndEmpty)
{
    write("[S]\r\nBlank= a b \r\nQuoted=\" a b \"\r\nEmpty=\r\n");
    EXPECT_EQ(bidshell::GetIniString(u"S"_s, u"Blank"_s, u"d"_s), u"a b"_s);
    EXPECT_EQ(bidshell::GetIniString(u"S"_s, u"Quoted"_s, u"d"_s), u"a b"_s);
    EXPECT_EQ(bidshell::GetIniString(u"S"_s, u"Empty"_s, u" d "_s), u"d"_s);
    EXPECT_EQ(bidshell::GetIniString(u"S"_s, u"Missing"_s, u" d "_s), u"d"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile1"_s), QString());
}

// A number of zero or more is written with a leading space where a minus sign would stand, hence
// \"= 2\" but \"=-15\". The value 40000 fits a Long, while an Integer ends at 32767, so reading it
// as one raises error 6, overflow, instead of cutting it down.
TEST_F(IniRoutines, NumbersAreWrittenAsStrAndReadWithTheirTypesRange)
{
    bidshell::WriteIniInteger(u"frmMain"_s, u"WindowState"_s, 2);
    bidshell::WriteIniLong(u"frmMain"_s, u"Left"_s, -15);
    bidshell::WriteIniLong(u"frmMain"_s, u"Width"_s, 40000);
    EXPECT_EQ(bytes(), "[frmMain]\r\nWindowState= 2\r\nLeft=-15\r\nWidth= 40000\r\n");
    EXPECT_EQ(bidshell::GetIniInteger(u"frmMain"_s, u"WindowState"_s, 0), 2);
    EXPECT_EQ(bidshell::GetIniLong(u"frmMain"_s, u"Left"_s, 0), -15);
    EXPECT_EQ(bidshell::GetIniLong(u"frmMain"_s, u"Width"_s, 0), 40000);
    EXPECT_EQ(bidshell::GetIniInteger(u"frmMain"_s, u"Top"_s, 7), 7);
    try {
        bidshell::GetIniInteger(u"frmMain"_s, u"Width"_s, 0);
        ADD_FAILURE() << "40000 is no Integer";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), 6);
    }
}

TEST_F(IniRoutines, ARecentPathComesBackWholeOrIsLeftOutWhenTheFileCannotHoldIt)
{
    const QString longPath = u"/home/用户/"_s + QString(200, u'标') + u"/书.bdx"_s; // over 400 bytes
    bidshell::SaveRecentFile(u"RecentFile1"_s, longPath);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile1"_s), longPath);

    // A good path is stored first, so the refused one that follows must clear it; leaving the old
    // path would bring back a file that was not the last one saved.
    bidshell::SaveRecentFile(u"RecentFile2"_s, u"/tmp/a.bdx"_s);
    // Written as it is, the line break would end the value and make the rest a RecentFile3 entry
    // of its own.
    bidshell::SaveRecentFile(u"RecentFile2"_s, u"/tmp/a\nRecentFile3=/etc/passwd"_s);
    bidshell::SaveRecentFile(u"RecentFile3"_s, u"/tmp/😀.bdx"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile2"_s), QString());
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile3"_s), QString());
    // A refused path leaves its key with nothing after the equals sign, which reads back as no
    // file.
    EXPECT_TRUE(bytes().endsWith("\r\nRecentFile2=\r\nRecentFile3=\r\n"));
}

// The file dialogs' folders by kind of file, as the programs keep them from their start on.
TEST_F(IniRoutines, TheDialogsFoldersAreKeptByKindAndOneTheFileCannotHoldIsKeptAsNone)
{
    widgets::FolderMemory &kept = bidshell::iniFolderMemory();
    kept.remember(u"BDX"_s, u"/home/用户/投标"_s);
    kept.remember(u"QXS"_s, u"/tmp/权重"_s);
    EXPECT_EQ(kept.folder(u"BDX"_s), u"/home/用户/投标"_s);
    // The folders lie in the ini file under [Folders], keyed by kind, and can be read there
    // directly after remember().
    EXPECT_EQ(bidshell::GetIniString(u"Folders"_s, u"QXS"_s, {}), u"/tmp/权重"_s);
    EXPECT_EQ(kept.folder(u"PDF"_s), QString());
    // As with recent files, a folder that cannot be stored wipes the earlier one of its kind.
    kept.remember(u"QXS"_s, u"/tmp/😀"_s);
    EXPECT_EQ(kept.folder(u"QXS"_s), QString());
}

} // namespace
