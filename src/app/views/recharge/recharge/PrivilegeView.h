#pragma once

#include "app/views/stage/Window.h"

/// The VIP service window: the service's contact, uncovered once the player has recharged enough, and a form
/// that sends the player's QQ and phone numbers. Add it with `UIRootView::addPrivilegeView`.
class PrivilegeView : public Window {
public:
    void showPrivilegeConfigView(const Json& info);
    void showChangeInfo(const Json& change);
    void openCommitInfoView();

protected:
    void onOpen() override;

private:
    std::string hint_;
};
