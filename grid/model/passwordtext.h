#pragma once

#include <QString>

#include <optional>

// Passwords and password keys may hold only characters that take one byte in code page 936.
namespace lattix {

QString passwordRefusal(); // "请不要在密码中使用汉字，谢谢合作！"
QString keyRefusal();      // "请不要在密钥字符串中使用汉字，谢谢合作！"

// The refusal to show for text: none when it holds no double-byte character.
std::optional<QString> passwordTextRefusal(const QString &text, const QString &refusal);

// The page shows nothing itself. The Password and PasswordKey puts of a cell or merged range hand their
// refusal to the notice the control library installs, which shows it; with none the value is refused quietly.
using RefusalNotice = void (*)(const QString &refusal);
void setRefusalNotice(RefusalNotice notice);
void noticeRefusal(const QString &refusal);

} // namespace lattix
