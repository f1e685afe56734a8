#pragma once

namespace widgets {
class FolderMemory;
}

// The file dialogs' start folders, kept in the program's ini file (IniFilePath) under "Folders", one key per
// kind of file ("BDX=…"), so that a program opens where its user last worked on a file of that kind.
namespace bidshell {

widgets::FolderMemory &iniFolderMemory();

} // namespace bidshell
