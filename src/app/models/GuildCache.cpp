/*
 * Keeps what the server says about the guild and derives the red points from it. onCreate ties
 * server messages to fields and handlers, and most other methods are those handlers or read what
 * they stored. Activity news lives in one set of module IDs, which the hot replies, the activity
 * list and setActivityHasNew change. Join requests are counted apart from the list of applicants,
 * so the count can fall while the list stays. The view's red point joins requests, storage and
 * activities, but only for a player with a guild.
 */
#include "app/models/GuildCache.h"

#include <algorithm>

#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

namespace {

/// The activity panel's only function.
constexpr FuncID kActivityList = 1;

/// Replies whose `flag` tells whether their module has something new.
constexpr ModuleFunction kHotReplies[] = {
    {MODULE_ID_GUILD_BOSS, GUILDBOSS_FUNCID::FUN_HOT_INFO},
    {MODULE_ID_GUILD_BIAOCHE, GUILD_BIAOCHE_FUNCID::FUNC_ID_HOT_INFO},
    {MODULE_ID_GUILD_FARM, GUILD_FARM_FUNCID::FUN_HOT_INFO},
};

/// A reply to accepting or refusing names the "|" list it settled; without one, one request was.
int settledCount(const std::string& names) {
    // An empty list still stands for one settled request. Empty parts are not counted, so "A|B|"
    // gives 2, and "|" gives 0, which the lower bound raises to 1.
    if (names.empty()) return 1;
    const std::vector<std::string> parts = stringSplit(names, "|");
    return std::max(
        1, static_cast<int>(std::ranges::count_if(parts, [](const std::string& n) { return !n.empty(); })));
}

}  // namespace

void GuildCache::onCreate() {
    keep({
        {MODULE_ID_GUILD_BOSS, GUILDBOSS_FUNCID::FUN_BASE_INFO, guildBossBaseInfo_},
        {MODULE_ID_GUILD_BIAOCHE, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_BASECONFIG, biaocheBaseInfo_},
        {MODULE_ID_COOPERATE_CHALLENGE, CHALLENGE_FUNCID::SEND_CHALLENGE_BASE, cooperateConfig_},
        {MODULE_ID_COOPERATE_CHALLENGE, CHALLENGE_FUNCID::SEND_CHALLENGE_INFO, cooperateChange_},
    });
    keepAfter(biaocheBaseInfo_,
              {{MODULE_ID_GUILD_BIAOCHE, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_CHGINFO, biaocheChgInfo_}});
    // The change info belongs to the configuration it came with, so a new configuration empties it
    // until the next change reply.
    onReply(MODULE_ID_GUILD_BIAOCHE, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_BASECONFIG,
            guarded([this] { biaocheChgInfo_ = {}; }));
    for (const ModuleFunction& hot : kHotReplies) {
        // The module is captured by value, so one handler body serves each row of the table. A
        // flag other than 1 clears the news as surely as 1 sets it.
        onReply(hot.module, hot.function, guarded([this, activity = hot.module](const Json& reply) {
                    setActivityHasNew(activity, reply["flag"] == 1);
                }));
    }
    onReply(MODULE_ID_GUILD_ACTIVITY_PANEL, kActivityList, &GuildCache::onActivityList);
    onReply(MODULE_ID_GUILD_STORE, GUILD_STORE_FUNCID::FUNC_CURR_GOODS_LIST,
            guarded([this](const Json& reply) { applyListTable_ = reply["goods"]; }));
    // This reply is also kept as cooperateConfig_ above; the second handler is there for the
    // countdown it carries.
    onReply(MODULE_ID_COOPERATE_CHALLENGE, CHALLENGE_FUNCID::SEND_CHALLENGE_BASE,
            &GuildCache::onCooperateConfig);
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &GuildCache::onGuildOpResultInfo);
    onNet<SM_PlayerGuildInfo>(NetMsgID::SM_PLAYER_GUILD_INFO, &GuildCache::playerGuildInfo);
    // The last members and the goods waiting for a hand-out are the old guild's.
    onNet(NetMsgID::SM_LEAVE_GUILD, guarded([this] {
              memberListTb_.clear();
              applyListTable_ = {};
          }));
}

void GuildCache::requestGuildActivityListInfo() const {
    request(MODULE_ID_GUILD_ACTIVITY_PANEL, kActivityList);
}

void GuildCache::onActivityList(const Json& list) {
    activityList_ = list;
    std::set<ModuleID> stillShown;
    // The list can only take news away. An activity keeps its flag if it was flagged before and
    // its row has CanShow set; one that is hidden or not listed loses it. With boss and farm
    // flagged and only the boss shown, the boss alone remains.
    for (const Json row : list) {
        const auto activity = row["ModuleID"].as<ModuleID>();
        if (row["CanShow"].asBool() && guildActivityHasNewInfo_.contains(activity))
            stillShown.insert(activity);
    }
    guildActivityHasNewInfo_ = std::move(stillShown);
}

void GuildCache::onCooperateConfig(const Json& config) {
    const auto seconds = config["LimitSecond"].toInt();
    // The test is for a missing number, not for zero: without LimitSecond a running countdown
    // stops, while a value of 0 still goes to start.
    if (!seconds) return cooperateChallengeTimeCountDown_.stop();
    cooperateChallengeTimeCountDown_.start(*this, *seconds, guarded([this] {
        request(MODULE_ID_COOPERATE_CHALLENGE, CHALLENGE_FUNCID::REQ_CHALLENGE_REWARD);
    }));
}

void GuildCache::onGuildOpResultInfo(const SM_GuildOpResult& result) {
    switch (result.getOpID()) {
        // Only the count is reset, which puts out the recruit red point; the applicants fetched
        // earlier stay in recruitPlayerInfoVec_.
        case GuildOpCode::GOP_GET_ALL_GUILD_INFO: recruitNum_ = 0; break;
        case GuildOpCode::GOP_GET_VERSION_INFO:
            refreshRecruits(result.getGuildVersionInfo().getRecruitVersion());
            break;
        case GuildOpCode::GOP_GET_MEMBER: storeMembers(result.getGuildMemberInfoVec()); break;
        case GuildOpCode::GOP_GET_RECRUIT:
            // A failed reply leaves both the list and the count as they were, so the two are
            // replaced together or not at all.
            if (result.getRes() != GuildOpResCode::RES_SUCCESS) break;
            recruitPlayerInfoVec_ = result.getRecruitPlayerInfoVec();
            recruitNum_ = static_cast<int>(recruitPlayerInfoVec_.size());
            break;
        case GuildOpCode::GOP_ADD_MEMBER_FROMREQ:
        case GuildOpCode::GOP_REFUSE_REQ:
            // The red point is lit by any count other than 0, so a negative one would light it for
            // good. With one request counted and "A|B" settled, 1 - 2 is raised to 0.
            recruitNum_ = std::max(0, recruitNum_ - settledCount(result.getOpStr()));
            break;
        default: break;
    }
}

// Fetches the applicants only when the server's version differs from the one the player model
// holds. The request carries the held version, and the reply comes back through
// onGuildOpResultInfo as GOP_GET_RECRUIT.
void GuildCache::refreshRecruits(int serverVersion) const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    if (player.getRecruitInfoVersion() == serverVersion) return;
    const auto query = CM_GuildOp::create();
    query->setOpID(GuildOpCode::GOP_GET_RECRUIT);
    query->setParam(player.getRecruitInfoVersion());
    send(NetMsgID::CM_GUILD_OP, query);
}

// Replaces the whole member list. The chief's name changes only if a member holds the chief's
// title, so a list without one keeps the earlier name.
void GuildCache::storeMembers(const std::vector<GuildMemberInfo>& members) {
    memberListInfoVer_ = members;
    for (const auto& member : members) {
        if (member.getTitleID() == MemberTitleID::GUILD_CHIEF_TITLEID) chiefName_ = member.getPlayerName();
    }
}

void GuildCache::playerGuildInfo(const SM_PlayerGuildInfo& info) {
    // An empty guild name means that the player has no guild: the shown members go, and the member
    // limit keeps its last value.
    if (info.getGuildName().empty()) return memberListTb_.clear();
    memberMaxCount_ = info.getLevelMemberCount();
}

void GuildCache::setActivityHasNew(ModuleID activity, bool hasNew) {
    if (hasNew) {
        guildActivityHasNewInfo_.insert(activity);
    } else {
        guildActivityHasNewInfo_.erase(activity);
    }
}

bool GuildCache::ShowGuildActivityRedPoint(std::optional<ModuleID> activity) const {
    // Without an argument the question is whether the set holds any activity at all.
    return activity ? guildActivityHasNewInfo_.contains(*activity) : !guildActivityHasNewInfo_.empty();
}

bool GuildCache::showGuildStorageRedPoint() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const GuildOpLimitCode power = player.getPowerLv();
    // Only the chief and managers can get this red point; for other ranks the goods are not looked
    // at.
    if (power != GuildOpLimitCode::CHIEF_POWER && power != GuildOpLimitCode::MANAGER_POWER) return false;
    for (const Json goods : applyListTable_) {
        // Goods count once someone has applied and the waiting time has run out: reqnum 2 with
        // lefttime 0 lights the point, reqnum 2 with lefttime 30 does not yet.
        if (goods["reqnum"].asInt() > 0 && goods["lefttime"].asInt() <= 0) return true;
    }
    return false;
}

bool GuildCache::showGuildViewRedPoint() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Leaving a guild clears neither the recruit count nor the activity flags, so without this
    // test the old guild's news could still light the point.
    if (player.getGuildName().empty()) return false;
    return ShowGuildRecruitViewRedPoint() || showGuildStorageRedPoint() || ShowGuildActivityRedPoint();
}
