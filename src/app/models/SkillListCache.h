#pragma once

#include <map>
#include <vector>

#include "app/models/CacheFamily.h"
#include "protocol/PlayerEnums.h"

struct CareerSkills {
    struct Meridian {
        int magicID = 0;
        /// The acupoints that must be open.
        int openLv = 0;
    };

    /// Magic identifiers, in the order of the static data.
    std::vector<int> normal;
    /// In the order in which they open.
    std::vector<Meridian> meridian;
};

/// The skills that the skill screen lists for each career.
class SkillListCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    const CareerSkills& getPlayerAllSkillListWithJob(Job career);

private:
    std::map<Job, CareerSkills> skillsByCareer_;
};
