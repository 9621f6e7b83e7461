#pragma once

#include "app/views/world/setting/SettingPage.h"

/// What is drawn and heard, the social switches and the automatic purchases.
class BasicSettingPage : public SettingPage {
public:
    explicit BasicSettingPage(Node& dialog) : dialog_(dialog) {}

protected:
    void onEnter() override;

private:
    void bindNotReceive();
    void confirmLogout();

    Weak<Node> dialog_;
};
