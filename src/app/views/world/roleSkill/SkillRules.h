#pragma once

#include <optional>

#include "core/data/SkillInfo.h"
#include "protocol/NetMsgID.h"
#include "protocol/messages/Skill.h"

inline constexpr ServerMsgID kBagMessages[] = {NetMsgID::SM_BAGITEM_LIST, NetMsgID::SM_BAGITEM_ADD,
                                               NetMsgID::SM_BAGITEM_DEL, NetMsgID::SM_ITEM_UPDATE,
                                               NetMsgID::SM_ITEM_CHANGE};

/// The static record of a skill of the player's career, or null.
Ref<SkillInfo> careerSkill(int magicID);

bool fitsASlot(MagicKind kind);

/// Where the player stands with a learnt skill.
struct LearntSkill {
    /// Nothing when the skill is not learnt.
    static std::optional<LearntSkill> of(int magicID);

    bool isAtMax() const { return info->getLevel() == info->getMaxLevel(); }
    bool isLevelMet() const;
    /// From its third level on, a skill of four levels is advanced instead of upgraded.
    bool isAdvanceMode() const;
    bool isAdvanceReady() const { return isAdvanceMode() && !isAtMax() && isLevelMet() && need <= stock; }
    bool isRaisable() const { return isLevelMet() && !isAtMax() && stock > 0 && need <= stock; }

    Ref<MagicInfo> info;
    bool isMeridian;
    /// Of the item that gives it experience.
    int64_t need;
    int64_t stock;
};
