#pragma once

#include "platform/vb/numeric.h"

#include <QString>

#include <variant>

namespace vb {

// The OLE type codes that stored variant fields carry before their value.
enum class VarType : qint16 {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
};

bool isStorableVarType(qint16 code);

// A VB Variant holding one of the scalar types above. The type is kept exactly, so an Integer tag
// written and read back is still an Integer, not a Long.
class Variant
{
public:
    Variant() = default; // Empty
    Variant(Integer value) : m_type(VarType::Integer), m_value(qint64(value)) {}
    Variant(Long value) : m_type(VarType::Long), m_value(qint64(value)) {}
    Variant(Single value) : m_type(VarType::Single), m_value(double(value)) {}
    Variant(double value) : m_type(VarType::Double), m_value(value) {}
    Variant(bool value) : m_type(VarType::Boolean), m_value(qint64(value ? -1 : 0)) {}
    Variant(const QString &value) : m_type(VarType::String), m_value(value) {}

    static Variant null();
    static Variant currency(qint64 tenThousandths); // Currency is a 64-bit count of 1/10000
    static Variant date(double oleDate);
    static Variant byte(quint8 value);

    VarType type() const { return m_type; }
    bool isEmpty() const { return m_type == VarType::Empty; }
    bool isNull() const { return m_type == VarType::Null; }

    // The stored value as the type holds it: whole numbers (Integer, Long, Byte, Boolean as 0/-1, Currency
    // in 1/10000), reals (Single, Double, Date) and text. Asking for another kind is run-time error 13.
    qint64 wholeValue() const;
    double realValue() const;
    const QString &textValue() const;

    // VB's conversions to Long and to text, as CLng(v) and CStr(v) give them (Empty is 0 and "").
    Long toLong() const;
    QString toText() const;

    friend bool operator==(const Variant &a, const Variant &b) = default;

private:
    VarType m_type = VarType::Empty;
    std::variant<std::monostate, qint64, double, QString> m_value;
};

} // namespace vb
