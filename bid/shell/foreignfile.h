#pragma once

namespace bidshell {

// What a file command says of a file of another kind than it reads ("不可识别的文件格式！", critical icon,
// "不能打开文件…"): the project file's open and every single-table import.
void refuseForeignFile();

} // namespace bidshell
