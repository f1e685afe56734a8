#include "platform/binfile/file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every file this program syncs to the disk, by the name it had then, with its size then.
QList<std::pair<QString, qint64>> &syncedFiles()
{
    static QList<std::pair<QString, qint64>> files;
    return files;
}

} // namespace

// Sees the syncs of this program's own code, and passes each on.
extern "C" int fsync(int fd)
{
    const QString name = QFile::symLinkTarget(u"/proc/self/fd/%1"_s.arg(fd));
    struct stat info {};
    syncedFiles().append({name, ::fstat(fd, &info) == 0 ? qint64(info.st_size) : -1});
    using Sync = int (*)(int);
    static const auto next = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(File, MissingFileIsError53)
{
    try {
        binfile::File::openForReading(u"/nonexistent/x.BDX"_s);
        FAIL();
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), 53);
    }
}

TEST(File, WritesAtPositionsAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.bin"_s);
    {
        auto file = binfile::File::openForWriting(path);
        file.stream().seek(168);
        file.stream().putLong(888800);
        file.close();
    }
    auto file = binfile::File::openForReading(path);
    file.stream().seek(168);
    EXPECT_EQ(file.stream().getLong(), 888800);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

TEST(File, WritingKeepsTheBytesItDoesNotOverwrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.bin"_s);
    writeFile(path, "abcdefgh");
    auto file = binfile::File::openForWriting(path);
    file.stream().seek(3);
    file.stream().putInteger(0x5958); // "XY"
    file.close();
    EXPECT_EQ(contents(path), QByteArray("abXYefgh"));
}

// A writer that fails half-way (a damaged model, a full disk) must leave the previous file whole.
TEST(File, NothingReachesTheDiskWithoutClose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.bin"_s);
    writeFile(path, "old");
    {
        auto file = binfile::File::openForWriting(path);
        file.stream().putString(u"半途而废"_s);
    }
    EXPECT_EQ(contents(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(File, SavingKeepsTheTargetsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.bin"_s);
    writeFile(path, "old");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(path, permissions);
    auto file = binfile::File::openForWriting(path);
    file.stream().putLong(1);
    file.close();
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
}

TEST(File, ReadOnlyTargetIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.bin"_s);
    writeFile(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup);
    try {
        binfile::File::openForWriting(path);
        FAIL() << "a read-only file must not be written";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), 75);
        EXPECT_TRUE(error.description().contains(path));
    }
    EXPECT_THROW(binfile::SafeSave{path}, vb::RuntimeError);
    EXPECT_EQ(contents(path), QByteArray("old"));
}

// A failure of the disk is not a damaged file: it is a plain run-time error naming the file.
TEST(File, AWriteThatFailsOnlyAtTheEndIsADiskError)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"gone"_s);
    QDir().mkpath(folder);
    const QString path = folder + u"/t.bin"_s;
    auto file = binfile::File::openForWriting(path);
    file.stream().putString(u"写不进去"_s);
    QDir(folder).removeRecursively();
    try {
        file.close();
        FAIL() << "the write must fail";
    } catch (const binfile::FormatError &) {
        FAIL() << "a disk failure is no format error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_TRUE(error.number() == 75 || error.number() == 57) << error.number();
        EXPECT_TRUE(error.description().contains(path));
    }
}

TEST(SafeSave, CommitReplacesTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"bid.BDX"_s);
    QFile old(target);
    old.open(QIODevice::WriteOnly);
    old.write("old");
    old.close();
    {
        binfile::SafeSave save(target);
        auto file = binfile::File::openForWriting(save.tempPath());
        file.stream().putString(u"new"_s);
        file.close();
        save.commit();
    }
    EXPECT_EQ(contents(target), QByteArray("\x03\x00new", 5));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A writer that leaves its bytes to the system (the workbook library does): they reach the disk before the
// temporary file takes the target's name, so a crash just after the save leaves the new file whole.
TEST(SafeSave, TheTemporaryFileIsSyncedBeforeItIsRenamed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"p1.xlsx"_s);
    writeFile(target, "old");
    binfile::SafeSave save(target);
    QFile temporary(save.tempPath());
    ASSERT_TRUE(temporary.open(QIODevice::WriteOnly));
    temporary.write("new workbook");
    temporary.close();
    // The name the system gives the temporary file, which has none of its own where the file system allows.
    const QString linkTarget = QFile::symLinkTarget(save.tempPath());
    const QString temporaryName =
        linkTarget.isEmpty() ? QFileInfo(save.tempPath()).canonicalFilePath() : linkTarget;
    syncedFiles().clear();
    save.commit();
    EXPECT_EQ(syncedFiles(), (QList<std::pair<QString, qint64>>{{temporaryName, 12}}));
    EXPECT_EQ(contents(target), QByteArray("new workbook"));
}

TEST(SafeSave, WithoutCommitTheOldFileStaysAndNoTemporaryIsLeft)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"bid.BDX"_s);
    QFile old(target);
    old.open(QIODevice::WriteOnly);
    old.write("old");
    old.close();
    try {
        binfile::SafeSave save(target);
        auto file = binfile::File::openForWriting(save.tempPath());
        file.stream().putString(u"half"_s);
        throw std::runtime_error("writer failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(contents(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A save killed before its commit: the target stays whole and nothing of the save is left beside it.
TEST(SafeSave, ASaveKilledBeforeItsCommitLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"Mach.000"_s);
    writeFile(target, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        binfile::SafeSave save(target);
        binfile::writeWholeFile(save.tempPath(), QByteArray(100000, 'n'));
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(contents(target), QByteArray("old"));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(left, QStringList{u"Mach.000"_s});
}

// What a killed save left is removed by the next save of its target, and that alone: a temporary another save
// holds, another target's, a link of that name and every name not of the temporaries' making stay.
TEST(SafeSave, TheNextSaveRemovesWhatAKilledSaveOfItsTargetLeft)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString target = dir.filePath(u"bid.BDX"_s);
    writeFile(target, "old");
    const QStringList others{u"bid.BDX.~0123abcd.tmp.bak"_s, u"bid.BDX.~0123ABCD.tmp"_s,
                             u"bid.BDX.~0123abc.tmp"_s,      u"other.BDX.~0123abcd.tmp"_s,
                             u"xbid.BDX.~0123abcd.tmp"_s,    u"bid.BDX.tmp"_s,
                             u"precious"_s};
    for (const QString &name : others)
        writeFile(folder.filePath(name), "keep");
    writeFile(folder.filePath(u"bid.BDX.~0123abcd.tmp"_s), "stale");
    ASSERT_TRUE(QFile::link(folder.filePath(u"precious"_s), folder.filePath(u"bid.BDX.~5555aaaa.tmp"_s)));
    // Another save under way holds its temporary.
    const QString held = folder.filePath(u"bid.BDX.~9876fedc.tmp"_s);
    writeFile(held, "under way");
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    binfile::writeWholeFile(target, "new");
    ::close(holder);

    EXPECT_EQ(contents(target), QByteArray("new"));
    QStringList left = others;
    left << u"bid.BDX"_s << u"bid.BDX.~5555aaaa.tmp"_s << u"bid.BDX.~9876fedc.tmp"_s;
    left.sort();
    QStringList found = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.sort();
    EXPECT_EQ(found, left);
    EXPECT_EQ(contents(folder.filePath(u"precious"_s)), QByteArray("keep"));
}

} // namespace
