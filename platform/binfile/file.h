#pragma once

#include "platform/binfile/stream.h"

#include <QFile>

#include <memory>

namespace binfile {

// A file opened for binary access for the length of one operation, with its stream.
// Errors name the file: FormatErrors thrown by the stream should be rethrown with inFile(fileName()).
class File
{
public:
    // Opens an existing file for reading; a missing file is run-time error 53, an unreadable one 75.
    static File openForReading(const QString &path);
    // Opens a file for reading and writing, creating it when absent (VB's Open For Binary).
    static File openForWriting(const QString &path);

    File(File &&) noexcept;
    File &operator=(File &&) noexcept;
    ~File();

    const QString &fileName() const { return m_fileName; }
    Stream &stream() { return *m_stream; }

    // Flushes and closes the file; a write that fails only now (a full disk) is run-time error 57.
    // Writers call it before reporting success. A file not closed so is closed quietly when destroyed.
    void close();

private:
    File(const QString &path, QIODevice::OpenMode mode);

    QString m_fileName;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<Stream> m_stream;
};

// A save that never destroys the previous file: everything is written to a temporary file beside the
// target (hand tempPath() to every writer of the save), and commit() renames it over the target.
// Without a commit the temporary file is removed and the target stays as it was.
class SafeSave
{
public:
    explicit SafeSave(const QString &targetPath);
    ~SafeSave();
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    const QString &targetPath() const { return m_targetPath; }
    const QString &tempPath() const { return m_tempPath; }

    // Replaces the target with the temporary file; throws vb::RuntimeError (75) when that fails.
    void commit();

private:
    QString m_targetPath;
    QString m_tempPath;
    bool m_committed = false;
};

} // namespace binfile
