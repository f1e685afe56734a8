// The recent-file and open-document lists, driven as the main window and the file commands drive them.
#include "bid/shell/recentfiles.h"

#include "bid/shell/inifile.h"
#include "platform/vb/error.h"
#include "tests/bid/shell/inifixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bidshell::RecentFiles;

namespace {

// Names in the list's own iteration order, newest first. An entry whose file was found missing
// shows as an empty name.
QStringList namesOf(const RecentFiles &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry->FileName;
    return names;
}

// Gives the number of the runtime error the action raises, or 0 if it raises none. Other exception
// types pass through to the test framework.
int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

// What the users of the lists do, step by step.
struct Users
{
    // Both lists have the same class, but just this one is cut to six entries; the open documents
    // have no such limit.
    RecentFiles recent;
    RecentFiles open;

    void loadFromIni()
    {
        // Add puts a path in front, so the keys are read from 6 down to 1 and key 1 ends up first.
        // A path met twice keeps the place of its higher key, as that one is read earlier.
        for (int n = 6; n >= 1; --n) {
            const QString path = bidshell::GetRecentFile(u"RecentFile"_s + QString::number(n));
            if (!path.isEmpty() && !recent.Item(path))
                recent.Add(path);
        }
        refreshMenu();
    }
    void refreshMenu()
    {
        // Positions start at 1 and the newest is first, so removing position Count drops the
        // oldest until six are left.
        while (recent.Count() >= 7)
            recent.Remove(recent.Count());
    }
    // An open or a save that succeeded.
    void opened(const QString &path)
    {
        if (!open.Item(path))
            open.Add(path);
        if (!recent.Item(path)) {
            recent.Add(path);
            refreshMenu();
        }
    }
    // Clears the name but leaves the entry and its key, so a later look-up by path still finds it.
    // The path must be listed, as the result is dereferenced unchecked.
    void foundMissing(const QString &path) { recent.Item(path)->FileName.clear(); }
    void closed(const QString &caption)
    {
        if (open.Item(caption))
            open.Remove(caption);
    }
    void unload()
    {
        // Writes keys 1 to Count and leaves higher keys in the file untouched. This has to come
        // before the lists are cleared.
        for (int i = 1; i <= recent.Count(); ++i)
            bidshell::SaveRecentFile(u"RecentFile"_s + QString::number(i), recent.Item(i)->FileName);
        recent.Clear();
        open.Clear();
    }
};

class RecentLists : public testsupport::IniFixture
{
protected:
    Users users;
};

TEST(RecentFilesClass, NewestFirstKeysExactItemNeverFailsDuplicatesAndMissingDo)
{
    RecentFiles list;
    list.Add(u"/b/one.bdx"_s);
    const auto second = list.Add(u"/b/Two.bdx"_s);
    EXPECT_EQ(second->FileName, u"/b/Two.bdx"_s);
    EXPECT_EQ(namesOf(list), QStringList({u"/b/Two.bdx"_s, u"/b/one.bdx"_s}));
    EXPECT_EQ(list.Item(1), second);
    EXPECT_EQ(list.Item(u"/b/two.bdx"_s), nullptr); // another file on Linux
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(3), nullptr);
    // The numbers are Visual Basic's: 457 for a key already in use, 5 for an unknown key, 9 for a
    // position out of range. Item answers the same cases with null.
    EXPECT_EQ(errorOf([&] { list.Add(u"/b/one.bdx"_s); }), 457);
    EXPECT_EQ(errorOf([&] { list.Remove(u"/b/none.bdx"_s); }), 5);
    EXPECT_EQ(errorOf([&] { list.Remove(3); }), 9);
    second->FileName = u"/b/renamed.bdx"_s; // the key stays
    EXPECT_EQ(list.Item(u"/b/Two.bdx"_s), second);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(RecentLists, LoadingTakesKeyOneFirstAndAPathOnceAtItsHigherKey)
{
    write("[RecentFiles]\r\nRecentFile1=/p/1.bdx\r\nRecentFile2=/p/2.bdx\r\nRecentFile3=\r\n"
          "RecentFile4=/p/4.bdx\r\nRecentFile5=/p/2.bdx\r\nRecentFile6=  /p/6.bdx \r\n");
    // The reading goes 6, then /p/2 from key 5, then 4; key 3 is empty and key 2 a repeat, and key
    // 1 comes last and so stands first. The blanks around key 6's path are dropped.
    users.loadFromIni();
    EXPECT_EQ(namesOf(users.recent), QStringList({u"/p/1.bdx"_s, u"/p/4.bdx"_s, u"/p/2.bdx"_s, u"/p/6.bdx"_s}));
}

TEST_F(RecentLists, OpeningAddsInFrontOnceAndTheMenuKeepsTheSixNewest)
{
    for (int i = 1; i <= 7; ++i)
        users.opened(u"/p/"_s + QString::number(i) + u".bdx"_s);
    EXPECT_EQ(namesOf(users.recent), QStringList({u"/p/7.bdx"_s, u"/p/6.bdx"_s, u"/p/5.bdx"_s, u"/p/4.bdx"_s,
                                                  u"/p/3.bdx"_s, u"/p/2.bdx"_s}));
    users.opened(u"/p/3.bdx"_s); // already listed: keeps its place
    users.opened(u"/p/7.BDX"_s); // another file: letter case counts
    EXPECT_EQ(namesOf(users.recent), QStringList({u"/p/7.BDX"_s, u"/p/7.bdx"_s, u"/p/6.bdx"_s, u"/p/5.bdx"_s,
                                                  u"/p/4.bdx"_s, u"/p/3.bdx"_s}));
    // Seven paths and the one in other letter case; /p/3.bdx was already held.
    EXPECT_EQ(users.open.Count(), 8);
}

TEST_F(RecentLists, AMissingFileKeepsAHiddenPlaceAndIsWrittenEmptyAtClose)
{
    write("[RecentFiles]\r\nRecentFile1=/p/1.bdx\r\nRecentFile2=/p/2.bdx\r\nRecentFile3=/p/3.bdx\r\n"
          "RecentFile4=/p/old4.bdx\r\n");
    users.loadFromIni();
    users.recent.Remove(4); // three kept, so key 4 above the count stays as it was
    users.foundMissing(u"/p/2.bdx"_s);
    users.opened(u"/p/2.bdx"_s); // through the open dialog: not brought back this run
    EXPECT_EQ(namesOf(users.recent), QStringList({u"/p/1.bdx"_s, u""_s, u"/p/3.bdx"_s}));
    users.unload();
    EXPECT_EQ(users.recent.Count(), 0);
    EXPECT_EQ(users.open.Count(), 0);
    // The three entries were written as keys 1 to 3, the hidden one as an empty key 2. Key 4 was
    // not written, so the next load finds its old path again.
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile2"_s), QString());
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile4"_s), u"/p/old4.bdx"_s);
    users.loadFromIni();
    EXPECT_EQ(namesOf(users.recent), QStringList({u"/p/1.bdx"_s, u"/p/3.bdx"_s, u"/p/old4.bdx"_s}));
}

TEST_F(RecentLists, ClosingRemovesOnlyAHeldCaption)
{
    users.opened(u"/p/a.bdx"_s);
    // An unsaved document's caption is not in the list. Without the check in closed, Remove would
    // raise error 5.
    users.closed(u"新建文件1"_s);
    EXPECT_EQ(users.open.Count(), 1);
    users.closed(u"/p/a.bdx"_s);
    EXPECT_EQ(users.open.Count(), 0);
    EXPECT_EQ(users.recent.Count(), 1);
}

} // namespace
