/*
 * Holds the latest server records of the power souls, their artifacts, the draw with its score
 * shop, and the super weapon, and works out from them and the player's bag which red dots to show.
 * The soul tree arrives whole and is then patched record by record, with positions computed from
 * one-based IDs. The draw is loaded in two steps: its configuration first, whose arrival triggers
 * the request for its changing state. The red dot checks store nothing, so they reflect the bag
 * and the records at the moment of the call.
 */
#include "app/models/WeaponSoulCache.h"

#include <algorithm>

#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Growth.h"

using enum ModuleID;

namespace {

constexpr ModuleID kDraw = MODULE_ID_LOTTERYWEAPONSOUL;
constexpr int kArtifactsPerSoul = 5;
constexpr int kMultipleDraw = 2;

}  // namespace

void WeaponSoulCache::onCreate() {
    keep({
        {MODULE_ID_LOTTERYWEAPONSOUL, POWERSOUL_LUCKDRAW_FUNCID::FUN_BASE_INFO, drawBaseInfo_},
        {MODULE_ID_LOTTERYWEAPONSOUL, POWERSOUL_LUCKDRAW_FUNCID::FUN_SHOW_SCORE_SHOP,
         powerSoul_scoreShop_info_},
        {MODULE_ID_WEAPON_SUPER_POWER, SUPERWEAPON_FUNCID::FUNC_ID_SEND_CURR_INFO, superPowerCurInfo_},
    });
    // The tree is cloned since updateSoul and updateArtifact later write single records into it.
    onReply(MODULE_ID_POWER_SOUL, POWER_SOUL_FUNC_ID::FUNC_SEND_ALL_POWERSOUL_INFO,
            guarded([this](const Json& souls) { powerSoulConfigInfo_ = souls.clone(); }));
    onReply(MODULE_ID_POWER_SOUL, POWER_SOUL_FUNC_ID::FUNC_UPDATE_POWERSOUL_BASE,
            &WeaponSoulCache::updateSoul);
    onReply(MODULE_ID_POWER_SOUL, POWER_SOUL_FUNC_ID::FUNC_UPDATE_POWERSOUL_ARTIFACT,
            &WeaponSoulCache::updateArtifact);
    // onDrawBaseInfo looks at drawBaseInfo_ and not at the reply, so it counts on keep() above
    // having stored this same reply before it runs.
    onReply(kDraw, POWERSOUL_LUCKDRAW_FUNCID::FUN_BASE_INFO, &WeaponSoulCache::onDrawBaseInfo);
    keepAfter(drawBaseInfo_, {{kDraw, POWERSOUL_LUCKDRAW_FUNCID::FUN_CHG_INFO, drawChgInfo_}});
    onReply(MODULE_ID_WEAPON_SUPER_POWER, SUPERWEAPON_FUNCID::FUNC_ID_QUERY_AVATARICON,
            guarded([this](const Json& reply) { shenBingOtherIconID_ = reply["avataricon"].asInt(); }));
}

void WeaponSoulCache::updateSoul(const Json& soul) {
    const int soulID = soul["PowerSoulID"].asInt();
    // IDs start at 1 and positions at 0, so soul 1 is entry 0; an ID below 1 would give a negative
    // position and is dropped.
    if (soulID >= 1) powerSoulConfigInfo_["PowerSoulBase"].setAt(soulID - 1, soul);
}

void WeaponSoulCache::updateArtifact(const Json& artifact) {
    Json artifacts = powerSoulConfigInfo_["PowerSoulArtifact"];
    const int soulID = artifact["PowerSoulID"].asInt();
    const int artifactID = artifact["ArtifactID"].asInt();
    if (soulID < 1 || soulID > artifacts.size() || artifactID < 1 || artifactID > kArtifactsPerSoul) return;
    // The artifacts of all souls lie in one flat list, five to a soul: soul 2, artifact 3 goes to
    // 5 * (2 - 1) + 3 - 1 = 7. getArtifactRecord must use the same formula.
    artifacts.setAt(kArtifactsPerSoul * (soulID - 1) + artifactID - 1, artifact);
}

bool WeaponSoulCache::getButtonRedFlag() const {
    const Json artifacts = powerSoulConfigInfo_["PowerSoulArtifact"];
    if (artifacts.absent() || !Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_WEAPONSOUL)) return false;
    for (const Json artifact : artifacts) {
        if (isUpgradable(artifact)) return true;
    }
    for (const Json soul : powerSoulConfigInfo_["PowerSoulBase"]) {
        if (isAdvanceReady(soul)) return true;
    }
    return false;
}

Json WeaponSoulCache::getSoulRecord(int soulID) const {
    return soulID >= 1 ? powerSoulConfigInfo_["PowerSoulBase"][soulID - 1] : Json();
}

Json WeaponSoulCache::getArtifactRecord(int soulID, int artifactID) const {
    // An artifact ID above five has to be refused here, as artifact 6 of soul 1 would land on
    // entry 5, which is artifact 1 of soul 2.
    if (soulID < 1 || artifactID < 1 || artifactID > kArtifactsPerSoul) return {};
    return powerSoulConfigInfo_["PowerSoulArtifact"][kArtifactsPerSoul * (soulID - 1) + artifactID - 1];
}

bool WeaponSoulCache::getSoulRedFlag(int soulID) const {
    for (int artifact = 1; artifact <= kArtifactsPerSoul; ++artifact) {
        if (const Json record = getArtifactRecord(soulID, artifact); record.present() && isUpgradable(record))
            return true;
    }
    const Json soul = getSoulRecord(soulID);
    return soul.present() && isAdvanceReady(soul);
}

WeaponSoulCache::Shortage WeaponSoulCache::shortageOf(const Json& record) {
    // Having exactly the needed amount is no shortage: with 10 needed, 10 in the bag will do and 9
    // will not.
    return {.material = record["NeedItemNum"].asInt64() >
                        MainPlayerModel::getInstance().getBagItemTotalCnt(record["NeedItemID"].asInt()),
            .gold = record["NeedGoldNum"].asInt64() > player_getResCount(-CommonItemID::CI_ID_BindGold)};
}

bool WeaponSoulCache::isAdvanceReady(const Json& soul) const {
    if (!isUpgradable(soul)) return false;
    for (const Json artifact : powerSoulConfigInfo_["PowerSoulArtifact"]) {
        // Artifacts are matched by their soul's ID and not by position, so the whole list is
        // walked. A single one below NeedAllArtifactLevel holds the soul back: levels 5, 5, 5, 5,
        // 4 against 5 give false.
        if (artifact["PowerSoulID"] != soul["PowerSoulID"]) continue;
        if (artifact["CurLv"].asInt() < soul["NeedAllArtifactLevel"].asInt()) return false;
    }
    return true;
}

void WeaponSoulCache::onDrawBaseInfo() const {
    // Asking again after an unreadable reply would never end.
    if (drawBaseInfo_.present()) postChangeInfo_PowerSoulLuckDraw();
}

void WeaponSoulCache::postChangeInfo_PowerSoulLuckDraw() const {
    using enum POWERSOUL_LUCKDRAW_FUNCID;
    // One call on an empty cache fetches both parts: it asks for the configuration, whose reply
    // calls this again through onDrawBaseInfo, and by then the state is asked for.
    request(kDraw, drawBaseInfo_.present() ? FUN_CHG_INFO : FUN_BASE_INFO);
}

void WeaponSoulCache::postMsg_PowerSoulLuckDraw_luckdraw(int kind) const {
    using enum POWERSOUL_LUCKDRAW_FUNCID;
    request(kDraw, kind == kMultipleDraw ? FUN_MULTI_YBDRAW : FUN_ONE_YBDRAW);
}

void WeaponSoulCache::postMsg_PowerSoulLuckDraw_scoreShop() const {
    if (powerSoul_scoreShop_info_.absent()) request(kDraw, POWERSOUL_LUCKDRAW_FUNCID::FUN_SHOW_SCORE_SHOP);
}

void WeaponSoulCache::postMsg_PowerSoulLuckDraw_excharge(int powerSoulID, int shopItemID, int count) const {
    // At least one is bought: a count of 0 or -3 is sent as 1.
    request(kDraw, POWERSOUL_LUCKDRAW_FUNCID::FUN_SCORE_EXCHANGE_ITEM,
            Json::object(
                {{"PowerSoulID", powerSoulID}, {"ItemShopID", shopItemID}, {"BuyNum", std::max(count, 1)}}));
}

bool WeaponSoulCache::superPowerRedPoint() const {
    const Json& weapon = superPowerCurInfo_;
    // Equal current and next levels mark the last level, as in isAtMax. The material alone decides
    // here, with no check of gold.
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_WEAPON_SUPER_POWER) &&
           weapon["CurLv"] != weapon["NextLv"] &&
           weapon["UpgradeNeedItemNum"].asInt64() <=
               MainPlayerModel::getInstance().getBagItemTotalCnt(weapon["UpgradeNeedItemID"].asInt());
}
