// The advisory lock of one save or open: a second holder is refused at once, the first one's end frees the file.
#include "platform/binfile/filelock.h"

#include "platform/vb/error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Gives each test a fresh folder holding one small file. The folder and its contents go when the
// fixture does.
class FileLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // file.
        ASSERT_TRUE(m_dir.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    QString path() const { return m_dir.filePath(u"doc.QJX"_s); }

    QTemporaryDir m_dir;
};

// The lock lasts only for the try block. A result of 0 therefore means that the file was free and
// is free again on return.
int errorNumberLocking(const QString &path)
{
    try {
        const binfile::FileLock lock(path);
        return 0;
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
}

TEST_F(FileLockTest, ASecondHolderIsRefusedWithPermissionDeniedUntilTheFirstLetsGo)
{
    // An optional lets the test end the first lock midway, with reset, and then try again.
    std::optional<binfile::FileLock> first;
    first.emplace(path());
    EXPECT_TRUE(first->holds());
    // Both holders are in one process, so the lock must belong to the single holder; one owned by
    // the process as a whole would not be refused here.
    EXPECT_EQ(errorNumberLocking(path()), vb::ErrorNumber::PermissionDenied);
    // The refusal leaves the holder's lock in force.
    EXPECT_EQ(errorNumberLocking(path()), vb::ErrorNumber::PermissionDenied);
    first.reset();
    EXPECT_EQ(errorNumberLocking(path()), 0);
}

TEST_F(FileLockTest, TheRefusalNamesTheFile)
{
    const binfile::FileLock first(path());
    try {
        const binfile::FileLock second(path());
        FAIL() << "locked twice";
    } catch (const vb::RuntimeError &error) {
        EXPECT_TRUE(error.description().contains(path())) << error.description().toStdString();
    }
}

TEST_F(FileLockTest, AMissingFileHasNothingToLockAndIsNotCreated)
{
    const QString missing = m_dir.filePath(u"new.QJX"_s);
    const binfile::FileLock lock(missing);
    // A missing file raises no error, so a caller that needs the lock has to ask holds().
    EXPECT_FALSE(lock.holds());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(FileLockTest, AReadOnlyFileIsLockedToo)
{
    // Locking must not depend on being able to write to the file.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
    const binfile::FileLock lock(path());
    EXPECT_TRUE(lock.holds());
    EXPECT_EQ(errorNumberLocking(path()), vb::ErrorNumber::PermissionDenied);
}

} // namespace
