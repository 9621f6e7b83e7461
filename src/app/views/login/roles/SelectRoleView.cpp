/*
 * Keeps the latest character list both as received text and in parsed form, and draws it into two
 * slots. A new list from the server replaces both forms and redraws everything. Clicks move the
 * selection, ask for a deletion, enter the game or pass the text on to the creation screen. The
 * delete and enter handlers index the list by the selection, so their buttons are enabled only
 * while the list has a role.
 */
#include "app/views/login/roles/SelectRoleView.h"

#include "app/Const.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/roles/CreateRoleView.h"
#include "app/views/stage/MainView.h"
#include "core/NetManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Login.h"

namespace {

constexpr const char* kSlots[] = {"Panel_1", "Panel_2"};
constexpr int kBoxZOrder = 1000;

}  // namespace

void SelectRoleView::show(const std::string& roleInfoStr) {
    MainView::getInstance()->addChild(make<SelectRoleView>(roleInfoStr), ViewZOrder::selectRolesZOrder,
                                      ViewTag::selectRolesViewTag);
}

// The constructor calls this before the layout is loaded, so it may touch data only. Drawing is
// left to `updateRoleInfoDisplay`.
void SelectRoleView::initRoleInfo(const std::string& roleInfoStr) {
    roleInfoStr_ = roleInfoStr;
    list_ = CharacterList(roleInfoStr);
    // The selection must name one of the two slots: an index of 1 stays, while 2 or more falls
    // back to 0.
    if (list_.selected >= std::size(kSlots)) list_.selected = 0;
}

void SelectRoleView::onEnter() {
    // The layout has to be loaded first, because the bindings and the drawing below look up its
    // nodes by name.
    open("csb/Login/SelectRole.csb", ViewTag::createRolesViewTag);
    bindClick("Button_DeleteRole", &SelectRoleView::onDeleteRoleButtonClicked);
    bindClick("Button_EnterGame", &SelectRoleView::onEnterGameButtonClicked);
    bindClick("Image_NoRole", &SelectRoleView::jumpToCreateRoleView);
    for (size_t slot = 0; slot < std::size(kSlots); ++slot)
        bindClick(kSlots[slot], guarded([this, slot] { onRoleInfoPanelClicked(slot); }));
    updateRoleInfoDisplay();
}

void SelectRoleView::onRoleInfo(const std::string& roleInfoStr) {
    initRoleInfo(roleInfoStr);
    updateRoleInfoDisplay();
}

void SelectRoleView::updateRoleInfoDisplay() {
    for (size_t slot = 0; slot < std::size(kSlots); ++slot) showSlot(slot);
    const bool hasRole = !list_.empty();
    find("Button_DeleteRole").setEnabled(hasRole);
    find("Button_EnterGame").setEnabled(hasRole);
    find("Node_Animation").setVisible(hasRole);
    find("Panel_RoleDesc").setVisible(hasRole);
    find("Image_NoRole").setVisible(!hasRole);
    // Redraws skip the entrance, so a change of selection goes straight to the loop or the still
    // picture.
    if (hasRole) showFigure(list_.roles[list_.selected], Entrance::Skip);
}

void SelectRoleView::showSlot(size_t slot) {
    Node& panel = find(kSlots[slot]);
    // With one role, slot 0 is taken and slot 1 offers creation. An empty slot never counts as
    // selected, so with no roles both look unselected although the index is still 0.
    const bool taken = slot < list_.roles.size();
    const bool selected = taken && slot == list_.selected;
    for (const char* name : {"Sprite_Selected", "m_spBeSelected"}) panel.find(name).setVisible(selected);
    panel.find("Sprite_Unselected").setVisible(!selected);
    for (const char* name : {"Image_Avatar", "Text_Level", "Text_Name"}) panel.find(name).setVisible(taken);
    for (const char* name : {"Sprite_NoRole", "m_spCreateRole"}) panel.find(name).setVisible(!taken);
    // The avatar and labels of an empty slot keep their former contents, which do not show because
    // they were hidden above.
    if (!taken) return;

    const RoleInfo& role = list_.roles[slot];
    panel.find<Sprite>("Image_Avatar").setPicture(fmt::format("ui_common_role_{}.png", role.lookNumber()));
    panel.find<Label>("Text_Level").setString(fmt::format("{}级", role.Level));
    panel.find<Label>("Text_Name").setString(role.Name);
}

void SelectRoleView::onRoleInfoPanelClicked(size_t slot) {
    if (slot >= list_.roles.size()) return jumpToCreateRoleView();
    // `std::exchange` stores the new index and returns the old one. With slot 0 selected, a click
    // on slot 1 redraws, while a click on slot 0 changes nothing and does not restart the figure's
    // animation.
    if (std::exchange(list_.selected, slot) != slot) updateRoleInfoDisplay();
}

void SelectRoleView::onDeleteRoleButtonClicked() {
    // A new list may move the selection while the box is open.
    const auto deleteRole = unowned([name = list_.roles[list_.selected].Name] {
        // The request is built only on confirmation, with the name that was selected when the box
        // was opened.
        const auto request = CM_DeleteChar::create();
        request->setCharName(name);
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_DB_DELETECHR, request);
    });
    // Nothing is taken out of `list_` here. The slots change when a new list arrives through
    // `onRoleInfo`.
    MessageBoxView::showMessageBoxView(
        {.text = "<font color='0xffffffff'>确定删除该角色？</font><br/><br/>"
                 "<font color='0xffff0000'>提醒：删除后将无法恢复，请谨慎操作！</font>",
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(deleteRole)},
        this, kBoxZOrder);
}

void SelectRoleView::onEnterGameButtonClicked() {
    enterGameAs(list_.roles[list_.selected].Name);
}

void SelectRoleView::jumpToCreateRoleView() {
    // Creation receives the text of the latest list, not the one this view was opened with, since
    // `initRoleInfo` stores each new one.
    CreateRoleView::show(roleInfoStr_);
}
