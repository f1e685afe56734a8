#pragma once

#include "platform/vb/keyedcollection.h"

#include <QString>

#include <memory>

// The program's two lists of project-file paths: the recent files of the File menu and the files open in
// document windows. Keys are the paths as added and compare exactly, letter case included, since two such
// paths name two files on Linux.
namespace bidshell {

struct RecentFile
{
    QString FileName; // empty for a file found missing; the entry keeps its key
};

// Entries numbered from 1, the newest first: Add puts the new entry in front. Add of a key already present
// fails (run-time error 457), Remove of a missing one too (5 for a key, 9 for a position), so callers ask Item
// first; Item never fails and gives no object when there is none.
class RecentFiles
{
    using Entries = vb::KeyedCollection<RecentFile, QString, vb::ExactTextKey>;

public:
    using Pointer = Entries::Pointer;

    Pointer Add(const QString &FileName);
    int Count() const { return m_entries.count(); }
    void Remove(const QString &key) { m_entries.remove(key); }
    void Remove(int position) { m_entries.removeAt(position); }
    Pointer Item(const QString &key) const { return m_entries.item(key); }
    Pointer Item(int position) const { return m_entries.at(position); }
    // The key of the entry at a position (also of a blanked one); "" out of range.
    QString Key(int position) const { return m_entries.keyAt(position); }
    void Clear() { m_entries.clear(); }

    // The enumeration, in order.
    Entries::const_iterator begin() const { return m_entries.begin(); }
    Entries::const_iterator end() const { return m_entries.end(); }

private:
    Entries m_entries;
};

// The recent files, read from the ini file when the main window loads and written back when it unloads.
extern RecentFiles RecentFileList;
// The paths open in document windows: a path in it is not opened a second time.
extern RecentFiles OpenDocumentSet;

} // namespace bidshell
