#pragma once

#include <array>
#include <map>

#include "core/player/StateKeeper.h"
#include "protocol/messages/Skill.h"

/// The learnt skills, their cool-downs, the shortcut slots, and the anger that the combo skill spends.
class SkillBook : public StateKeeper {
public:
    static SkillBook& getInstance();
    SkillBook();

    const std::vector<Ref<MagicInfo>>& getSkills() const { return skills_; }
    Ref<MagicInfo> find(int magicID) const;
    const SM_AngerUpdate& getAnger() const { return anger_; }

    /// In milliseconds.
    int getLeftCDTime(int magicID) const;
    void startCoolDown(const MagicInfo& skill);

    /// Slots count from 1; any other number is an empty slot that cannot be filled.
    int getShortCut(int slot) const;
    void setShortCut(int slot, int magicID);
    /// Sends nothing when the server already holds these slots.
    void saveShortCuts();

private:
    using Slots = std::array<int, kShortCutCount>;

    void replaceSkills(const SM_MagicList& list);
    void learn(const MagicInfo& skill);
    void applySwitch(const MagicSwitch& message);
    void applyShortCuts(const ShortCutList& list);
    void applyAnger(const SM_AngerUpdate& message);
    void announceSlot(LocalMsgID id, int slot) const;
    void announceSlotsOf(LocalMsgID id, int magicID) const;

    std::vector<Ref<MagicInfo>> skills_;
    std::map<int, int64_t> castAtStep_;
    Slots slots_{};
    Slots savedSlots_{};
    SM_AngerUpdate anger_;
};
