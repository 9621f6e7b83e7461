#pragma once

#include "app/views/stage/View.h"
#include "app/views/world/setting/AccountPages.h"

class SettingView;
struct HttpResponse;

/// The player's card, the switch of character and, for the game's own accounts, their web pages and the
/// logout.
class PersonalPage : public View {
public:
    explicit PersonalPage(SettingView& dialog);

protected:
    void onEnter() override;
    void onExit() override { endRequest(); }

private:
    void showCard();
    void bindAccountButtons();
    void showBindState();
    /// Tells a guest why not, and gives true then.
    bool refuseGuest(std::string text);

    /// An account page needs a time stamp from its service first.
    void startAction(AccountAction action);
    void onTimeStamp(AccountAction action, const HttpResponse& response);
    void onGetTimeStampTimeOut();
    void endRequest();

    Weak<SettingView> dialog_;
    Handle request_;
    Handle getTimeStampTimeOutEntry_;
    Weak<Node> mask_;
};
