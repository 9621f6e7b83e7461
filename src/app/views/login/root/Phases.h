#pragma once

#include <string>

#include "core/Listening.h"

class LM_ShowLoading;

/// Moves the root scene between logging in, loading and reconnecting. It starts with the login view.
class Phases : public Model {
public:
    Phases();

    /// The common way out of a kick-off, a logout or a reconnect that gives up: closes the links, leaves the
    /// game and ends on exactly one new login view, over which a box tells the `cause`. It is empty only
    /// where the player asked to leave or a server's own message has told why.
    static void returnToLogin(const std::string& cause);
    /// As `returnToLogin`, once the servers were lost: the login asks for their parameters again first.
    static void returnAfterLostLink(const std::string& cause);

private:
    static void showLoginView();
    static void onShowLoading(const LM_ShowLoading& request);
    static void onStartAutoConnect();
    static void onKickOff();
    static void onReLogin();
    static void onGameLinkClosed();
    static void onSDKLogoutCompleted(const Json& data);
};
