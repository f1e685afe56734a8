#include "platform/binfile/file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace binfile {

namespace {

constexpr int diskFull = 61;

[[noreturn]] void failAccess(const QString &path, const QString &reason)
{
    throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError, u"路径/文件访问错误：%1（%2）"_s.arg(path, reason), {});
}

// A file nobody may write to. Checked on the permission bits (WriteUser reflects what this user, perhaps the
// superuser, could force), so that it holds for every user alike.
bool isReadOnly(const QFileInfo &info)
{
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.exists() && (!(info.permissions() & anyWrite) || !info.isWritable());
}

void refuseReadOnly(const QString &path)
{
    if (isReadOnly(QFileInfo(path)))
        failAccess(path, u"文件为只读，不能覆盖"_s);
}

[[noreturn]] void failWrite(const QString &path, const QString &reason, qint64 bytes)
{
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    if (volume.isValid() && volume.bytesAvailable() < bytes + 4096)
        throw vb::RuntimeError(diskFull, u"磁盘已满：%1"_s.arg(path), {});
    throw vb::RuntimeError(vb::ErrorNumber::DeviceIoError, u"设备 I/O 错误：%1（%2）"_s.arg(path, reason), {});
}

// The temporary files of the safe saves under way. Their writers rewrite them in place: nothing else reads them,
// and the save's commit syncs each to the disk once before it takes the target's name.
QMutex safeSaveMutex;
QSet<QString> &safeSaveTemporaries()
{
    static QSet<QString> paths;
    return paths;
}

bool isSafeSaveTemporary(const QString &path)
{
    const QMutexLocker lock(&safeSaveMutex);
    return safeSaveTemporaries().contains(path);
}

void writeTemporary(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failAccess(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        failWrite(path, file.errorString(), bytes.size());
}

// A safe save's named temporary beside its target: the target's name, ".~", eight hexadecimal digits, ".tmp".
QString temporaryName(const QString &targetPath)
{
    return targetPath + u".~"_s + QUuid::createUuid().toString(QUuid::Id128).left(8) + u".tmp"_s;
}

// Removes what a killed save of this target left beside it: files of the temporaries' naming for this target
// alone, which no save holds. A save under way, in any process, holds a lock on its temporary for as long as
// it lasts, and a killed process's lock is gone with it; a file of any other name is never touched.
void removeStaleTemporaries(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + u"\\.~[0-9a-f]{8}\\.tmp"_s));
    const QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!own.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat status {};
        const bool stale = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                           && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if (stale)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

} // namespace

File::File(const QString &path, bool writing)
    : m_fileName(path), m_writing(writing), m_bytes(std::make_unique<QByteArray>())
{
    QFile file(path);
    if (!file.exists()) {
        if (!writing)
            throw vb::RuntimeError(vb::ErrorNumber::FileNotFound, u"文件未找到：%1"_s.arg(path), {});
    } else {
        if (writing)
            refuseReadOnly(path);
        if (!file.open(QIODevice::ReadOnly))
            failAccess(path, file.errorString());
        *m_bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw vb::RuntimeError(vb::ErrorNumber::DeviceIoError,
                                   u"设备 I/O 错误：%1（%2）"_s.arg(path, file.errorString()), {});
    }
    m_stream = std::make_unique<Stream>(*m_bytes);
}

File File::openForReading(const QString &path) { return File(path, false); }
File File::openForWriting(const QString &path) { return File(path, true); }

void File::close()
{
    if (m_writing) {
        m_writing = false;
        writeWholeFile(m_fileName, *m_bytes);
    }
}

File::File(File &&) noexcept = default;
File &File::operator=(File &&) noexcept = default;
File::~File() = default;

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (isSafeSaveTemporary(path))
        return writeTemporary(path, bytes);
    SafeSave save(path);
    writeTemporary(save.tempPath(), bytes);
    save.commit();
}

SafeSave::SafeSave(const QString &targetPath) : m_targetPath(targetPath)
{
    refuseReadOnly(targetPath);
    removeStaleTemporaries(targetPath);
    openTemporary();
    const QMutexLocker lock(&safeSaveMutex);
    safeSaveTemporaries().insert(m_tempPath);
}

void SafeSave::openTemporary()
{
#ifdef O_TMPFILE
    // A file without a name in the target's folder: a process killed before the commit leaves nothing behind.
    // Its writers reach it through the descriptor's name under /proc.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_targetPath).absolutePath());
    m_descriptor = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_descriptor >= 0) {
        const QString reached = u"/proc/self/fd/%1"_s.arg(m_descriptor);
        if (QFileInfo::exists(reached) && ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_tempPath = reached;
            return;
        }
        ::close(m_descriptor);
    }
#endif
    // A file system without unnamed files: a named one, locked while the save lasts, which the next save of
    // the target removes should this process be killed before the commit.
    const QString named = temporaryName(m_targetPath);
    m_descriptor = ::open(QFile::encodeName(named).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        failAccess(m_targetPath, QString::fromLocal8Bit(std::strerror(errno)));
    m_tempPath = named;
    m_namedPath = named;
    ::flock(m_descriptor, LOCK_EX | LOCK_NB);
}

SafeSave::~SafeSave()
{
    {
        const QMutexLocker lock(&safeSaveMutex);
        safeSaveTemporaries().remove(m_tempPath);
    }
    if (!m_committed && !m_namedPath.isEmpty())
        QFile::remove(m_namedPath);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void SafeSave::commit()
{
    refuseReadOnly(m_targetPath);
    const QFileInfo target(m_targetPath);
    if (target.exists())
        QFile::setPermissions(m_tempPath, target.permissions());
    // The bytes a writer left to the system reach the disk before the file takes the target's name, so a
    // crash just after a save leaves the new file whole, not an empty one under the old name.
    if (::fsync(m_descriptor) != 0)
        failWrite(m_tempPath, QString::fromLocal8Bit(std::strerror(errno)), QFileInfo(m_tempPath).size());
    if (m_namedPath.isEmpty()) {
        // A name beside the target first, since a link never replaces a file; the rename then does, at once.
        const QString named = temporaryName(m_targetPath);
        if (::linkat(AT_FDCWD, QFile::encodeName(m_tempPath).constData(), AT_FDCWD,
                     QFile::encodeName(named).constData(), AT_SYMLINK_FOLLOW) != 0)
            failAccess(m_targetPath, u"无法保存文件"_s);
        m_namedPath = named;
    }
    const QByteArray targetName = QFile::encodeName(m_targetPath);
    if (std::rename(QFile::encodeName(m_namedPath).constData(), targetName.constData()) != 0)
        failAccess(m_targetPath, u"无法保存文件"_s);
    m_committed = true;
}

} // namespace binfile
