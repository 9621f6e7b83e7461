#pragma once

#include <vector>

#include "base/Json.h"
#include "base/Ref.h"
#include "protocol/PlayerEnums.h"

class SkillInfo;

/// The skills that a hero's reveal card lists, from the static table of every hero: its own skills by the
/// level that they need, headed by the skill that it strikes with a player of the given job. Read from its
/// file on first use and kept for the life of the screen that holds it.
class HeroSkillTable : public Object {
public:
    /// Without a row for the hero, none; identifiers without a skill of the hero's job are left out.
    std::vector<Ref<SkillInfo>> skillsOf(int heroID, Job heroJob, Job playerJob);

private:
    Json rows_;
};
