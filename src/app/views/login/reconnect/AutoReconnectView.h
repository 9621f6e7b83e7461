#pragma once

#include <map>

#include "app/views/login/LoginRoad.h"
#include "app/views/login/account/AccountService.h"

/// Logs in again after the game link was lost, without asking the player, and selects the character that was
/// played. When a stage fails for good it returns to the login view.
class AutoReconnectView : public LoginRoad {
protected:
    void onEnter() override;

private:
    void onAccountReply(const AccountService::Reply& reply);
    void onServerList(std::vector<ServerRecord> servers) override;
    void onStageFailed(Stage stage) override;
    void onGameServerConnected() override;
    std::optional<Credentials> credentials() const override;
    void onLoginRefused() override;
    void onServerMessage() override;
    void onCharacterList(const std::string& roleInfoStr) override;

    AccountRecord lastLoginUserAccountInfoTable_;
    Credentials credentials_;
    std::map<Stage, int> failures_;
};
