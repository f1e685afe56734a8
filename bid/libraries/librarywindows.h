#pragma once

#include "bid/libraries/librarywindow.h"

#include <memory>

namespace bidlibraries {

// The three library windows of a program and their order of life: the personnel and machinery windows are
// made hidden when the program starts, the instrument window on its first use; each reads its library as it
// is made, so an entry copied into a library always follows the IDs stored in its file.
class LibraryWindows
{
public:
    struct Paths
    {
        QString staffLibrary, staffEditor; // Staff.000, Staff.333
        QString machLibrary, machEditor;   // Mach.000, Mach.333
        QString yiQiLibrary, yiQiEditor;   // YiQi.000, YiQi.333

        // The files in a program's Baset folder.
        static Paths inFolder(const QString &basetFolder);
    };

    LibraryWindows(const Paths &paths, LibraryWindow::DocumentSource activeDocument);
    ~LibraryWindows();

    frmRenYuanModel &RenYuanModel() { return *m_persons; }
    frmJiXieModel &JiXieModel() { return *m_machinery; }
    frmYiQiModel &YiQiModel();
    bool hasYiQiModel() const { return m_instruments != nullptr; }

    // The program's end: persons, machinery, then instruments (when made), each window let go with
    // WillSaveModel set, so that it writes a changed library, then its editor with IsLast set.
    void unload();

private:
    Paths m_paths;
    LibraryWindow::DocumentSource m_activeDocument;
    std::unique_ptr<frmRenYuanModel> m_persons;
    std::unique_ptr<frmJiXieModel> m_machinery;
    std::unique_ptr<frmYiQiModel> m_instruments;
};

} // namespace bidlibraries
