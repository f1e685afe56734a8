/*
 * Detects text that code page 936 would store in two bytes per character and passes refusal
 * messages to one process-wide callback.
 */
#include "grid/model/passwordtext.h"

#include "platform/codepage/codepage.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {
RefusalNotice installedNotice = nullptr;
}

QString passwordRefusal() { return u"请不要在密码中使用汉字，谢谢合作！"_s; }

QString keyRefusal() { return u"请不要在密钥字符串中使用汉字，谢谢合作！"_s; }

std::optional<QString> passwordTextRefusal(const QString &text, const QString &refusal)
{
    // UCS-4 joins surrogate pairs, so a character outside the basic plane is tested once, as a
    // whole.
    for (const char32_t character : text.toUcs4()) {
        if (codepage::isDoubleByte(character))
            return refusal;
    }
    return std::nullopt;
}

void setRefusalNotice(RefusalNotice notice) { installedNotice = notice; }

void noticeRefusal(const QString &refusal)
{
    if (installedNotice)
        installedNotice(refusal);
}

} // namespace lattix
