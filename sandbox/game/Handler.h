#pragma once

#include <functional>
#include <map>

#include "protocol/Message.h"
#include "sandbox/rules/Trigger.h"

namespace sandbox {

class Session;

/// One duty of the game server for one character, such as the bag. It is made on entering the game, says in
/// its constructor what it answers, and keeps what must last in a section of the character. Each has one line
/// in Handlers.cpp. Scenario rules are asked before it.
class Handler {
public:
    explicit Handler(Session& session) : session_(session) {}
    Handler(const Handler&) = delete;
    virtual ~Handler() = default;

    /// Sends the client its first state, after `SM_ENTERGAME` and before `SM_ENTERGAME_OVER`.
    virtual void onEnter() {}
    virtual void onAdvance(double /*seconds*/) {}

    /// False when this handler does not answer `trigger`.
    bool answer(const Trigger& trigger, const Json& request);

protected:
    /// A typed message.
    template <class Self, class M>
    void on(ClientMsgID id, void (Self::*method)(const M&)) {
        answers_[id] = [this, method](const Json& fields) {
            M message;
            message.fill(fields);
            (static_cast<Self*>(this)->*method)(message);
        };
    }
    /// A JSON function, an event or a message without a body, by the name that a rule would use.
    template <class Self>
    void on(std::string_view trigger, void (Self::*method)(const Json&)) {
        answers_[Trigger::parse(trigger)] = std::bind_front(method, static_cast<Self*>(this));
    }

    Session& session_;

private:
    std::map<Trigger, std::function<void(const Json&)>> answers_;
};

/// Gives a new session its handlers.
void addHandlers(Session& session);

}  // namespace sandbox
