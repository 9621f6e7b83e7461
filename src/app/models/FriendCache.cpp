/*
 * Tracks who has asked to become a friend and which red packets were announced, and files players
 * on the local blacklist. Friend operations come as a network message, the rest as module replies.
 * The pending names drive the friend red dot, which `showSNSRedPoint` joins with the guild's.
 */
#include "app/models/FriendCache.h"

#include "app/Game_UserDefault.h"
#include "app/models/GuildCache.h"
#include "app/models/JsonMaps.h"
#include "app/models/MainPlayerModelEx.h"
#include "core/LocalSettingMgr.h"
#include "core/Requests.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Social.h"

using enum ModuleID;

void FriendCache::onCreate() {
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &FriendCache::onFriendOpResultInfo);
    onReply(MODULE_ID_ROLE_INFO, BLACK_LIST_FUNCID::FUN_ROLE_BRIEF,
            [](const Json& brief) { blackListBrife(brief["name"].asText(), brief); });
    // Packets are appended and never removed here, so the list grows for as long as the cache
    // lives.
    onReply(MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_USE_REDBAG,
            guarded([this](const Json& packet) { redBagInfo_.push(packet); }));
    onReply(MODULE_ID_REDBAG_EX, NEW_REDBAG_FUNCID::FUN_CHGINFO,
            guarded([this](const Json& state) { redBagFlag_ = state["hotflag"].asInt(); }));
}

bool FriendCache::showSNSRedPoint() const {
    return showFriendViewRedPoint() || model().guild().showGuildViewRedPoint();
}

void FriendCache::blackListBrife(const std::string& name, const Json& record) {
    if (name.empty()) return;
    const Json blocked = Game_UserDefault::blackList();
    // The duplicate check comes before the size check, so a player who is already blocked gets
    // that message even when the list is full. With 99 entries a new name still fits; with 100 it
    // is refused.
    if (rowWith(blocked, "name", name).present()) return showTip("该玩家已被拉黑！");
    if (blocked.size() >= maxBlackListCount) return showTip("黑名单列表已满！");
    Game_UserDefault::setBlackList(name, record);
}

void FriendCache::onFriendOpResultInfo(const SM_FriendOpResult& result) {
    switch (result.getOpID()) {
        case FriendOpCode::FOP_REQ_ADD: addRequest(result.getTargName()); break;
        case FriendOpCode::FOP_REQADDFRIEND_LIST:
            for (const auto& role : result.getRoleInfoVec()) addRequest(role.getRoleName());
            break;
        // Accepting and ignoring both settle a request, so either one takes the name off the list.
        // Erasing a name that isn't there does nothing.
        case FriendOpCode::FOP_ADD_FRIEND:
        case FriendOpCode::FOP_IGNORE_ADD: friendApplyListTb_.erase(result.getTargName()); break;
        default: break;
    }
}

// The refusal setting is read when a request arrives, so switching it on leaves earlier names
// waiting. The set keeps a repeated request from the same player as one entry.
void FriendCache::addRequest(const std::string& name) {
    if (!LocalSettingMgr::getInstance().getIsRefuseToAddFirend()) friendApplyListTb_.insert(name);
}
