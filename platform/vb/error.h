#pragma once

#include <QString>

#include <exception>

namespace vb {

// Run-time error numbers the suite raises or reports.
namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStackSpace = 28;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int DeviceIoError = 57;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidPropertyValue = 380;
constexpr int MemberNotFound = 438;
constexpr int DuplicateKey = 457;
constexpr int DialogCancelled = 32755;
} // namespace ErrorNumber

// The Chinese run-time text for an error number; an unknown number gives "应用程序定义的错误或对象定义的错误".
QString runtimeErrorText(int number);

// A run-time error as the original runtime raised it: number, description and source.
// Routines that trap errors catch this type and report it; nothing else swallows it.
class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(int number, const QString &source = {});
    RuntimeError(int number, const QString &description, const QString &source);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }

    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number = 0;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

} // namespace vb
