#pragma once

#include <string>
#include <vector>

#include "app/models/CacheFamily.h"

/// A stack in the bag that the tree takes just now.
struct TreeDonation {
    int64_t recordID = 0;
    int itemID = 0;
    int itemQuality = 0;
    std::string itemName;
    bool isBind = false;
    int num = 0;
    /// The tree's experience for each piece.
    int expPer = 0;
};

/// The guild tree. A new configuration drops the state and the ranking.
class GuildTreeCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getGuildTreeBaseInfo() const { return baseInfo_; }
    Json getGuildTreeChangeInfo() const { return chgInfo_; }
    Json getGuildTree_rank() const { return rank_; }
    /// True until the server says that the buff can be claimed.
    bool getGuildTree_haveBuff() const;
    bool showGuildTreeRedPoint() const;
    /// In the order of the bag's cells.
    std::vector<TreeDonation> getGuildTree_DonationItemList() const;

    /// Asks for the configuration, or for the state once that is held.
    void doActionGuildTree_requestFirstInfo() const;
    void doActionGuildTree_requestBaseInfo() const;
    void doActionGuildTree_requestChangeInfo() const;
    void doActionGuildTree_requestRankInfo() const;
    /// Donates from a stack.
    void doActionGuildTree_buy(int64_t recordID, int count) const;
    void doActionGuildTree_usingBuff() const;

private:
    void onCreate() override;
    void onBaseInfo(const Json& base);

    Json baseInfo_;
    Json chgInfo_;
    Json rank_;
};
