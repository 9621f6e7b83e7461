#pragma once

#include "app/views/login/account/AccountForm.h"

/// The first-login form: register, start as a guest, or go to an existing account.
class NewLoginInitView : public AccountForm {
protected:
    void onEnter() override;
};
