#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "base/Runtime.h"

enum class UI_VISIBLE_ID;

/// What the root scene shares with every screen. It outlasts a stay in the game.
struct ShellState : Object {
    static ShellState& getInstance() { return appInstance<ShellState>(); }

    /// Whether a review build must leave this element out.
    bool isHiddenForRevision(UI_VISIBLE_ID element) const {
        return g_isForRevision && g_uiVisibleInfo.contains(element);
    }

    /// The store's product for each recharge item.
    std::map<std::string, std::string> g_iapProductInfoTable;
    bool g_isHaveLogoutButton = false;
    /// A review build: the server parameters switched hot update off.
    bool g_isForRevision = false;
    /// The flags that the server sent. Any value counts, 0 included.
    std::map<UI_VISIBLE_ID, Json> g_uiVisibleInfo;
    /// The last-login account record, as JSON text.
    std::string g_lastLoginUserAccountInfo;
    /// True between a jump to a cross-server area and the jump back.
    bool g_isCrossServerState = false;
    std::string g_crossServerSessionID;
};
