/*
 * Turns what the client sends, and the game's own events, into triggers and finds something to
 * answer them. A trigger passes through raise, where an override may replace everything else, and
 * then through dispatch: ordinary rules, handlers, fallback rules. Rules and handlers may raise
 * further triggers, so the depth is counted. Replies leave through send, which drops them until
 * the character has entered and queues those with a delay for advance.
 */
#include "sandbox/game/Session.h"

#include "base/Log.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Social.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/links/Link.h"
#include "sandbox/rules/RuleRun.h"

namespace sandbox {
namespace {

constexpr int kDeepestNesting = 16;

}  // namespace

Session::Session(Backend& backend, Link& link, AccountId account, Character character)
    : backend_(backend), link_(link), account_(account), character_(std::move(character)) {
    addHandlers(*this);
}

void Session::enter() {
    Json visits = character_.section("visits");
    // Must be read before "last" is written below, or no character would ever count as new.
    isNew_ = !visits.has("last");
    visits.set("last", backend_.now);
    if (isNew_) {
        raise(events::kOutfit);
        raise(events::kCreate);
    }

    // Built after the two events above, so that it shows what the new character was given by them.
    const Ref<Message> greeting = get<Attributes>().greeting();
    entered_ = true;
    send(ServerMsgID::SM_ENTERGAME, greeting);
    for (const auto& handler : handlers_) handler->onEnter();
    send(ServerMsgID::SM_ENTERGAME_OVER);
    raise(events::kEnter);
}

void Session::receive(ClientMsgID id, const Message& message) {
    const auto* call = dynamic_cast<const JsonFunctionMessage*>(&message);
    const Trigger trigger = call ? Trigger({call->getModuleID(), call->function()}) : Trigger(id);
    if (raise(trigger, call ? call->data() : message.toJson())) return;
    // The set belongs to the backend, so a trigger's name is logged once for all the sessions that
    // share it.
    if (backend_.unanswered.insert(trigger.name()).second)
        Log::info("sandbox: no answer to {}", trigger.name());
}

void Session::advance(double seconds) {
    // Due times are compared with the backend's clock, not with the seconds passed in. Messages
    // due at the same time leave in the order in which they were queued.
    while (!delayed_.empty() && delayed_.begin()->first <= backend_.now) {
        const Outgoing due = delayed_.extract(delayed_.begin()).mapped();
        link_.send(due.id, due.message);
    }
    for (const auto& handler : handlers_) handler->onAdvance(seconds);
}

bool Session::raise(const Trigger& trigger, const Json& request) {
    if (nesting_ == kDeepestNesting) throw Error(trigger.name() + " runs itself without end");
    // Lowers the depth on each way out, exceptions included. The check above throws before the
    // depth is raised, so the count stays balanced.
    struct Nested {
        int& depth;
        ~Nested() { --depth; }
    } const nested{++nesting_};
    const auto override = backend_.overrides.find(trigger);
    if (override == backend_.overrides.end()) return dispatch(trigger, request);
    apply(override->second, {}, request);
    return true;
}

bool Session::dispatch(const Trigger& trigger, const Json& request) {
    const bool toAll = trigger.isEvent() && std::ranges::count(events::kBroadcast, trigger.name()) > 0;
    const std::span<const Rule> rules = backend_.content->scenarios.rulesFor(trigger);
    const auto isFallback = [](const Rule& rule) { return rule.body["fallback"].asBool(); };
    // Relies on the fallbacks standing last. For rules A, B and fallback F this is 2: A and B are
    // asked before the handlers, F after them. Without a fallback it is the number of rules, and
    // the second group is empty.
    const auto firstFallback = static_cast<size_t>(std::ranges::find_if(rules, isFallback) - rules.begin());
    bool answered = false;
    bool tooPoor = false;
    // True once a rule has answered for good.
    const auto ask = [&](std::span<const Rule> group) {
        for (const Rule& rule : group) {
            const RuleRun::Outcome outcome = RuleRun::apply(*this, rule, request);
            tooPoor |= outcome == RuleRun::Outcome::TooPoor;
            if (outcome != RuleRun::Outcome::Applied) continue;
            answered = true;
            // A rule with "continue" counts as an answer but lets the rest of its group and the
            // handlers have their turn; the fallbacks are then left out.
            if (!toAll && !rule.body["continue"].asBool()) return true;
        }
        return false;
    };
    const auto sayTooPoor = [&] {
        say("所需的物品或货币不足");
        return true;
    };

    if (ask(rules.first(firstFallback))) return true;
    // A rule that the character cannot pay for does not end the search, as a later one may apply.
    // Only when none has settled the request does the hint go out, in place of the handlers.
    if (tooPoor && !toAll) return sayTooPoor();
    // The |= does not stop early: each handler is asked, even after another has answered.
    for (const auto& handler : handlers_) answered |= handler->answer(trigger, request);
    if (answered && !toAll) return true;
    if (ask(rules.subspan(firstFallback))) return true;
    if (tooPoor && !toAll) return sayTooPoor();
    return answered;
}

void Session::apply(const Json& rule, const std::string& area, const Json& request) {
    const Area none{.name = area};
    const Area* named = backend_.content->scenarios.findArea(area);
    if (RuleRun::apply(*this, {named ? named : &none, rule}, request) == RuleRun::Outcome::TooPoor) {
        throw Error("the character lacks what this takes: " + rule.dump());
    }
}

Json Session::evaluate(std::string_view expression, const std::string& area) {
    const Scenarios& scenarios = backend_.content->scenarios;
    const Area none{.name = area};
    const Area* named = scenarios.findArea(area);
    AreaNames names(scenarios, named ? *named : none, this, {});
    // Qualified, because the plain name would find this method instead of the free function.
    return sandbox::evaluate(expression, names);
}

void Session::send(ServerMsgID id, const Ref<Message>& message, double delaySeconds) {
    if (!entered_) return;
    if (delaySeconds <= 0) return link_.send(id, message);
    // With the clock at 100 and a delay of 2.5, the message is due at 102.5 and leaves with the
    // first advance at or after that.
    delayed_.emplace(backend_.now + delaySeconds, Outgoing{id, message});
}

void Session::reply(ModuleID module, FuncID function, const Json& payload) {
    send(ServerMsgID::SM_ACK_JSONFUNCTION, SM_AckJsonFunction::create(module, function, payload));
}

void Session::say(const std::string& text) {
    const auto message = SM_TextMessage::create();
    message->setType(TextMessageType::MSGTYPE_HINT);
    message->setMsgContent(text);
    send(ServerMsgID::SM_TEXTMESSAGE, message);
}

}  // namespace sandbox
