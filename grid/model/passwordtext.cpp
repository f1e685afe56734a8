#include "grid/model/passwordtext.h"

#include "platform/codepage/codepage.h"
#include "platform/ui/service.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace lattix {

QString passwordRefusal() { return u"请不要在密码中使用汉字，谢谢合作！"_s; }

QString keyRefusal() { return u"请不要在密钥字符串中使用汉字，谢谢合作！"_s; }

bool acceptPasswordText(const QString &text, const QString &refusal)
{
    for (const char32_t character : text.toUcs4()) {
        if (codepage::isDoubleByte(character)) {
            ui::messageBox(refusal, ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s);
            return false;
        }
    }
    return true;
}

} // namespace lattix
