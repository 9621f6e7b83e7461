/*
 * Translates between the names of table members and their numbers, in both directions. Lookups by
 * table go through a cache of parsed declarations that each thread keeps for itself, so no lock is
 * needed. Lookups by a table's name first search the lists from Registry.h, and module functions
 * are resolved through the module's own tables.
 */
#include "protocol/Names.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/Text.h"
#include "protocol/Registry.h"

namespace protocol {
namespace {

std::optional<int> numberIn(std::string_view text) {
    const std::optional<int64_t> number = parseInt(text);
    // A number that does not fit an int is refused rather than cut down to a wrong one.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int> findValue(const std::vector<NamedValue>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &NamedValue::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

/// Scenario files ask for thousands of names, so each thread reads a table once.
const std::vector<NamedValue>& knownMembersOf(NameTable table) {
    // The key is the table's name alone, so two tables of one name would share the members of
    // whichever was asked first. It is a view, and the name's text must outlive the thread's
    // cache; the macros use string literals.
    thread_local std::map<std::string_view, std::vector<NamedValue>> known;
    const auto [entry, isNew] = known.try_emplace(table.name);
    if (isNew) entry->second = membersOf(table);
    return entry->second;
}

std::optional<std::string_view> findName(NameTable table, int value) {
    const std::vector<NamedValue>& members = knownMembersOf(table);
    const auto found = std::ranges::find(members, value, &NamedValue::value);
    return found == members.end() ? std::nullopt : std::optional(found->name);
}

}  // namespace

std::optional<int> valueOf(NameTable table, std::string_view member) {
    return findValue(knownMembersOf(table), member);
}

std::string nameOf(NameTable table, int value) {
    const std::optional<std::string_view> name = findName(table, value);
    return name ? std::string(*name) : std::to_string(value);
}

std::optional<int> valueOf(std::string_view table, std::string_view member) {
    for (const NameTable& shared : sharedTables()) {
        // The first table of that name decides: if it lacks the member, the result is empty and no
        // later table is tried.
        if (shared.name == table) return valueOf(shared, member);
    }
    for (const ModuleTable& row : moduleTables()) {
        if (row.functions.name == table) return valueOf(row.functions, member);
    }
    return std::nullopt;
}

std::optional<ModuleFunction> functionOf(std::string_view text) {
    const std::optional<ModuleID> module = valueOf<ModuleID>(takeUntil(text, ' '));
    if (!module) return std::nullopt;
    // A number wins over a name and is not checked against the module's tables.
    std::optional<int> function = numberIn(text);
    for (const ModuleTable& row : moduleTables()) {
        // Once a function is found, the remaining rows are skipped, so the first table that knows
        // the name wins.
        if (!function && row.module == *module) function = valueOf(row.functions, trim(text));
    }
    if (!function) return std::nullopt;
    return ModuleFunction{*module, *function};
}

std::string nameOf(ModuleFunction function) {
    const int number = function.function.value();
    std::optional<std::string_view> name;
    for (const ModuleTable& row : moduleTables()) {
        // A number that none of the module's tables names stays empty here and is written in
        // decimal, which functionOf reads back.
        if (!name && row.module == function.module) name = findName(row.functions, number);
    }
    return nameOf(function.module) + " " + (name ? std::string(*name) : std::to_string(number));
}

}  // namespace protocol
