#pragma once

#include "core/Listening.h"

class LM_ShowLoading;

/// Moves the root scene between logging in, loading and reconnecting. It starts with the login view.
class Phases : public Model {
public:
    Phases();

    /// The common way out of a kick-off, a logout or a reconnect that gives up: closes the links, leaves the
    /// game and ends on exactly one new login view.
    static void returnToLogin();

private:
    static void showLoginView();
    static void onShowLoading(const LM_ShowLoading& request);
    static void onStartAutoConnect();
    static void onReLogin();
    static void onGameLinkClosed();
    static void onSDKLogoutCompleted(const Json& data);
};
