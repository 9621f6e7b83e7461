/*
 * Holds the server's numbers by type in one map and gives the common ones named getters. Some
 * getters return the full 64 bits; the others go through `narrow` and return an int or a mode.
 * Writing is left to derived classes through `setIntValue`.
 */
#pragma once

#include <map>

#include "protocol/PlayerEnums.h"

/// The purse, and the player's other numbers that the server reports one by one. One never reported is 0.
class PlayerValues {
public:
    int64_t getIntValue(IntValueType type) const;

    int64_t getGoldNum() const { return getIntValue(IntValueType::INTVALUE_GOLD); }
    int64_t getBindGoldNum() const { return getIntValue(IntValueType::INTVALUE_BINDGOLD); }
    int64_t getYBNum() const { return getIntValue(IntValueType::INTVALUE_GAMEGOLD); }
    int64_t getBindYBNum() const { return getIntValue(IntValueType::INTVALUE_BINDGAMEGOLD); }
    int64_t getCreditPoint() const { return getIntValue(IntValueType::INTVALUE_CREDITPOINT); }
    int64_t getFriendshipPoint() const { return getIntValue(IntValueType::INTVALUE_FRIENDSHIP_POINT); }
    int64_t getChuyaoPoint() const { return getIntValue(IntValueType::INTVALUE_CHUYAOLING_POINT); }
    int64_t getGuildStoreScore() const { return getIntValue(IntValueType::INTVALUE_GUILD_STORAGE_SCORE); }
    int64_t getWorldStoreScore() const { return getIntValue(IntValueType::INTVALUE_WORLDSTORE_SCORE); }
    int64_t getPositionExp() const { return getIntValue(IntValueType::INTVALUE_OFFICIAL_POSITION_EXP); }
    int64_t getExp() const { return getIntValue(IntValueType::INTVALUE_EXP); }

    // The getters built on `narrow` never return a negative number: -1 reads as 0, and 3000000000
    // as 2147483647.
    int getLevel() const { return narrow(IntValueType::INTVALUE_LEVEL); }
    int getVipLevel() const { return narrow(IntValueType::INTVALUE_VIP_LEVEL); }
    int getCombatScore() const { return narrow(IntValueType::INTVALUE_COMBAT_SCORE); }
    int getPhysicalPoint() const { return narrow(IntValueType::INTVALUE_PHYSICALPOINT); }
    int getPKPoint() const { return narrow(IntValueType::INTVALUE_PKVALUE); }
    int getTitleID() const { return narrow(IntValueType::INTVALUE_CUR_TITLEID); }
    // A mode never reported becomes the one numbered 0, and a number without an enumerator passes
    // through, so a switch over the result needs a default branch.
    AttackMode getAttackMode() const { return AttackMode{narrow(IntValueType::INTVALUE_ATTACKMODE)}; }

protected:
    void setIntValue(IntValueType type, int64_t value) { values_[type] = value; }

private:
    int narrow(IntValueType type) const;

    // A type is absent until it is first set, and a later value replaces the earlier one.
    std::map<IntValueType, int64_t> values_;
};
