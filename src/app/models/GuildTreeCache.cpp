/*
 * Keeps the guild tree's configuration, state and donation ranking, and works out which stacks in
 * the bag can be donated. A new configuration discards the other two and fetches the state again.
 * Whether the buff can be claimed is not stored here but as the tree's news flag in GuildCache,
 * where the guild's own red point sees it as well.
 */
#include "app/models/GuildTreeCache.h"

#include "app/models/GuildCache.h"
#include "app/models/JsonMaps.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemEnums.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Guild.h"

namespace {

using enum GUILD_TREE_FUNCID;

constexpr ModuleID kTree = ModuleID::MODULE_ID_GUILD_TREE;

}  // namespace

void GuildTreeCache::onCreate() {
    onReply(kTree, FUNC_ID_SEND_BASECONFIG, &GuildTreeCache::onBaseInfo);
    keepAfter(baseInfo_, {{kTree, FUNC_ID_SEND_CHGINFO, chgInfo_}, {kTree, FUNC_SEND_DONATION_RANK, rank_}});
    // A bFlag of 0 means that the buff is still to be claimed, which counts as news; any other
    // value clears the flag.
    onReply(kTree, FUNC_UPDATE_HAVE_BUFF, guarded([this](const Json& reply) {
                model().guild().setActivityHasNew(kTree, reply["bFlag"] == 0);
            }));
}

void GuildTreeCache::onBaseInfo(const Json& base) {
    baseInfo_ = base;
    chgInfo_ = {};
    // The ranking is dropped but not fetched again here; it stays absent until
    // doActionGuildTree_requestRankInfo gets a reply.
    rank_ = {};
    doActionGuildTree_requestChangeInfo();
}

bool GuildTreeCache::getGuildTree_haveBuff() const {
    // The reverse of the news flag, so it is true while no reply has set the flag.
    return !model().guild().ShowGuildActivityRedPoint(kTree);
}

bool GuildTreeCache::showGuildTreeRedPoint() const {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_GUILD_TREE) && !getGuildTree_haveBuff();
}

std::vector<TreeDonation> GuildTreeCache::getGuildTree_DonationItemList() const {
    const int itemID = chgInfo_["DonationItemID"].asInt();
    const int expPer = rowWith(baseInfo_["DonationInfoList"], "itemid", itemID)["addtreeexp"].asInt();
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // No donation item, or one without experience in the configuration, gives an empty list.
    if (itemID <= 0 || expPer <= 0) return {};

    std::vector<TreeDonation> stacks;
    // Each stack gets its own entry, as a donation names a stack by its recogid. expPer is for one
    // piece: a stack of 20 at 10 each has num 20 and expPer 10, not 200.
    for (const auto& item : player.getBagItemInfoVecWithItemID(itemID)) {
        stacks.push_back({item->getRecogID(), itemID, item->getQuality(), item->getName(),
                          item->checkCtrlFlag(CtrlFlag::ITEMFLAG_BIND), item->getPileCount(), expPer});
    }
    return stacks;
}

void GuildTreeCache::doActionGuildTree_requestFirstInfo() const {
    if (baseInfo_.absent()) return doActionGuildTree_requestBaseInfo();
    doActionGuildTree_requestChangeInfo();
}

void GuildTreeCache::doActionGuildTree_buy(int64_t recordID, int count) const {
    // A count of zero or less sends nothing; the upper limit is not checked against the stack.
    if (count > 0) request(kTree, FUNC_GUILD_DONATION, Json::object({{"recogid", recordID}, {"num", count}}));
}

void GuildTreeCache::doActionGuildTree_requestBaseInfo() const {
    request(kTree, FUNC_ID_SEND_BASECONFIG);
}

void GuildTreeCache::doActionGuildTree_requestChangeInfo() const {
    request(kTree, FUNC_ID_SEND_CHGINFO);
}

void GuildTreeCache::doActionGuildTree_requestRankInfo() const {
    request(kTree, FUNC_SEND_DONATION_RANK);
}

void GuildTreeCache::doActionGuildTree_usingBuff() const {
    request(kTree, FUNC_GET_GUILD_BUFF);
}
