/*
 * Renders a Json value as indented text and measures processor time between calls.
 * gameValue_toString starts a ValueDump, whose write method calls itself for nested tables,
 * collects finished lines and remembers the tables it has met; the lines are joined at the end.
 * Only trace_time keeps state from one call to the next, in the application's TraceClock.
 */
#include "app/DebugText.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "base/Log.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace {

std::string literal(const Json& value) {
    if (value.absent()) return "null";
    return value.isText() ? '"' + value.asText() + '"' : value.dump();
}

struct Entry {
    Json key;
    Json value;
};

/// A list counts from 1.
std::vector<Entry> sortedEntries(const Json& table) {
    std::vector<Entry> entries;
    if (table.isArray()) {
        // The size is read before the push, so the first element gets key 1.
        for (const Json& element : table) entries.push_back({entries.size() + 1, element});
        return entries;
    }
    for (const auto& [key, value] : table.members()) entries.push_back({key, value});
    // Numbers go first: among the texts, their two orders would contradict each other.
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        // Keys that give a number sort by value, so 9 comes before 10, where text order would put
        // "10" first. The rest share the pair (true, 0) and sort by their text.
        const std::optional<int64_t> number = entry.key.toInt64();
        return std::tuple(!number, number.value_or(0), entry.key.asText());
    });
    return entries;
}

struct ValueDump {
    void write(const Json& value, const std::string& name, size_t nameWidth, int level) {
        const std::string indent(2 + 4 * (level - 1), ' ');
        // The width must be at least the name's size, since the unsigned subtraction would wrap
        // around otherwise.
        const std::string head = indent + name + std::string(nameWidth - name.size(), ' ') + " = ";
        if (!value.isTable()) return lines.push_back(head + literal(value));
        // Tables stay in the list after they are written, so one that occurs twice side by side is
        // also shown as a reference the second time, not just one that contains itself.
        if (std::ranges::any_of(seen, [&](const Json& table) { return table.sharesWith(value); })) {
            return lines.push_back(head + "*REF*");
        }
        // Recorded before going down into the entries, otherwise a table that contains itself
        // would be expanded again at each level down to the limit.
        seen.push_back(value);
        // With a limit of 3, tables on levels 1 to 3 are opened and one on level 4 gets this mark.
        if (level > nestingLimit) return lines.push_back(head + "*MAX NESTING*");

        lines.push_back(indent + name + " = {");
        const std::vector<Entry> entries = sortedEntries(value);
        size_t width = 0;
        for (const Entry& entry : entries) width = std::max(width, literal(entry.key).size());
        for (const Entry& entry : entries) write(entry.value, literal(entry.key), width, level + 1);
        lines.push_back(indent + "}");
    }

    int nestingLimit;
    std::vector<std::string> lines = {};
    std::vector<Json> seen = {};
};

struct TraceClock : Object {
    std::optional<std::clock_t> previous;
};

}  // namespace

std::string gameValue_toString(const Json& value, std::string_view name, int nestingLimit) {
    ValueDump dump{nestingLimit};
    const std::string quoted = literal(name);
    dump.write(value, quoted, quoted.size(), 1);
    return join(dump.lines, "\n");
}

void trace_time(std::string_view label) {
    const std::clock_t now = std::clock();
    // The new time is stored in the same step that fetches the old one. The first call finds none
    // and logs nothing.
    if (const auto previous = std::exchange(appInstance<TraceClock>().previous, now)) {
        Log::debug("{}: {}", label, static_cast<double>(now - *previous) / CLOCKS_PER_SEC);
    }
}
