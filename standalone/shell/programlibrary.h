#pragma once

#include "standalone/shell/programdescriptor.h"

#include "bid/libraries/librarywindow.h"
#include "bid/shell/basepaths.h"

#include "platform/binfile/filelock.h"

#include <memory>
#include <optional>

// A standalone program's library window: the main program's window of its kind (bid/libraries), reading and
// writing its file under an advisory lock for the length of each call, as the program's documents are.
namespace standaloneshell {

class frmMain;

template <typename Kind>
class LockedLibraryWindow final : public bidlibraries::LibraryWindowOf<Kind>
{
    using Base = bidlibraries::LibraryWindowOf<Kind>;

public:
    using Base::Base;

    void SaveModel(const QString &FileName) override
    {
        const binfile::FileLock lock(FileName);
        Base::SaveModel(FileName);
    }
    void LoadModel(const QString &FileName) override
    {
        const binfile::FileLock lock(FileName);
        Base::LoadModel(FileName);
    }
};

// The library window of Kind on libraryPath, made hidden; its record editor loads editorTemplate when first used.
// The window reads its library as it is made, under the file's lock when the lock can be had (a file another
// program is writing at that moment is read as it stands: its saves replace it whole).
template <typename Kind>
std::unique_ptr<bidlibraries::LibraryWindow> lockedLibraryWindow(const QString &libraryPath,
                                                                const QString &editorTemplate, QWidget *parent)
{
    std::optional<binfile::FileLock> lock;
    try {
        lock.emplace(libraryPath);
    } catch (const std::exception &) {
        lock.reset();
    }
    return std::make_unique<LockedLibraryWindow<Kind>>(libraryPath, editorTemplate, parent);
}

// A program's newLibraryWindow for the library of Kind in the base file stem.000, its record editor on stem.333;
// numberNewEntries as the window's NumberNewEntries.
template <typename Kind>
std::function<std::unique_ptr<bidlibraries::LibraryWindow>(QWidget *)> libraryWindowMaker(const QString &stem,
                                                                                         bool numberNewEntries = false)
{
    return [stem, numberNewEntries](QWidget *parent) {
        auto window = lockedLibraryWindow<Kind>(bidshell::basePath(stem + QStringLiteral(".000")),
                                                bidshell::basePath(stem + QStringLiteral(".333")), parent);
        window->NumberNewEntries = numberNewEntries;
        return window;
    };
}

// Shows the program's library window modelessly: with its transfer buttons ("加载选定" or "另起新页添加",
// "追加到当前页尾", "添加到选定行"; "全部选定", "反向选择") for the document window's "从模板…", without them for
// "ManageModel".
// Nothing for a program without a library.
void showLibraryWindow(frmMain &main, bool withTransfers);

// "ManageModel": the library window without its transfer buttons.
ToolCommand manageLibraryCommand();
// The library commands of a program whose pages hold library rows (machinery, instruments), on the active
// document window: "AddSoleToModel" (the grid's current row), "AddPageToModel" (the page on show),
// "AddAllToModel" (every page) and "ManageModel".
QList<ToolCommand> rowLibraryCommands();

} // namespace standaloneshell
