/*
 * Finds a hero's row in a cached JSON table and turns its lists of skill identifiers into skill
 * objects, with the skill for the player's job put ahead of the sorted rest.
 */
#include "app/views/draws/lottery/HeroSkillTable.h"

#include <algorithm>

#include "base/Text.h"
#include "core/LocalDataManager.h"
#include "core/data/SkillInfo.h"
#include "engine/services/FileUtils.h"

std::vector<Ref<SkillInfo>> HeroSkillTable::skillsOf(int heroID, Job heroJob, Job playerJob) {
    if (rows_.absent()) rows_ = FileUtils::getInstance().readJson("data/config/showheroskill.json");
    Json row;
    for (const Json& entry : rows_) {
        if (entry["HeroID"].asInt() == heroID) {
            row = entry;
            break;
        }
    }
    std::vector<Ref<SkillInfo>> skills;
    if (row.absent()) return skills;
    LocalDataManager& data = LocalDataManager::getInstance();
    const auto lookup = [&](std::string_view id) -> Ref<SkillInfo> {
        const std::optional<int64_t> magicID = parseInt(trim(id));
        return magicID ? data.getSkillInfoWithJobAndMagicID(heroJob, static_cast<int>(*magicID)) : nullptr;
    };
    for (const std::string& id : stringSplit(row["Skills"].asText(), "|")) {
        if (Ref<SkillInfo> skill = lookup(id)) skills.push_back(std::move(skill));
    }
    // Stable, so skills that need the same level keep the order that the table gives them.
    std::ranges::stable_sort(skills, {}, [](const Ref<SkillInfo>& skill) { return skill->getNeedLevel(); });
    // One entry for each job of the player, in job order; a short list has none for the later jobs.
    const std::vector<std::string> union_ = stringSplit(row["UnionSkills"].asText(), "|");
    // Job values count from 1 here: with "41|42|43" a player job of 2 gives place 1, which is 42.
    const auto place = static_cast<size_t>(playerJob) - 1;
    if (playerJob != Job::JOB_NONE && place < union_.size()) {
        // Inserted after the sort, so it stays first whatever level it needs.
        if (Ref<SkillInfo> skill = lookup(union_[place])) skills.insert(skills.begin(), std::move(skill));
    }
    return skills;
}
