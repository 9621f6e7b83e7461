#pragma once

#include <optional>

#include "protocol/messages/Login.h"
#include "sandbox/game/Session.h"
#include "sandbox/links/Link.h"

namespace sandbox {

/// The game server: admission, login, the character list and then the game. Each stage is deaf to the
/// messages of the later ones.
class GameLink : public Link {
public:
    using Link::Link;
    Session* session() const override { return isOpen() ? session_.get() : nullptr; }

private:
    void handle(ClientMsgID id, const Message& message) override;
    void handleLobby(ClientMsgID id, const Message& message);

    void admit(const CM_GameConnect& request);
    void logIn(const std::string& loginText);
    std::optional<AccountId> identify(const std::string& name, const std::string& password);
    std::optional<Backend::Ticket> redeem(const std::string& ticket);

    std::vector<Character> characters() const;
    std::optional<Character> characterNamed(const std::string& name) const;
    void sendCharacters();
    void createCharacter(const std::string& creationText);
    void enter(const Character& character);

    const Realm* realm_ = nullptr;
    std::optional<AccountId> account_;
    std::unique_ptr<Session> session_;
};

}  // namespace sandbox
