#pragma once

#include "protocol/messages/Skill.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The character's skills, which come with its levels, and the slots of its wheel.
class Skills : public Handler {
public:
    explicit Skills(Session& session);
    void onEnter() override;

    bool knows(int magicID) const { return levels_[magicID].present(); }
    /// Does nothing for a skill that is known, or of another career.
    void learn(int magicID);

private:
    /// Absent for a skill of another career.
    Json recordOf(int magicID) const;
    /// The career's normal skills that the character's level allows.
    std::vector<int> dueSkills() const;
    Ref<MagicInfo> describe(int magicID) const;

    void onLevelUp(const Json& event);
    void learnMeridianSkill(const Json& request);
    void raise(const CM_ReqAddSkillExp& request);
    void flip(const MagicSwitch& request);
    void storeSlots(const ShortCutList& slots);

    Json levels_;
    Json wheel_;
};

}  // namespace sandbox
