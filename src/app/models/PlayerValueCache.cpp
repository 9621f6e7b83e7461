/*
 * Turns the server's value-change messages into a few held counters and into work for the VIP and
 * guild caches, while the plain getters read straight from the player model. The handlers
 * registered at creation ignore changes that concern other objects. Inner strength has two
 * sources, a query reply and a change message, and whichever arrives later wins.
 */
#include "app/models/PlayerValueCache.h"

#include "app/ShellState.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/ItemID.h"
#include "protocol/PlayerEnums.h"
#include "protocol/functions/Character.h"
#include "protocol/messages/Player.h"

using enum ModuleID;

void PlayerValueCache::onCreate() {
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &PlayerValueCache::intValueChanged);
    onNet<SM_StrValueChanged>(NetMsgID::SM_STRVALUE_CHANGED, &PlayerValueCache::strValueChange);
    onReply(MODULE_ID_INNER_STRENGTH, INNER_STRENGTH_FUNCID::FUNC_INNER_STRENGTH_QUERY,
            guarded([this](const Json& state) {
                // An absent reply leaves the last known value in place instead of clearing it.
                if (state.present()) innerStrengthExpValue_ = state["curTotalExp"].toInt64();
            }));
}

int PlayerValueCache::getCurRankingLv() const {
    return static_cast<int>(MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_RANKING_LEVEL));
}

int64_t PlayerValueCache::getFriendshipPoint() const {
    return MainPlayerModel::getInstance().getFriendshipPoint();
}

int64_t PlayerValueCache::getCurFumoling() const {
    return MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_FUMOLING_POINT);
}

int64_t PlayerValueCache::getCurCrossFumoling() const {
    return MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_JUMPAREA_FUMOLING_POINT);
}

std::string PlayerValueCache::getUniqueID() {
    return Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo)["uniqueID"].asText();
}

void PlayerValueCache::intValueChanged(const SM_IntValueChanged& change) {
    using enum IntValueType;
    // The message names the object it concerns. Without this test, another object's change would
    // overwrite the player's own counters.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    const int64_t value = change.getValue();
    switch (change.getType()) {
        case INTVALUE_STORE_INNERSTRENGTH_EXP: innerStrengthExpValue_ = value; break;
        case INTVALUE_FRIENDSHIP_POINT: announceFriendshipGain(value); break;
        case INTVALUE_STORE_FREEVIP_EXP: model().vip().updateFreeVIP("curexp", value); break;
        case INTVALUE_FREEVIP_LEVEL: model().vip().updateFreeVIP("curlv", value); break;
        default: break;
    }
}

void PlayerValueCache::strValueChange(const SM_StrValueChanged& change) const {
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == StrValueChangeType::STRVALUE_GUILDNAME) {
        model().guild().requestGuildActivityListInfo();
    }
}

void PlayerValueCache::announceFriendshipGain(int64_t points) {
    // With no earlier total, `before` equals the new one, so the first report shows no tip. After
    // 100, a report of 130 shows a tip for 30. A report of 90 shows none, but still becomes the
    // base for the next comparison.
    const int64_t before = friendshipPoint_.value_or(points);
    friendshipPoint_ = points;
    if (points > before) showItemTip(CommonItemID::CI_ID_FRIENDSHIP, points - before);
}
