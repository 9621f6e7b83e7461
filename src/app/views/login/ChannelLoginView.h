#pragma once

#include "app/views/login/LoginView.h"

/// The login of a build for a sales channel, whose SDK identifies the player through the app shell.
class ChannelLoginView : public LoginView {
protected:
    void onEnter() override;

private:
    void startAccountStep() override;
    void returnToAccountStep() override { showFirstLoginNode(); }
    void onEnterGameNode(Node& node) override;
    std::optional<Credentials> credentials() const override;
    void onLoginAccepted(const SM_LoginAck& answer) override;

    void initSDK();
    void onSdkInitFinished();
    void onSDKLoginCompleted(const Json& data);

    /// The channel's session identifier is its name, and the channel's user identifier its password.
    std::optional<AccountRecord> account_;
};
