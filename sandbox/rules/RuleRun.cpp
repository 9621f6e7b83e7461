#include "sandbox/rules/RuleRun.h"

#include "base/Error.h"
#include "protocol/Names.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

constexpr std::string_view kRuleKeys[] = {"note", "on",   "match", "let",   "if",       "unless",  "take",
                                          "set",  "add",  "push",  "clear", "give",     "change",  "attr",
                                          "say",  "send", "run",   "with",  "continue", "fallback"};
constexpr std::string_view kGoodsKeys[] = {"item", "count", "recog", "fields", "to"};

void requireKnownKeys(const Json& record, std::span<const std::string_view> known) {
    for (const auto& [key, value] : record.members()) {
        if (std::ranges::count(known, key) == 0) throw Error("unknown name " + key);
    }
}

}  // namespace

RuleRun::RuleRun(const Scenarios& scenarios, const Rule& rule, Session* session, const Json& request)
    : scenarios_(scenarios),
      rule_(rule),
      session_(session),
      request_(request),
      area_(scenarios, *rule.area, session, request) {}

RuleRun::Outcome RuleRun::apply(Session& session, const Rule& rule, const Json& request) {
    return RuleRun(session.backend().content->scenarios, rule, &session, request).runNamingFaults();
}

void RuleRun::check(const Scenarios& scenarios, const Rule& rule) {
    RuleRun(scenarios, rule, nullptr, {}).runNamingFaults();
}

std::vector<Json::Member> RuleRun::writesOf(const Json& verb) {
    if (verb.isObject()) return verb.members();
    std::vector<Json::Member> writes;
    for (const Json& place : asList(verb)) writes.emplace_back(place.asText(), 1);
    return writes;
}

RuleRun::Outcome RuleRun::runNamingFaults() {
    try {
        return run();
    } catch (const Error& error) {
        if (!rule_.body.has("on")) throw;  // it stands in no file
        throw Error(
            fmt::format("{}.json, rule on {}: {}", rule_.area->name, rule_.body["on"].dump(), error.what()));
    }
}

RuleRun::Outcome RuleRun::run() {
    requireKnownKeys(rule_.body, kRuleKeys);
    if (!applies() && session_) return Outcome::Skipped;
    const Json price = goods("take");
    if (session_ && !session_->get<Bag>().take(price)) return Outcome::TooPoor;

    write("set", [](Json, Json value) { return value; });
    write("add", [](Json former, Json amount) { return Json(former.asReal() + amount.asReal()); });
    write("push", [](Json former, Json element) {
        Json list = former.isArray() ? former : Json::array();
        list.push(element);
        return list;
    });
    write("clear", [](Json, Json) { return Json(); });

    const Json gifts = goods("give");
    const Json changes = asList(expanded("change"));
    if (session_) {
        session_->get<Bag>().give(gifts);
        for (const Json& fields : changes) session_->get<Bag>().change(fields);
    }
    setAttributes();
    send();
    raise();
    return Outcome::Applied;
}

bool RuleRun::applies() {
    bool holds = true;
    for (const auto& [field, wanted] : expanded("match").members()) holds &= request_[field] == wanted;
    if (!holds && session_) return false;
    for (const auto& [name, pattern] : rule_.body["let"].members())
        names_.define(name, expand(pattern, names_));
    for (const Json& test : asList(rule_.body["if"])) holds &= isTrue(evaluate(test.asText(), names_));
    for (const Json& test : asList(rule_.body["unless"])) holds &= !isTrue(evaluate(test.asText(), names_));
    return holds;
}

Json RuleRun::goods(std::string_view verb) {
    Json list = asList(expanded(verb));
    for (const Json& entry : list) requireKnownKeys(entry, kGoodsKeys);
    return list;
}

void RuleRun::write(std::string_view verb, Json (*change)(Json, Json)) {
    for (const auto& [place, pattern] : writesOf(rule_.body[verb])) {
        area_.write(evaluatePlace(place, names_), change, expand(pattern, names_));
    }
}

void RuleRun::setAttributes() {
    for (const auto& [name, pattern] : rule_.body["attr"].members()) {
        const Json value = expand(pattern, names_);
        if (const auto type = protocol::valueOf<IntValueType>(name)) {
            if (session_) session_->get<Attributes>().set(*type, value.asInt64());
        } else if (const auto text = protocol::valueOf<StrValueChangeType>(name)) {
            if (session_) session_->get<Attributes>().setText(*text, value.asText());
        } else if (const auto ability = protocol::valueOf<AllTAbility>(name)) {
            if (session_) session_->get<Attributes>().setBonus(*ability, value.asInt(), rule_.area->name);
        } else {
            throw Error("unknown name " + name);
        }
    }
}

void RuleRun::send() {
    const Json words = expanded("say");
    if (session_ && words.present()) session_->say(words.asText());

    const Json entries = rule_.body["send"];
    for (const Json& entry : entries[0].isText() ? Json::array({entries}) : asList(entries)) {
        const Outgoing outgoing = Outgoing::parse(asList(entry)[0].asText(), expand(entry[1], names_));
        const double delay = expand(entry[2], names_).asReal();
        if (session_) session_->send(outgoing.id, outgoing.message, delay);
    }
}

void RuleRun::raise() {
    const Json request = rule_.body.has("with") ? expanded("with") : request_;
    for (const Json& name : asList(rule_.body["run"])) {
        const Trigger trigger = Trigger::parse(name.asText());
        if (trigger.isEvent() && scenarios_.rulesFor(trigger).empty() &&
            std::ranges::count(events::kHandled, name.asText()) == 0) {
            throw Error("unknown name " + name.asText());
        }
        if (session_) session_->raise(trigger, request);
    }
}

}  // namespace sandbox
