#pragma once

#include <optional>

#include "app/views/login/servers/ServerCatalogue.h"
#include "app/views/stage/View.h"

class Button;

/// The popup in which the player picks a server. A tap on one posts `LM_LOGIN_CHANGE_SELECTED_SERVER` with
/// its record and closes the popup.
class Login_ServerSelectView : public View {
public:
    Login_ServerSelectView(ServerCatalogue serverInfo, ServerRecord curSelectedServerInfo,
                           std::optional<ServerRecord> recommendServerInfo,
                           std::optional<ServerRecord> lastLoginServerInfo);

protected:
    void onEnter() override;

private:
    void showShortcut(Node& row, const std::optional<ServerRecord>& server);
    void addGroupButton(Button& button, const ServerCatalogue::Servers& servers);
    void updateServerGroupPanels(Button& button, const ServerCatalogue::Servers& servers);
    void updateServerInfoPanel(Node& slot, int index);
    void tableCellTouched(int index);
    void onComfirm();

    ServerCatalogue serverInfo_;
    ServerRecord curSelectedServerInfo_;
    std::optional<ServerRecord> recommendServerInfo_;
    std::optional<ServerRecord> lastLoginServerInfo_;

    /// The list in the table, newest first, and its button.
    ServerCatalogue::Servers shownServers_;
    Ref<Button> shownGroup_;
};
