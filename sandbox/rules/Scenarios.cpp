#include "sandbox/rules/Scenarios.h"

#include "base/Error.h"
#include "protocol/functions/Recharge.h"
#include "sandbox/rules/RuleRun.h"

namespace sandbox {
namespace {

constexpr std::string_view kFileKeys[] = {"note", "data", "templates", "rules"};
constexpr ModuleFunction kDesktopPurchase{ModuleID::MODULE_ID_RECHARGE,
                                          RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE};

template <class F>
void withinFile(const std::string& name, F body) {
    try {
        body();
    } catch (const Error& error) {
        throw Error(fmt::format("{}.json: {}", name, error.what()));
    }
}

}  // namespace

Json asList(const Json& value) {
    if (value.absent()) return Json::array();
    return value.isArray() ? value : Json::array({value});
}

Scenarios::Scenarios(const std::vector<JsonFile>& files) {
    for (const JsonFile& file : files)
        areas_[file.name] = {file.name, file.content["data"], file.content["templates"]};
    for (const JsonFile& file : files) {
        withinFile(file.name, [&] {
            if (!file.content.isObject()) throw Error("must be a record with \"rules\"");
            for (const auto& [key, value] : file.content.members()) {
                if (std::ranges::count(kFileKeys, key) == 0) throw Error("unknown name " + key);
            }
            Area& area = areas_[file.name];
            for (const auto& [key, value] : area.data.members()) area.variables.insert(key);
            for (const Json& rule : file.content["rules"]) index(area, rule);
        });
    }
}

void Scenarios::index(Area& area, const Json& rule) {
    if (!rule.has("on")) throw Error("a rule has no \"on\"");
    for (const Json& trigger : asList(rule["on"])) {
        const Trigger parsed = Trigger::parse(trigger.asText());
        // Every paid order must reach the tally.
        if (parsed == Trigger(kDesktopPurchase))
            throw Error(parsed.name() + " is for no rule: deliver on @order");
        std::vector<Rule>& rules = rules_[parsed];
        const auto isFallback = [](const Rule& other) { return other.body["fallback"].asBool(); };
        rules.insert(rule["fallback"].asBool() ? rules.end() : std::ranges::find_if(rules, isFallback),
                     {&area, rule});
    }

    for (const char* verb : {"set", "add", "push"}) {
        if (!rule.has(verb)) continue;
        for (const auto& [place, value] : RuleRun::writesOf(rule[verb])) {
            const std::string name = place.substr(0, place.find_first_of(".["));
            if (name == area.name || !areas_.contains(name)) area.variables.insert(name);
        }
    }
}

void Scenarios::check() const {
    for (const auto& [trigger, rules] : rules_) {
        for (const Rule& rule : rules) RuleRun::check(*this, rule);
    }
}

std::span<const Rule> Scenarios::rulesFor(const Trigger& trigger) const {
    const auto found = rules_.find(trigger);
    return found == rules_.end() ? std::span<const Rule>() : found->second;
}

const Area* Scenarios::findArea(const std::string& name) const {
    const auto found = areas_.find(name);
    return found == areas_.end() ? nullptr : &found->second;
}

}  // namespace sandbox
