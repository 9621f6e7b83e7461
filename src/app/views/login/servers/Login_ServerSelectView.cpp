/*
 * Lets the player pick a server from a group's table or from two shortcuts, the recommended server
 * and the last one used. The pressed group button decides what the table shows:
 * `updateServerGroupPanels` fills `shownServers_`, and the cell callbacks index into it. Both ways
 * of picking set `curSelectedServerInfo_` and end in `onComfirm`, which announces the choice by a
 * local message and closes the view.
 */
#include "app/views/login/servers/Login_ServerSelectView.h"

#include "app/ConstColors.h"
#include "app/views/login/LoginMessages.h"
#include "core/AudioManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"

Login_ServerSelectView::Login_ServerSelectView(ServerCatalogue serverInfo, ServerRecord curSelectedServerInfo,
                                               std::optional<ServerRecord> recommendServerInfo,
                                               std::optional<ServerRecord> lastLoginServerInfo)
    : serverInfo_(std::move(serverInfo)),
      curSelectedServerInfo_(std::move(curSelectedServerInfo)),
      recommendServerInfo_(std::move(recommendServerInfo)),
      lastLoginServerInfo_(std::move(lastLoginServerInfo)) {}

void Login_ServerSelectView::onEnter() {
    addLayout("csb/Login/ServerSelect.csb");
    bindClick("Panel_1", &Login_ServerSelectView::close);
    bindClick("Button_Close", &Login_ServerSelectView::close);
    showShortcut(find("Panel_ServerInfo1"), recommendServerInfo_);
    showShortcut(find("Panel_ServerInfo2"), lastLoginServerInfo_);

    TableView& table = find<TableView>("ListView_1");
    // The callbacks are set before the first `reloadData`, which the last line of this method
    // brings about.
    table.onFillCell(guarded(&Login_ServerSelectView::updateServerInfoPanel));
    table.onCellTouched(guarded(&Login_ServerSelectView::tableCellTouched));

    ListView& groupList = find<ListView>("ListView_ServerGroup");
    for (const ServerCatalogue::Group& group : serverInfo_.serverGroups()) {
        const auto button = loadLayout("csb/Login/ServerGroupListCell.csb").as<Button>();
        button->setTitleText(group.groupName);
        addGroupButton(*button, group.serverList);
        // Inserting at 0 turns the order round: groups A, B and C appear as C, B, A.
        groupList.insertItem(button, 0);
    }
    Button& myServers = find<Button>("CheckBox_RecommendedServerGroup");
    addGroupButton(myServers, serverInfo_.myServersGroup());
    // The view opens on the player's own servers, without waiting for a click.
    updateServerGroupPanels(myServers, serverInfo_.myServersGroup());
}

void Login_ServerSelectView::showShortcut(Node& row, const std::optional<ServerRecord>& server) {
    Node& entry = row.find("Panel_touch");
    entry.setVisible(server.has_value());
    row.find("Text_None").setVisible(!server);
    if (!server) return;
    server->showOn(entry);
    // The handler holds a copy of the record. Reading it with `*server` is valid because the early
    // return above leaves only rows that have one.
    entry.onClick(guarded([this, server] {
        curSelectedServerInfo_ = *server;
        onComfirm();
    }));
}

void Login_ServerSelectView::addGroupButton(Button& button, const ServerCatalogue::Servers& servers) {
    // The button is held weakly, since a strong reference inside its own click handler would keep
    // it alive for good. The servers are copied for later clicks.
    button.onClick(Sound::Click, guarded([this, self = Weak<Button>(button), servers] {
                       // A click on the group already shown does nothing, so the table keeps its
                       // scroll position.
                       if (self.lock() != shownGroup_) updateServerGroupPanels(*self.lock(), servers);
                   }));
}

void Login_ServerSelectView::updateServerGroupPanels(Button& button,
                                                     const ServerCatalogue::Servers& servers) {
    // Unselecting comes first, so the new button ends up selected even if it is the same one. On
    // the first call there is no former button.
    if (shownGroup_) shownGroup_->setSelected(false);
    shownGroup_ = button;
    button.setSelected(true);

    // The table shows the catalogue backwards: servers 1, 2, 3 become 3, 2, 1, and a cell's index
    // refers to this turned order. The list must be replaced before `reloadData`, or cells would
    // be filled from the former group.
    shownServers_.assign(servers.rbegin(), servers.rend());
    find("Panel_Empty").setVisible(servers.empty());
    TableView& table = find<TableView>("ListView_1");
    table.reloadData(static_cast<int>(servers.size()));
    table.scrollToTop();
}

void Login_ServerSelectView::updateServerInfoPanel(Node& slot, int index) {
    const ServerRecord& server = shownServers_[index];
    const bool selected = server.serverID == curSelectedServerInfo_.serverID;
    server.showOn(slot);
    // Each mark is set for both cases, so a slot that was filled for another server before keeps
    // nothing of it.
    slot.find("Image_Nomal").setVisible(!selected);
    slot.find("Image_Selected").setVisible(selected);
    slot.find("Image_RecentLogin").setVisible(server.isLastLogin);
    // The mark for the last login wins: a new server that was also the last one used shows only
    // that.
    slot.find("Image_NewServer").setVisible(server.isNew && !server.isLastLogin);

    Label& level = slot.find<Label>("Text_Level");
    // A level of 0 or less hides the label, although its text is still set.
    level.setVisible(server.playerLevel > 0);
    level.setString(fmt::format("{}级", server.playerLevel));
    const Color color = selected ? TextColor::cl_white : TextColor::cl_little_yellow;
    level.setTextColor(color);
    slot.find<Label>("Text_ServerName").setTextColor(color);
}

void Login_ServerSelectView::tableCellTouched(int index) {
    curSelectedServerInfo_ = shownServers_[index];
    onComfirm();
}

void Login_ServerSelectView::onComfirm() {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    // The message is made from the member before `close`, while the view is certain to exist.
    postLoginMsg(LocalMsgID::LM_LOGIN_CHANGE_SELECTED_SERVER, curSelectedServerInfo_.toJson());
    close();
}
