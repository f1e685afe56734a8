#pragma once

#include "platform/binfile/stream.h"

#include <type_traits>

// One list of a record's fields serves both directions: a record's transfer(io, record) names each field
// once, and is run with a FieldWriter to store the record or with a FieldReader to read it, so a field cannot
// be stored by one side only.
namespace binfile {

template <typename T>
constexpr bool isStoredField = std::is_same_v<T, QString> || std::is_same_v<T, vb::Long>
                               || std::is_same_v<T, vb::Integer> || std::is_same_v<T, bool>
                               || std::is_same_v<T, vb::Single> || std::is_same_v<T, vb::Variant>;

struct FieldWriter
{
    Stream &s;
    template <typename T>
    void operator()(const T &value)
    {
        static_assert(isStoredField<T>, "not a stored field type");
        if constexpr (std::is_same_v<T, QString>)
            s.putString(value);
        else if constexpr (std::is_same_v<T, vb::Long>)
            s.putLong(value);
        else if constexpr (std::is_same_v<T, vb::Integer>)
            s.putInteger(value);
        else if constexpr (std::is_same_v<T, bool>)
            s.putBoolean(value);
        else if constexpr (std::is_same_v<T, vb::Single>)
            s.putSingle(value);
        else
            s.putVariant(value);
    }
};

struct FieldReader
{
    Stream &s;
    template <typename T>
    void operator()(T &value)
    {
        static_assert(isStoredField<T>, "not a stored field type");
        if constexpr (std::is_same_v<T, QString>)
            value = s.getString();
        else if constexpr (std::is_same_v<T, vb::Long>)
            value = s.getLong();
        else if constexpr (std::is_same_v<T, vb::Integer>)
            value = s.getInteger();
        else if constexpr (std::is_same_v<T, bool>)
            value = s.getBoolean();
        else if constexpr (std::is_same_v<T, vb::Single>)
            value = s.getSingle();
        else
            value = s.getVariant();
    }
};

} // namespace binfile
