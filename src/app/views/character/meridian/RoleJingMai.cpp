/*
 * Shows the chart of the current layer beside the cost, level, attributes and prize skill of the
 * described point. A tap on the chart sends a query, and its answer comes back through the
 * `described` signal and redraws everything. The open button sends an upgrade, whose answer either
 * starts a chain of animations or shows why nothing was opened. The controller already holds the
 * new state while the animations run, and the panel catches up when they end.
 */
#include "app/views/character/meridian/RoleJingMai.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Format.h"
#include "app/conf/conf_meridian.h"
#include "app/conf/conf_meridian_skill.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/character/meridian/MeridianChart.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr double kCelebrationSeconds = 5;

// Refers to the controller's live copy, which the next answer may overwrite. Whatever an animation
// needs later has to be copied out beforehand.
const SM_JingMaiInfo& info() {
    return Meridian_Controller::getInstance().curInfo();
}

std::string_view nameOf(int acupoint) {
    const std::optional<Acupoint> row = conf_meridian(acupoint);
    return row ? row->name : "";
}

/// Fills the "skill_name" and "skill_icon" below `root`.
void showSkill(const Node& root, int magicID) {
    const Json skill = conf_meridian_skill(magicID);
    // A skill without a table row, such as before the first answer, sets the icon from 0 instead
    // of its id.
    setSkillIconTexture(root.find<Sprite>("skill_icon"), skill.present() ? magicID : 0);
    root.find<Label>("skill_name").setString(skill["name"].asText());
}

}  // namespace

void RoleJingMai::onEnter() {
    addLayout("meridian_body");
    chart_ = find("chart").add<MeridianChart>();
    resPlusList_ = find("myRes").add<Widget_ResPlusList>(std::vector{CommonItemID::CI_ID_GameDiamond});
    goldCost_ = CostLabel::in(find("count_res1"), {.showsOwned = false, .sign = "X ", .shortens = false});
    stoneCost_ = CostLabel::in(find("count_res2"), {.showsOwned = false, .sign = "X ", .shortens = false});
    bindClick("skill_btn", &RoleJingMai::openDialog_skillInfo);
    Node& open =
        bindClick("btn_open_auto", guarded([this] {
                      // Blocks a second request while the first is under way. `update_panel_right`
                      // enables the button again, straight after a refusal but only at the end of
                      // the animation after a success.
                      find("btn_open_auto").setEnabled(false);
                      Meridian_Controller::getInstance().postMsg_upgrade(Meridian_Controller::Opener::Button);
                  }));
    View_Guide::registerGuideWidget_click(open, "guide_meridian", "btn_meridian");

    Meridian_Controller& model = Meridian_Controller::getInstance();
    model.described.connect(*this, guarded(&RoleJingMai::redraw));
    model.upgradeAnswered.connect(*this, guarded(&RoleJingMai::onUpgradeAnswered));
    // The signals are connected before the query goes out, so its answer finds a listener.
    // Resetting first makes `redraw` show a neutral state rather than the point described when the
    // tab was last open.
    model.resetInfo();
    redraw();
    model.postMsg_query(0);

    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_JINGMAI_ABILITY,
            &RoleJingMai::updateAttrValue);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_JINGMAI_ABILITY);
}

void RoleJingMai::redraw() {
    chart_->update_panel_left(info().getOpenXueWeiID());
    update_panel_right();
    update_panel_skillInfo();
}

void RoleJingMai::update_panel_right() {
    const int described = info().getQueryXueWeiID(), opened = info().getOpenXueWeiID();
    chart_->update_selectAni(described);
    resPlusList_->updateCount();
    find<Label>("lab_meridianName").setString(nameOf(described));
    Label& level = find<Label>("level_info_lv");
    level.setNumber(info().getNextNeedLv());
    level.setTextColor(info().getNextNeedLv() <= MainPlayerModel::getInstance().getLevel()
                           ? TextColor::cl_white
                           : TextColor::cl_red);
    // The totals do not change with the described point, but the gain shown beside each of them
    // does.
    updateAttrValue();

    find("opened_info").setVisible(described <= opened);
    find("open_info").setVisible(described > opened);
    goldCost_->setCost(-CommonItemID::CI_ID_BindGold, info().getNeedGoldNum());
    stoneCost_->setCost(CommonItemID::CI_ID_GameDiamond, info().getNeedBloodStoneNum());

    // With 12 points opened, describing 13 offers the button, while describing 15 hides it and
    // names point 13 as the one to light first.
    const bool isNext = Meridian_Controller::getInstance().describesNext();
    find("btn_open_auto").setVisible(isNext);
    find("btn_open_auto").setEnabled(true);
    find("will_open").setVisible(!isNext);
    find<RichText>("will_open")
        .setString(fmt::format("点亮<font color='{}'>{}</font>之后才可操作哦！",
                               c3bToHexStr(GameColorDefine::JingMaiText), nameOf(opened + 1)));
}

void RoleJingMai::update_panel_skillInfo() {
    showSkill(find("right_bottom"), info().getPrizeSkillID());
    // The title follows the number of opened points, not the described one, and so names the layer
    // that the chart draws.
    find<Label>("lab_title")
        .setString(Integer_convertCN(MeridianChart::layerOf(info().getOpenXueWeiID())) + "重经脉");
}

void RoleJingMai::updateAttrValue() {
    const Json totals = MainPlayerModelEx::getInstance().growth().getRoleJingmaiAbility();
    // Until the reply with the totals is in the cache, the list stays as it is. This method serves
    // as that reply's handler too, so the rows appear once it has come.
    if (totals.absent()) return;
    ListView& rows = find<ListView>("panel_attrs");
    rows.removeAllItems();
    for (const Json& total : totals["ability"]) {
        const auto id = total["id"].as<AllTAbility>();
        const std::string name = AllTAbilityName(id);
        if (name.empty()) continue;
        // The gain comes from the described point's answer: 5 shows as "+5", and zero leaves the
        // column blank.
        const int added = info().getJingMaiAbility().value(id);
        const Node& row = rows.pushBackItem(loadLayout("roleInfo/meridian_attr"));
        row.find<Label>("title").setString(name + ":");
        row.find<Label>("totalValue").setNumber(total["value"].asInt64());
        row.find<Label>("curValue").setString(added > 0 ? fmt::format("+{}", added) : "");
    }
}

void RoleJingMai::openDialog_skillInfo() {
    const int magicID = info().getPrizeSkillID();
    const Json skill = conf_meridian_skill(magicID);
    if (skill.absent()) return;
    SkillInfoPopup::show({.name = skill["name"].asText(),
                          .career = skill["career"].asText(),
                          .description = skill["info"].asText(),
                          .icon = getSkillIconTextureName(magicID)},
                         this);
}

// A success returns early, because `finishOpening` refreshes the panel after the animation. The
// other results refresh it here, which also frees the button. `Refused` has no message of its own.
void RoleJingMai::onUpgradeAnswered(Meridian_Controller::Result result) {
    using enum Meridian_Controller::Result;
    if (result == Opened) {
        playAni_openMeridian(info().getOpenXueWeiID());
        resPlusList_->updateCount();
        return HotPoints::getInstance().forceUpdateAllHotPoint();
    }
    if (result == Complete) MessageBoxView::showMessageBoxView({.text = "已经升级到最高等级了！"});
    if (result == LevelTooLow) showTip("所需等级不足！");
    if (result == NoIngots) showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    update_panel_right();
    HotPoints::getInstance().doAction_autoChangeModule(PanelID::MeridianPanel);
}

void RoleJingMai::playAni_openMeridian(int acupoint) {
    // Copied now, since the callbacks run later and another answer may have replaced the
    // controller's value by then.
    const int finishSkillID = Meridian_Controller::getInstance().curSkill();
    chart_->flowInto(acupoint, guarded([this, acupoint, finishSkillID] {
                         // Point 14 is finished at once. Point 20 completes a layer, so the
                         // page-turning effect plays first and the chart is redrawn only after it.
                         if (acupoint % kAcupointsPerLayer != 0) return finishOpening(acupoint);
                         playEffectOnce(*chart_, "Animation/jingmaitexiao/fanyedatexiao",
                                        guarded([this, acupoint, finishSkillID] {
                                            // The order matters: this redraws the chart for the
                                            // next layer, and `finishOpening` then sets the lights
                                            // on what is drawn. After point 20 the chart holds 21
                                            // to 30, so 20 itself no longer flashes; the path's
                                            // last point still does, because its layer stays.
                                            playAni_completeLevel(finishSkillID);
                                            finishOpening(acupoint);
                                        }));
                     }));
}

void RoleJingMai::playAni_completeLevel(int magicID) {
    // Comes before the test for a skill, so that the chart and title move on even when the
    // completed layer has no prize to show.
    redraw();
    if (conf_meridian_skill(magicID).absent()) return;
    const Ref<Node> dialog = loadLayout("meridian_dialog_success");
    // A tap on the dialog, its button and the timer share one closing callback. The handlers
    // capture that callback and not the `Ref`, with which the dialog would own itself through its
    // own handler.
    const Callback<> closeDialog = dialog->guarded(&Node::removeFromParent);
    showSkill(*dialog, magicID);
    dialog->onClick(closeDialog);
    // Captures only values and nothing of this tab, because the dialog hangs in the root view and
    // can outlive the tab.
    dialog->find("btn_jh").onClick(
        Sound::Click, unowned([magicID, closeDialog] {
            JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_LEARN_JINGMAI_SKILL,
                                     Json::object({{"magicid", magicID}}));
            closeDialog();
        }));
    dialog->after(kCelebrationSeconds, closeDialog);
    UIRootView::addGeneralView(dialog);
}

// The guide event goes out last, when the lights and the button already show the new state.
void RoleJingMai::finishOpening(int acupoint) {
    chart_->light(acupoint);
    update_panel_right();
    View_Guide::postGuideEvent("guide_meridian", "endMeridianAni");
}
