#pragma once

#include <set>
#include <string>

#include "app/models/CacheFamily.h"

class SM_FriendOpResult;

inline constexpr int maxBlackListCount = 100;

/// Friend requests, red packets, and the blocking of a player.
class FriendCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// Whether someone waits to become a friend.
    bool showFriendViewRedPoint() const { return !friendApplyListTb_.empty(); }
    /// That, or the guild's red dot.
    bool showSNSRedPoint() const;

    /// Puts a player on the blacklist, or shows why not.
    static void blackListBrife(const std::string& name, const Json& record);

    /// 1 when there is something to do on the red-packet screen.
    int getRedBagFlag() const { return redBagFlag_; }
    /// Every red packet announced so far, the oldest first.
    Json getRedBagInfo() const { return redBagInfo_; }

private:
    void onCreate() override;
    void onFriendOpResultInfo(const SM_FriendOpResult& result);
    void addRequest(const std::string& name);

    std::set<std::string> friendApplyListTb_;
    int redBagFlag_ = 0;
    Json redBagInfo_ = Json::array();
};
