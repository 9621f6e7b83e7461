#pragma once

#include "app/views/login/LoginView.h"
#include "app/views/login/account/AccountService.h"

/// The login at the game's own account service: as a guest, with an account, by registering one, or by
/// binding the guest to one. The service's access token is the name with which the game server is entered.
class AccountLoginView : public LoginView {
protected:
    void onEnter() override;

private:
    using Reply = AccountService::Reply;

    void startAccountStep() override;
    void returnToAccountStep() override;
    std::optional<Credentials> credentials() const override { return credentials_; }
    void onLoginAccepted(const SM_LoginAck& answer) override;

    void showFormFor(const AccountRecord& account);
    void onChangeSelectedUserAccount(const Ref<Message>& payload);
    void onShowInitLoginView();
    void onShowTempAccountLoginView();
    void onShowTempAccountBindView();
    void onRetrievePassword();

    void onTempAccountLogin();
    void onFormalAccountLogin(const Ref<Message>& payload);
    void onRegister(const Ref<Message>& payload);
    void onBindAccount(const Ref<Message>& payload);
    /// `again` starts it over, for the player who is offered a retry.
    void startFlow(LoginType flow, Callback<> again);
    /// Ends the flow on a failure, and otherwise goes on with `next`.
    AccountService::OnReply ifAccepted(AccountService::OnReply next);
    void logInFormally(const AccountRecord& account);
    void finishFlow(const AccountRecord& account, const Reply& reply);

    void showDevelopmentLogin();
    void logInForDevelopment(const std::string& userName, const std::string& password);

    /// Changes only by the player's choice, or once the service has accepted an account.
    AccountRecord curSelectedUserAccountInfoTable_;
    /// None before the first request, and for the development login.
    std::optional<LoginType> loginType_;
    Credentials credentials_;
    Handle request_;
    Callback<> startAgain_;
};
