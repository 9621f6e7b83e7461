#pragma once

#include <optional>
#include <string>

#include "app/models/CacheFamily.h"

class SM_IntValueChanged;
class SM_StrValueChanged;

/// The player's counters, what their changes mean for other caches, and the player's identifiers.
class PlayerValueCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    std::optional<int64_t> getPlayerCurInnerStrengthExpValue() const { return innerStrengthExpValue_; }
    /// The noble rank.
    int getCurRankingLv() const;
    int64_t getFriendshipPoint() const;
    /// Demon-subduing tokens: on this server, and in the cross-server area.
    int64_t getCurFumoling() const;
    int64_t getCurCrossFumoling() const;

    void setRoleID(std::string roleID) { roleID_ = std::move(roleID); }
    /// Empty until the server has reported the character.
    const std::string& getRoleID() const { return roleID_; }
    /// Of the account that logged in last, or "". It answers outside the game too.
    static std::string getUniqueID();

private:
    void onCreate() override;
    void intValueChanged(const SM_IntValueChanged& change);
    void strValueChange(const SM_StrValueChanged& change) const;
    void announceFriendshipGain(int64_t points);

    std::optional<int64_t> innerStrengthExpValue_;
    /// The last change, which the next one is measured against.
    std::optional<int64_t> friendshipPoint_;
    std::string roleID_;
};
