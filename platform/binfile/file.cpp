#include "platform/binfile/file.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSaveFile>
#include <QStorageInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The bytes a writer left to the system reach the disk before the file takes the target's name, so a crash
// just after a save leaves the new file whole, not an empty one under the old name.
void syncToDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failAccess(path, file.errorString());
    if (::fsync(file.handle()) != 0)
        failWrite(path, QString::fromLocal8Bit(std::strerror(errno)), file.size());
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
    refuseReadOnly(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failAccess(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        failWrite(path, file.errorString(), bytes.size());
    // commit() flushes, syncs the temporary file to the disk and renames it over the target.
    if (!file.commit())
        failWrite(path, file.errorString(), bytes.size());
}

SafeSave::SafeSave(const QString &targetPath)
    : m_targetPath(targetPath),
      m_tempPath(targetPath + u".~"_s + QUuid::createUuid().toString(QUuid::Id128).left(8) + u".tmp"_s)
{
    refuseReadOnly(targetPath);
    const QMutexLocker lock(&safeSaveMutex);
    safeSaveTemporaries().insert(m_tempPath);
}

SafeSave::~SafeSave()
{
    {
        const QMutexLocker lock(&safeSaveMutex);
        safeSaveTemporaries().remove(m_tempPath);
    }
    if (!m_committed)
        QFile::remove(m_tempPath);
}

void SafeSave::commit()
{
    refuseReadOnly(m_targetPath);
    const QFileInfo target(m_targetPath);
    if (target.exists())
        QFile::setPermissions(m_tempPath, target.permissions());
    syncToDisk(m_tempPath);
    if (std::rename(QFile::encodeName(m_tempPath).constData(), QFile::encodeName(m_targetPath).constData()) != 0)
        failAccess(m_targetPath, u"无法保存文件"_s);
    m_committed = true;
}

} // namespace binfile
