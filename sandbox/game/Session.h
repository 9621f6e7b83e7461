#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Error.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Handler.h"
#include "sandbox/rules/Outgoing.h"

namespace sandbox {

class Link;

/// One character in the game. It hands each request to the scenario rules, and then to the handlers.
class Session {
public:
    Session(Backend& backend, Link& link, AccountId account, Character character);

    /// Sends everything that a client needs on entering; a new character is first given its start.
    void enter();
    void receive(ClientMsgID id, const Message& message);
    void advance(double seconds);

    /// Answers a request or an event. False when nothing did. An event of `events::kBroadcast` goes to every
    /// rule that applies and to the handlers; anything else only to the first.
    bool raise(const Trigger& trigger, const Json& request = {});
    bool raise(std::string_view trigger, const Json& request = {}) {
        return raise(Trigger::parse(trigger), request);
    }
    /// Applies a rule that stands in no file, with the names of the file `area`, if there is one.
    void apply(const Json& rule, const std::string& area = {}, const Json& request = {});
    Json evaluate(std::string_view expression, const std::string& area = {});

    void send(ServerMsgID id, const Ref<Message>& message = nullptr, double delaySeconds = 0);
    void reply(ModuleID module, FuncID function, const Json& payload);
    /// A notice from the system, which the client shows.
    void say(const std::string& text);

    Backend& backend() { return backend_; }
    AccountId account() const { return account_; }
    Character& character() { return character_; }
    const Realm& realm() const { return *findRealm(character_.realm()); }
    /// True while the character is played for the first time.
    bool isNew() const { return isNew_; }
    /// False while a new character is given its start, of which the client is told nothing.
    bool hasEntered() const { return entered_; }

    template <class H>
    void add() {
        handlers_.push_back(std::make_unique<H>(*this));
    }
    template <class H>
    H& get() {
        for (const auto& handler : handlers_) {
            if (auto* found = dynamic_cast<H*>(handler.get())) return *found;
        }
        throw Error("a handler has no line in Handlers.cpp");
    }

private:
    bool dispatch(const Trigger& trigger, const Json& request);

    Backend& backend_;
    Link& link_;
    AccountId account_;
    Character character_;
    std::vector<std::unique_ptr<Handler>> handlers_;
    /// By the time at which they are due.
    std::multimap<double, Outgoing> delayed_;
    bool isNew_ = false;
    bool entered_ = false;
    int nesting_ = 0;
};

}  // namespace sandbox
