#pragma once

#include <QString>

namespace binfile {

// An advisory lock on a file for the length of one operation (a save or an open): while one holder has it,
// every other attempt to take it fails at once, whether it comes from another program or from another call of
// this one. A program that opens the file without asking for the lock is not kept out, so peers that read the
// same files unlocked (the main program's import and export) go on working.
//
// The lock is taken on the file as it stands; a file that does not exist yet has nothing to lock and the lock
// holds nothing (a save that creates the file takes no lock on its name). A save that replaces the file renames
// a new one over it: the lock goes with the old one when the holder lets it go.
class FileLock
{
public:
    // Takes the lock, or fails with run-time error 70 ("权限被拒绝") naming the file when another holder has it,
    // and with 75 when the file exists but cannot be opened at all.
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Whether a lock is held (False for a file that did not exist).
    bool holds() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

} // namespace binfile
