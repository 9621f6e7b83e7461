/*
 * Checks the player's health and mana every three seconds and uses bag items as the settings
 * demand. `check` passes each percentage to `refill`, which drinks and reports shortages, and then
 * decides on an escape scroll. `Supply` and `hasFled_` carry over between checks, so that a
 * lasting shortage is reported once and a lasting danger uses one scroll.
 */
#include "core/world/AutoRecovery.h"

#include "base/Math.h"
#include "base/Runtime.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "protocol/messages/Local.h"

namespace {

constexpr double kCheckSeconds = 3;

bool isDue(ELocalSettingType setting, float percent) {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    return settings.getIsSelected(setting) && percent < static_cast<float>(settings.getPercent(setting));
}

Ref<ItemInfo> chosenItem(ELocalSettingType setting) {
    return MainPlayerModel::getInstance().getBagItemInfoWithItemID(
        LocalSettingMgr::getInstance().getChosenValue(setting));
}

/// The chosen potion, or else any other of the setting's options.
Ref<ItemInfo> anyPotion(ELocalSettingType setting) {
    Ref<ItemInfo> potion = chosenItem(setting);
    const SettingConfig options = LocalSettingMgr::getInstance().getSettingConfig(setting);
    for (const int itemID : options.getOptionValueVec()) {
        if (!potion) potion = MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID);
    }
    return potion;
}

}  // namespace

AutoRecovery& AutoRecovery::getInstance() {
    return gameInstance<AutoRecovery>();
}

AutoRecovery::AutoRecovery() {
    every(kCheckSeconds, guarded(&AutoRecovery::check));
}

void AutoRecovery::check() {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    if (player.getHP() <= 0) return;
    const float health = percentOf(player.getHP(), player.getMaxHP());
    refill(health_, health);
    if (player.getMaxMP() > 0) refill(mana_, percentOf(player.getMP(), player.getMaxMP()));

    // One flight for each time that the health sinks so low.
    constexpr auto kEscape = ELocalSettingType::eLocalSetting_autoUseTeleportItem;
    const bool mustFlee = isDue(kEscape, health);
    // The flag is set even if no scroll is found, and it clears once the condition no longer
    // holds.
    if (std::exchange(hasFled_, mustFlee) || !mustFlee) return;
    if (const Ref<ItemInfo> scroll = chosenItem(kEscape)) player.useItem(*scroll);
}

void AutoRecovery::refill(Supply& supply, float percent) {
    const bool due = isDue(supply.setting, percent);
    // While the potion is short, the bag is looked through even at full health, so that its return
    // gets reported.
    if (!due && !supply.isShort) return;
    const Ref<ItemInfo> potion = anyPotion(supply.setting);
    if (potion && due) MainPlayerModel::getInstance().useItem(*potion);
    // Posts only when the shortage begins or ends: for mana, -2 when no potion is found and 2 when
    // there is one again.
    if (std::exchange(supply.isShort, !potion) == !potion) return;
    const auto status = LM_TipInfo::create();
    status->setText(std::to_string(potion ? supply.statusCode : -supply.statusCode));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_MAINPLAYER_DRINKINFO, status);
}
