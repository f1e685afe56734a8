/*
 * Builds run-time errors from a number and a text looked up in a fixed table. The constructor
 * without a description fetches the text through runtimeErrorText and delegates to the full one,
 * which fills the fields.
 */
#include "platform/vb/error.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vb {

QString runtimeErrorText(int number)
{
    static const QHash<int, QString> texts = {
        {ErrorNumber::InvalidCall, u"无效的过程调用或参数"_s},
        {ErrorNumber::Overflow, u"溢出"_s},
        {ErrorNumber::OutOfMemory, u"内存不足"_s},
        {ErrorNumber::SubscriptOutOfRange, u"下标越界"_s},
        {ErrorNumber::DivisionByZero, u"除数为零"_s},
        {ErrorNumber::TypeMismatch, u"类型不匹配"_s},
        {ErrorNumber::OutOfStackSpace, u"堆栈空间溢出"_s},
        {ErrorNumber::BadFileNameOrNumber, u"文件名或文件号错误"_s},
        {ErrorNumber::FileNotFound, u"文件未找到"_s},
        {ErrorNumber::BadFileMode, u"文件方式错误"_s},
        {ErrorNumber::DeviceIoError, u"设备 I/O 错误"_s},
        {ErrorNumber::InputPastEndOfFile, u"输入超出文件尾"_s},
        {ErrorNumber::PermissionDenied, u"没有权限"_s},
        {ErrorNumber::PathFileAccessError, u"路径/文件访问错误"_s},
        {ErrorNumber::PathNotFound, u"路径未找到"_s},
        {ErrorNumber::ObjectNotSet, u"对象变量或 With 块变量未设置"_s},
        {ErrorNumber::InvalidPropertyValue, u"无效属性值"_s},
        {ErrorNumber::MemberNotFound, u"对象不支持该属性或方法"_s},
        {ErrorNumber::DuplicateKey, u"此键已经与该集合中的一个元素相关联"_s},
        {ErrorNumber::DialogCancelled, u"选定“取消”。"_s},
    };
    // A number outside the table is not a failure: it gets the general application-defined text.
    return texts.value(number, u"应用程序定义的错误或对象定义的错误"_s);
}

RuntimeError::RuntimeError(int number, const QString &source)
    : RuntimeError(number, runtimeErrorText(number), source)
{
}

// The number and description are joined here as UTF-8 and kept as a member, since what() hands out
// a pointer into these bytes: error 11 reads "11 : 除数为零".
RuntimeError::RuntimeError(int number, const QString &description, const QString &source)
    : m_number(number), m_description(description), m_source(source),
      m_what(QString(QString::number(number) + u" : "_s + description).toUtf8())
{
}

} // namespace vb
