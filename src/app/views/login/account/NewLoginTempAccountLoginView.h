#pragma once

#include "app/views/login/account/AccountForm.h"
#include "app/views/login/account/AccountRecord.h"

/// The form of this device's guest: enter again, or go on to bind it.
class NewLoginTempAccountLoginView : public AccountForm {
public:
    explicit NewLoginTempAccountLoginView(AccountRecord account) : account_(std::move(account)) {}

protected:
    void onEnter() override;

private:
    AccountRecord account_;
};
