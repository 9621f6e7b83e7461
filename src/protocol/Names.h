#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Members.h"
#include "protocol/ModuleID.h"

/// The names of the identifier tables at run time, for scenarios and logs. Any thread may ask.
namespace protocol {

std::optional<int> valueOf(NameTable table, std::string_view member);
/// The first member with that value, or else the number in decimal.
std::string nameOf(NameTable table, int value);

/// `valueOf("PanelID", "RoleBagPanel")`. Absent when the table or the member is unknown.
std::optional<int> valueOf(std::string_view table, std::string_view member);

template <Named Enum>
std::optional<Enum> valueOf(std::string_view member) {
    const std::optional<int> value = valueOf(nameTable(Enum{}), member);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <Named Enum>
std::string nameOf(Enum member) {
    return nameOf(nameTable(member), static_cast<int>(member));
}

/// Reads "MODULE_ID_SIGN Get_Reward". The function is a member of one of the module's tables, or a number.
std::optional<ModuleFunction> functionOf(std::string_view text);
/// The text that `functionOf` reads.
std::string nameOf(ModuleFunction function);

}  // namespace protocol
