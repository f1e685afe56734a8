#pragma once

#include <QString>

// Passwords and password keys may hold only characters that take one byte in code page 936.
namespace lattix {

QString passwordRefusal(); // "请不要在密码中使用汉字，谢谢合作！"
QString keyRefusal();      // "请不要在密钥字符串中使用汉字，谢谢合作！"

// True when the text holds no double-byte character. Otherwise shows the refusal (information icon,
// title "提示消息") for the first such character and returns false.
bool acceptPasswordText(const QString &text, const QString &refusal);

} // namespace lattix
