/*
 * Makes broken variants of a text, each with one thing wrong. `damagesOf` parses it and hands a
 * table to `replacementsOf`, which offers other values for the whole and goes into the members
 * through `addDamagesOfField`. Text members go back to `damagesOf`, so JSON nested in text is
 * reached as well.
 */
#include "tests/harness/abuse/Damage.h"

namespace {

/// `Json` holds no null, so the damaged text is put together around this mark.
constexpr std::string_view kMark = "@damaged@";

constexpr std::string_view kValues[] = {"null", R"("x")", R"("")", "true", "{}", "[7]", "0", "-1", "1000"};

/// What may stand in the place of `value`, as JSON.
std::vector<Damage> replacementsOf(const Json& value);

void addDamagesOfField(const Json& table, const std::string& key, std::vector<Damage>& damages) {
    Json marked = table.clone();
    Json without = table.clone();
    if (table.isArray()) {
        marked.setAt(0, kMark);
        without.removeAt(0);
    } else {
        marked.set(key, kMark);
        without.set(key, {});
    }
    damages.push_back({"." + key + ": missing", without.dump()});

    const std::string around = marked.dump();
    const std::string mark = Json(kMark).dump();
    for (const Damage& inner : replacementsOf(table.isArray() ? table[0] : table[key])) {
        // For `{"count":5}` the marked text is `{"count":"@damaged@"}`; putting `null` in place of
        // the mark and its quotes gives `{"count":null}`.
        damages.push_back({"." + key + inner.what,
                           std::string(around).replace(around.find(mark), mark.size(), inner.text)});
    }
}

std::vector<Damage> replacementsOf(const Json& value) {
    std::vector<Damage> damages;
    for (const std::string_view other : kValues) {
        // A value equal to the original would damage nothing.
        if (other != value.dump()) damages.push_back({": " + std::string(other), std::string(other)});
    }
    if (value.isArray() && !value.empty()) addDamagesOfField(value, "0", damages);
    for (const auto& [key, member] : value.members()) addDamagesOfField(value, key, damages);
    if (value.isText()) {
        for (const Damage& inner : damagesOf(value.asText()))
            damages.push_back({inner.what, Json(inner.text).dump()});
    }
    return damages;
}

}  // namespace

std::vector<Damage> damagesOf(const std::string& text) {
    const Json table = Json::parse(text);
    std::vector<Damage> damages = table.isTable() ? replacementsOf(table) : std::vector<Damage>();
    if (table.isTable()) damages.push_back({": no text", ""});
    // "a,b" becomes `a<{"%s{}/`: cut at the first separator, then given a tail that is not JSON.
    damages.push_back({": malformed", text.substr(0, text.find_first_of(",/#|")) + R"(<{"%s{}/)"});
    return damages;
}
