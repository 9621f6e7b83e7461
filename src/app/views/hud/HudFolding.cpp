#include "app/views/hud/HudFolding.h"

#include <algorithm>

#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "app/views/stage/View_Guide.h"
#include "protocol/messages/Hud.h"

namespace {

struct ServerGroup {
    ButtonID id;
    std::string_view node;
    bool hidesWhenDisabled = false;
};

constexpr ServerGroup kServerGroups[] = {
    {ButtonID::BUTTONID_UPPERGROUP, "panel_activity/panel_on"},
    {ButtonID::BUTTONID_UPPERCROSS, "panel_activity/panel_cross"},
    {ButtonID::BUTTONID_RIGHTGROUP, "panel_dynamic", true},
    {ButtonID::BUTTONID_AUCTION_PARENT, "panel_charge/Panel_child"},
};

/// Between the rows of the HUD's top buttons.
constexpr float kRowPitch = 68;
constexpr int kActivityRows = 2;

/// How many of the top rows the activity group fills now: both while it is out, one for the cross-server
/// button or the unfolding toggle alone, none when the screen is cleared.
int activityRows(const Node& activity) {
    if (!activity.isVisible()) return 0;
    if (!activity.find("panel_on").isVisible()) return 1;
    const auto& lower = activity.find("panel_down").getChildren();
    const bool lowerShown =
        std::ranges::any_of(lower, [](const Ref<Node>& button) { return button->isVisible(); });
    return lowerShown ? kActivityRows : 1;
}

void showToggleState(const Node& toggle, bool groupShown) {
    toggle.find("img_hide").setVisible(groupShown);
    toggle.find("img_show").setVisible(!groupShown);
}

}  // namespace

void HudFolding::onEnter() {
    onLocal(LocalMsgID::LM_SHOW_TASK_LIST, &HudFolding::showTaskList);
    root().find("btn_op_charge").onClick(Sound::Tab, guarded(&HudFolding::switchChargeOp));
    root().find("btn_clearScreen").onClick(Sound::Tab, guarded(&HudFolding::swtichGameStageShowStatus));
    onLocal(LocalMsgID::LM_KIV_ACTION_SWTICHMAINUIVIEW_BOTTOMPANEL,
            &HudFolding::onAction_switchBottomButtonGroups);
    onLocal(LocalMsgID::LM_RESTORE_BATTLE_UI, &HudFolding::clickMap);
    onNet<SM_ShowExtButton>(NetMsgID::SM_SHOW_EXTBUTTON, &HudFolding::onShowExtButton);
    switchOpEx(false);
    everyFrame(guarded([this](double) { reflowTopRows(); }));
}

// Whatever hides the activity rows (the cross-server layout, folding, switches), the upper charge row moves
// up into the first free row of the one grid; the lower one keeps its place under the map.
void HudFolding::reflowTopRows() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    const int rows = activityRows(root().find("panel_activity"));
    if (!lower || rows == shownRows_) return;
    if (!homes_) homes_ = ChargeHomes{charge.getContentSize(), charge.getPosition(), lower->getPosition()};
    shownRows_ = rows;
    // The slot grows upwards from where its foot stands, which its upper row follows; the lower row stays.
    const float rise = static_cast<float>(kActivityRows - rows) * kRowPitch;
    charge.setContentSize({homes_->size.width, homes_->size.height + rise});
    charge.setPosition(homes_->foot);
    lower->setPosition(homes_->lowerRow);
}

void HudFolding::switchOpEx(bool show) {
    const Node& operations = root().find("panel_op");
    operations.find("panel_mainMenuContainer").setVisible(show);
    operations.find("panel_op_right").setVisible(!show);
    showToggleState(operations.find("btn_op_switch"), show);
    isSwitch_ = show;
    if (!show) View_Guide::removeGuideFloatPanelByPath("mainmenu");
}

void HudFolding::switchChargeOpEx(bool show) {
    showToggleState(root().find("btn_op_charge"), show);
    root().find("panel_charge").setVisible(show);
    isChargeShown_ = show;
}

void HudFolding::swtichGameStageShowStatusEx(bool show) {
    showToggleState(root().find("btn_clearScreen"), show);
    isStageShown_ = show;
    switchChargeOpEx(show);
    root().find("panel_activity").setVisible(show);
    hud().panel_taskAndTroop().TaskAction(!show, true);
    if (!show) showMainMenu_ = isSwitch_;
    if (showMainMenu_) switchOpEx(show);
    root().find("panel_dynamic/node_member").setVisible(show);
}

void HudFolding::showTaskList() {
    hud().panel_taskAndTroop().TaskAction(false);
}

void HudFolding::onShowExtButton(const SM_ShowExtButton& message) {
    for (const ServerGroup& group : kServerGroups) {
        if (group.id != message.getButtonID()) continue;
        const ButtonStatus status = message.getOperType();
        const bool hides =
            status == ButtonStatus::invisible || (status == ButtonStatus::disable && group.hidesWhenDisabled);
        if (hides || status == ButtonStatus::visible) root().find(group.node).setVisible(!hides);
    }
}
