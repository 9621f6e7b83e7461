#pragma once

#include "app/views/login/account/AccountForm.h"

/// The form that gives the guest a name and a password.
class NewLoginTempAccountBindView : public AccountForm {
protected:
    void onEnter() override;
};
