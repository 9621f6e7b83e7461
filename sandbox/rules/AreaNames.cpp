/*
 * Gives the names in one scenario file's rules their values and carries out the rules' writes.
 * Reads look in the character's saved section first and fall back on the file's own data; writes
 * go only to the section. Templates are expanded by a nested AreaNames for the file that holds
 * them.
 */
#include "sandbox/rules/AreaNames.h"

#include "base/Error.h"
#include "protocol/Names.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Functions.h"

namespace sandbox {
namespace {

constexpr int kDeepestTemplate = 16;

// An empty array is addressed by text like a record, since it has no elements to count.
Json at(const Json& table, const Json& key) {
    return table.isArray() && !table.empty() ? table[key.asInt64(-1)] : table[key.asText()];
}

void putAt(Json& table, const Json& key, const Json& value) {
    if (!table.isArray() || table.empty()) return table.set(key.asText(), value);
    if (value.absent()) return table.removeAt(key.asInt(-1));
    table.setAt(key.asInt(-1), value);
}

}  // namespace

Json AreaNames::variablesOf(const Area& area) const {
    return session_->character().section("scenario " + area.name);
}

// Nothing means an unknown name, while an absent Json means a known one in a dry run. A variable
// that neither the character nor the file sets is 0.
std::optional<Json> AreaNames::valueIn(const Area& area, const std::string& name) {
    if (area.variables.contains(name)) {
        if (isDryRun()) return Json();
        if (const Json value = variablesOf(area)[name]; value.present()) return value;
        const Json first = area.data[name];
        return first.present() ? first : Json(0);
    }
    const Json pattern = area.templates[name];
    if (pattern.absent()) return std::nullopt;
    // Sixteen expansions may nest; a template asked for inside the sixteenth throws.
    if (depth_ == kDeepestTemplate) throw Error("the template " + name + " holds itself");
    AreaNames inner(scenarios_, area, session_, request_, depth_ + 1);
    return expand(pattern, inner);
}

std::optional<Json> AreaNames::value(const std::string& name) {
    if (name == "req") return request_;
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        std::optional<Json> own = valueIn(area_, name);
        return own ? own : readFact(name, session_);
    }
    const std::string owner = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);
    // Once an area has the owner's name its answer is final, and the constants are not tried.
    if (const Area* area = scenarios_.findArea(owner)) return valueIn(*area, member);
    if (const std::optional<int> constant = protocol::valueOf(owner, member)) return Json(*constant);
    return std::nullopt;
}

std::optional<Json> AreaNames::call(const std::string& function, const std::vector<Json>& arguments) {
    return callFunction(function, arguments, session_);
}

// A variable of this file wins over an area of the same name. Otherwise `shop.gold` drops `shop`
// from the place and writes `gold` in that area.
void AreaNames::write(std::vector<Json> place, Json (*change)(Json, Json), const Json& operand) {
    const Area* area = &area_;
    if (!area->variables.contains(place[0].asText()) && place.size() > 1) {
        if (const Area* other = scenarios_.findArea(place[0].asText())) {
            area = other;
            place.erase(place.begin());
        }
    }
    const std::string name = place[0].asText();
    if (!area->variables.contains(name)) throw Error("unknown name " + name);
    if (isDryRun()) return;

    Json table = variablesOf(*area);
    // The first write works on a copy, so that the file's data keeps its initial values for other
    // characters.
    if (!table.has(name)) table.set(name, area->data[name].clone());
    // Stops one key short: for `gifts[2].state` it ends at the table of gift 2, making a record
    // wherever none stands.
    for (const Json& key : std::span(place).first(place.size() - 1)) {
        if (!at(table, key).isTable()) putAt(table, key, Json::object());
        table = at(table, key);
    }
    putAt(table, place.back(), change(at(table, place.back()), operand));
}

}  // namespace sandbox
