#pragma once

#include <string_view>

namespace protocol {

/// A table's name and the text of its declaration, from which Names.h reads the members at run time.
struct NameTable {
    std::string_view name;
    std::string_view members;
};

/// An enumeration or table of numbers that one of the macros below declared.
template <class T>
concept Named = requires { nameTable(T{}); };

}  // namespace protocol

/// Declares `enum class Name` and keeps its members' names for scenarios and logs. A member's value is left
/// out, or is a decimal number or the name of an earlier member.
#define NAMED_ENUM(Name, ...)                       \
    enum class Name { __VA_ARGS__ };                \
    constexpr protocol::NameTable nameTable(Name) { \
        return {#Name, #__VA_ARGS__};               \
    }                                               \
    static_assert(true)

/// The same for values that are used as plain numbers: `Name::member` is an int. Every member has a value.
#define NAMED_NUMBERS(Name, ...)                    \
    struct Name {                                   \
        static constexpr int __VA_ARGS__;           \
    };                                              \
    constexpr protocol::NameTable nameTable(Name) { \
        return {#Name, #__VA_ARGS__};               \
    }                                               \
    static_assert(true)
