#pragma once

#include "platform/binfile/stream.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace binfile {

// A file opened for binary access for the length of one operation, with its stream. The file is read in one
// go when opened and, for writing, written back in one go by close(): through a temporary file beside it,
// synced to the disk and renamed over it, so a save that fails half-way leaves the previous file whole.
//
// Errors name the file. A disk or permission failure is a vb::RuntimeError: 53 file not found, 75 path/file
// access (also a read-only target, which is refused and never replaced), 57 device I/O, 61 disk full.
// FormatErrors thrown by the stream are the content's fault and should be rethrown with inFile(fileName()).
class File
{
public:
    // Opens an existing file for reading.
    static File openForReading(const QString &path);
    // Opens a file for reading and writing, created when absent (VB's Open For Binary); the bytes not written
    // stay as they were.
    static File openForWriting(const QString &path);

    File(File &&) noexcept;
    File &operator=(File &&) noexcept;
    ~File();

    const QString &fileName() const { return m_fileName; }
    Stream &stream() { return *m_stream; }
    // The whole content as read (and as written so far).
    const QByteArray &bytes() const { return *m_bytes; }

    // Writes the whole content back and closes; writers call it before reporting success. A file opened for
    // writing and destroyed without close() writes nothing.
    void close();

private:
    File(const QString &path, bool writing);

    QString m_fileName;
    bool m_writing = false;
    std::unique_ptr<QByteArray> m_bytes;
    std::unique_ptr<Stream> m_stream;
};

// Replaces the file at path with bytes through a SafeSave. A read-only target is refused (75) and left alone;
// errors as for File.
void writeWholeFile(const QString &path, const QByteArray &bytes);

// A save that never destroys the previous file: everything is written to a temporary file in the target's
// folder (hand tempPath() to every writer of the save), and commit() syncs it to the disk and renames it over
// the target, with the target's permissions. Without a commit the temporary file goes and the target stays as
// it was.
// The temporary file has no name where the file system allows it (tempPath() reaches it through /proc), so a
// process killed during the save leaves nothing behind; commit() links it beside the target and renames it
// over the target. Elsewhere it is named after the target (".~", eight hexadecimal digits, ".tmp") and locked
// while the save lasts; a save of a target first removes such files of that target that no save holds.
// While the save lasts, writing the whole temporary file (writeWholeFile, File::close) rewrites it in place
// without a sync of its own: commit() syncs it once.
// A read-only target is refused (75) when the save starts, before anything is written.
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
    void openTemporary();

    QString m_targetPath;
    QString m_tempPath;
    QString m_namedPath; // the temporary file's name beside the target, once it has one
    int m_descriptor = -1;
    bool m_committed = false;
};

} // namespace binfile
