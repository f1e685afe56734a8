/*
 * Takes an exclusive flock without waiting in the constructor and gives it up in the destructor,
 * so the lock lasts as long as the object. A missing file leaves the object holding nothing; any
 * other failure throws.
 */
#include "platform/binfile/filelock.h"

#include "platform/vb/error.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace binfile {

FileLock::FileLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Read access is enough for the lock and works on a read-only file too, whose save is refused elsewhere.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return;
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"路径/文件访问错误：%1（%2）"_s.arg(path, QString::fromLocal8Bit(std::strerror(errno))),
                               {});
    }
    int result = 0;
    // A signal can interrupt the call before it has an answer, so that case alone is tried again.
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            throw vb::RuntimeError(vb::ErrorNumber::PermissionDenied,
                                   u"权限被拒绝：%1（文件正被其它程序使用）"_s.arg(path), {});
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"路径/文件访问错误：%1（%2）"_s.arg(path, QString::fromLocal8Bit(std::strerror(error))),
                               {});
    }
    // Set only on success: a constructor that throws runs no destructor, which is why the failure
    // path above closes the descriptor itself.
    m_descriptor = descriptor;
}

FileLock::~FileLock()
{
    if (m_descriptor >= 0) {
        ::flock(m_descriptor, LOCK_UN);
        ::close(m_descriptor);
    }
}

} // namespace binfile
