#include "platform/binfile/file.h"

#include <QFileInfo>
#include <QUuid>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace binfile {

File::File(const QString &path, QIODevice::OpenMode mode) : m_fileName(path), m_file(std::make_unique<QFile>(path))
{
    if (!(mode & QIODevice::WriteOnly) && !m_file->exists())
        throw vb::RuntimeError(vb::ErrorNumber::FileNotFound, u"文件未找到：%1"_s.arg(path), {});
    if (!m_file->open(mode))
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"路径/文件访问错误：%1（%2）"_s.arg(path, m_file->errorString()), {});
    m_stream = std::make_unique<Stream>(*m_file);
}

File File::openForReading(const QString &path) { return File(path, QIODevice::ReadOnly); }
File File::openForWriting(const QString &path) { return File(path, QIODevice::ReadWrite); }

void File::close()
{
    const bool flushed = m_file->flush();
    m_file->close();
    if (!flushed || m_file->error() != QFileDevice::NoError)
        throw vb::RuntimeError(vb::ErrorNumber::DeviceIoError,
                               u"设备 I/O 错误：%1（%2）"_s.arg(m_fileName, m_file->errorString()), {});
}

File::File(File &&) noexcept = default;
File &File::operator=(File &&) noexcept = default;
File::~File() = default;

SafeSave::SafeSave(const QString &targetPath)
    : m_targetPath(targetPath),
      m_tempPath(targetPath + u".~"_s + QUuid::createUuid().toString(QUuid::Id128).left(8) + u".tmp"_s)
{
}

SafeSave::~SafeSave()
{
    if (!m_committed)
        QFile::remove(m_tempPath);
}

void SafeSave::commit()
{
    if (std::rename(QFile::encodeName(m_tempPath).constData(), QFile::encodeName(m_targetPath).constData()) != 0)
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"无法保存文件：%1"_s.arg(m_targetPath), {});
    m_committed = true;
}

} // namespace binfile
