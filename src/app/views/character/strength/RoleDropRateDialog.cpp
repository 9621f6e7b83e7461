/*
 * Shows the stone's level, its present and next drop rates and the price of an upgrade, and sends
 * the upgrade request. Drawing works from a Stone read out of the growth cache, not from the reply
 * that set it off, so a reply serves as a signal to read again. A tap locks the track and posts
 * the request; the answer goes through refreshView, which unlocks the track, before its retcode
 * picks a shortage dialog, an effect or nothing more.
 */
#include "app/views/character/strength/RoleDropRateDialog.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/LevelTrack.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Character.h"

namespace {

using Function = LUCK_DROP_STONE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_LUCK_DROP_STONE;

struct Stone {
    /// Nothing until both parts have arrived; the player model asks for what is missing.
    static std::optional<Stone> current() {
        const auto info = MainPlayerModelEx::getInstance().growth().getluckDropStoneInfo();
        if (!info) return std::nullopt;
        const int level = info->changeInfo["CurrLevel"].asInt();
        // A level equal to or above MaxLevel counts as the maximum: 10 of 10 sets atMax, 9 of 10
        // does not.
        return Stone{*info, level, level >= info->baseInfo["MaxLevel"].asInt(),
                     info->baseInfo["UpgradeNeedItemID"].asInt(),
                     info->changeInfo["UpgradeNeedItemNum"].asInt64()};
    }

    BaseAndChange info;
    int level;
    bool atMax;
    int materialID;
    int64_t price;
};

// The texts are told apart by position alone: the gold map's rate comes first, the ordinary map's
// second.
std::vector<AbilityLine> ratesOf(const Json& texts) {
    return {{"打金地图", texts[0].asText()}, {"普通地图", texts[1].asText()}};
}

}  // namespace

bool RoleDropRateDialog::checkIsRedPoint() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_LUCK_DROP_STONE)) return false;
    const std::optional<Stone> stone = Stone::current();
    // Holding exactly the price is enough: 20 pieces light the point for a price of 20. At the
    // maximum it stays dark whatever the player holds.
    return stone && !stone->atMax && player_getResCount(stone->materialID) >= stone->price;
}

void RoleDropRateDialog::onEnter() {
    addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .pathTitle = "strength/drop-title"}, "drop_rate_dialog", "layout"));
    track_ = find("track").add<LevelTrack>();
    track_->button().onClick(Sound::Close, guarded(&RoleDropRateDialog::onUpgradeBtnEvent));
    track_->button().setTouchEnabled(false);
    cost_ = CostLabel::in(find("track_cost"), {.showsOwned = false, .named = true});
    // The list is created by the first refreshView that finds a stone, so the owned count can
    // change before it exists.
    cost_->onOwnedChanged(guarded([this] {
        if (resPlusList_) resPlusList_->updateCount();
    }));

    // The handlers are set before the first refreshView, because reading the stone there can set
    // off requests whose replies they must catch.
    onReply(kModule, Function::FUNC_SEND_BASE_INFO, &RoleDropRateDialog::refreshView);
    onReply(kModule, Function::FUNC_SEND_CHG_INFO, &RoleDropRateDialog::refreshView);
    onReply(kModule, Function::FUNC_UPGRADE_LEVEL, &RoleDropRateDialog::onUpgradeReply);
    refreshView();
}

void RoleDropRateDialog::refreshView() {
    const std::optional<Stone> stone = Stone::current();
    if (!stone) return;
    if (!resPlusList_) resPlusList_ = find("myRes").add<Widget_ResPlusList>(std::vector{stone->materialID});
    track_->unlock();

    const Json& change = stone->info.changeInfo;
    find<Label>("Text_Level").setString(fmt::format("等级：{}{}", stone->level, stone->atMax ? "(MAX)" : ""));
    track_->show(LevelTrack::Column::Current, "当前等级：", stone->level, stone->atMax,
                 ratesOf(change["CurAbilityDesc"]));
    // At the maximum there is no next level, so this column repeats the current level and its
    // texts.
    track_->show(LevelTrack::Column::Next, "下一等级：", stone->atMax ? stone->level : stone->level + 1,
                 stone->atMax, ratesOf(change[stone->atMax ? "CurAbilityDesc" : "NextAbilityDesc"]));
    cost_->setCost(stone->materialID, stone->price);
    find("track_cost").setVisible(!stone->atMax);
    find<RichText>("rules").setString(RichText::escape(stone->info.baseInfo["RuleInfo"].asText()));
}

void RoleDropRateDialog::onUpgradeBtnEvent() {
    if (!cost_->isAffordable()) return showLessResDialog(cost_->getItemID());
    track_->lock();
    JsonMsg_postToGameServer(kModule, Function::FUNC_UPGRADE_LEVEL);
}

void RoleDropRateDialog::onUpgradeReply(const Json& reply) {
    // Refreshing first unlocks the track whatever the retcode is, and gives the cost label the
    // item that the next line asks for.
    refreshView();
    if (reply["retcode"] == -1 && cost_->getItemID() != 0) showLessResDialog(cost_->getItemID());
    if (reply["retcode"] != 1) return;
    playEffectOnce(find("img_updir"), "Animation/yingxiongshenji/yingxiongshenji_baodian",
                   guarded([this] { track_->celebrate("Animation/minggeshengji/minggeshengji"); }));
}
