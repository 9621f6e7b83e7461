#pragma once

#include <string_view>
#include <vector>

#include "base/Error.h"
#include "protocol/NameTable.h"

namespace protocol {

struct NamedValue {
    std::string_view name;
    int value;
};

/// Cuts `text` at the first `separator` and gives what stood before it, without the blanks around it.
constexpr std::string_view takeUntil(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    std::string_view head = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (head.starts_with(' ')) head.remove_prefix(1);
    while (head.ends_with(' ')) head.remove_suffix(1);
    return head;
}

/// What follows a member's "=": a decimal number, or the name of an earlier member.
constexpr int declaredValue(std::string_view text, const std::vector<NamedValue>& earlier) {
    const bool negative = text.starts_with('-');
    if (text.find_first_not_of("0123456789", negative) == std::string_view::npos) {
        int number = 0;
        for (const char digit : text.substr(negative)) number = number * 10 + (digit - '0');
        return negative ? -number : number;
    }
    for (const NamedValue& member : earlier) {
        if (member.name == text) return member.value;
    }
    throw Error(std::string(text) + " is neither a number nor an earlier member");
}

/// A table's members in the order of their declaration. It also runs at compile time, for static checks.
constexpr std::vector<NamedValue> membersOf(NameTable table) {
    std::vector<NamedValue> members;
    for (std::string_view rest = table.members; !rest.empty();) {
        std::string_view declaration = takeUntil(rest, ',');
        const std::string_view name = takeUntil(declaration, '=');
        const int next = members.empty() ? 0 : members.back().value + 1;
        members.push_back(
            {name, declaration.empty() ? next : declaredValue(takeUntil(declaration, ','), members)});
    }
    return members;
}

}  // namespace protocol
