#pragma once

#include "platform/widgets/commondialog.h"

#include <optional>

namespace widgets {

// Qt's file dialog set up from a request, shown modally over the active window: the full path of the chosen
// file, none when the user cancels.
std::optional<QString> showFileDialog(const FileRequest &request);

} // namespace widgets
