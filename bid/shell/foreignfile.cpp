/*
 * Shows a fixed refusal box and returns; ending the command is the caller's part.
 */
#include "bid/shell/foreignfile.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace bidshell {

void refuseForeignFile()
{
    ui::messageBox(u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s);
}

} // namespace bidshell
