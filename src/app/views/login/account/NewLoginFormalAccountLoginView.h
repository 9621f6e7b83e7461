#pragma once

#include "app/views/login/account/AccountForm.h"
#include "app/views/login/account/AccountRecord.h"

/// The form of a registered account. It always asks for the password.
class NewLoginFormalAccountLoginView : public AccountForm {
public:
    explicit NewLoginFormalAccountLoginView(AccountRecord account) : account_(std::move(account)) {}

protected:
    void onEnter() override;

private:
    void onEyeClicked();

    AccountRecord account_;
    bool isPasswordShown_ = false;
};
