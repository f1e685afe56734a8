#include "platform/binfile/file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
    }
    auto file = binfile::File::openForReading(path);
    file.stream().seek(168);
    EXPECT_EQ(file.stream().getLong(), 888800);
}

TEST(File, CloseReportsAWriteThatFailsOnlyAtTheEnd)
{
    if (!QFile::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/full here";
    auto file = binfile::File::openForWriting(u"/dev/full"_s);
    file.stream().putString(u"写不进去"_s);
    EXPECT_THROW(file.close(), vb::RuntimeError);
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
        save.commit();
    }
    EXPECT_EQ(contents(target), QByteArray("\x03\x00new", 5));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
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

} // namespace
