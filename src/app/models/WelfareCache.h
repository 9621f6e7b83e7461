/*
 * Gives the welfare pages read access to the records that the server has sent, and keeps all
 * writing private to the reply handlers. The members fall into two groups: whole replies, returned
 * as they are, and maps that grow by one entry with each reply, read by day or task index. The
 * getters send no request, so a page has to make sure that the data was asked for.
 */
#pragma once

#include "app/models/CacheFamily.h"
#include "protocol/ActivityEnums.h"

/// The reward centre's pages, daily liveness and the open-server targets.
class WelfareCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getOnlineRewardConfigInfo() const { return onlineRewardConfigInfo_; }
    Json getOnlineRewardChangeInfo() const { return onlineRewardChangeInfo_; }
    Json getLevelRewardConfigInfo() const { return levelRewardConfigInfo_; }
    Json getLevelRewardChangeInfo() const { return levelRewardChangeInfo_; }
    Json getSignRewardConfigInfo() const { return signRewardConfigInfo_; }
    Json getSignRewardChangeInfo() const { return signRewardChangeInfo_; }
    Json getDayActiveConfigInfo() const { return dayActiveConfigInfo_; }
    Json getDayActiveChangeInfo() const { return dayActiveChangeInfo_; }
    Json getFindResouceConfigInfo() const { return findResouceConfigInfo_; }
    Json getGatherConfigInfo() const { return gatherConfigInfo_; }
    Json getContinueLoginConfigInfo() const { return continueSignRechargeConfigInfo_; }
    Json getContinueLoginChangeInfo() const { return continueSignRechargeChangeInfo_; }
    Json getWorldCubGuessConfigInfo() const { return worldCubGuessConfigInfo_; }
    Json getWechatConfigInfo() const { return wechatConfigInfo_; }

    // The day is the `openday` of the reply, not a position in a list: day 3 is found under 3 even
    // if days 1 and 2 have not arrived.
    Json getOpenServerRewardConfigInfo(int day) const { return openServerRewardConfigInfo_[day]; }
    /// The day's state as a JSON text, which the reader decodes into a record of its own.
    Json getOpenServerRewardChangeInfo(int day) const { return openServerRewardChangeInfo_[day]; }
    /// The day's showcase: `showid`, `showtype` and `effect`.
    Json getRightServerRewardConfigInfo(int day) const { return openServerRightRewardConfigInfo_[day]; }
    // Holds only tasks that have changed singly since the cache was made; the state of the others
    // is in getDayActiveChangeInfo().
    Json getDayActiveTaskChangeInfo(int taskIdx) const { return dayActiveTaskChangeInfo_[taskIdx]; }
    /// Of a kind that is listed twice, the later entry.
    Json getAccountConfigInfoWithType(ACCOUNT_TYPE kind) const;
    // Looks through the `flags` list of the state, whereas the configuration is itself the list.
    Json getAccountChangeInfoWithType(ACCOUNT_TYPE kind) const;

private:
    void onCreate() override;
    // Fills two maps from one reply: the day's full configuration and its showcase.
    void fileOpenServerConfig(const Json& day);
    void fileOpenServerChange(const Json& day);

    Json openServerRewardConfigInfo_;
    Json openServerRightRewardConfigInfo_;
    Json openServerRewardChangeInfo_;
    // By the task's idx, filled from the replies for single tasks.
    Json dayActiveTaskChangeInfo_;
    Json onlineRewardConfigInfo_;
    Json onlineRewardChangeInfo_;
    Json levelRewardConfigInfo_;
    Json levelRewardChangeInfo_;
    Json signRewardConfigInfo_;
    Json signRewardChangeInfo_;
    Json dayActiveConfigInfo_;
    Json dayActiveChangeInfo_;
    Json findResouceConfigInfo_;
    Json accountConfigInfo_;
    Json accountChangeInfo_;
    Json gatherConfigInfo_;
    Json continueSignRechargeConfigInfo_;
    Json continueSignRechargeChangeInfo_;
    Json worldCubGuessConfigInfo_;
    Json wechatConfigInfo_;
};
