/*
 * Serves the game's static tables from JSON files. A lookup goes through a table that is read on
 * first use and kept in an optional, then filters or searches the held records. The optional, not
 * the number of records, marks a table as read, so an empty one is not read again. Filtered lists
 * are new vectors, but their Refs point to the shared records, so changing a record changes it for
 * all holders.
 */
#include "core/LocalDataManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

namespace {

// A missing file is reported but does not stop the caller, which goes on with whatever readJson
// gives.
Json readTable(std::string_view name) {
    const FileUtils& files = FileUtils::getInstance();
    if (!files.exists(name)) reportError(fmt::format("{} is missing", name));
    return files.readJson(name);
}

template <class Record>
std::vector<Ref<Record>> readRecords(std::string_view name) {
    std::vector<Ref<Record>> records;
    for (const Json& fields : readTable(name)) {
        const Ref<Record> record = Record::create();
        std::string error;
        // A record that cannot be filled is reported and left out, while the rest of the table
        // still loads. Positions in the result can therefore differ from those in the file.
        if (record->fill(fields, &error)) {
            records.push_back(record);
        } else {
            reportError(fmt::format("{}: {}", name, error));
        }
    }
    return records;
}

template <class Record, class Key>
std::vector<Ref<Record>> allWith(std::vector<Ref<Record>> records, const Key& (Record::*field)() const,
                                 Key key) {
    // The vector was taken by value, so this thins a copy and leaves the cached table whole.
    std::erase_if(records, [&](const Ref<Record>& record) { return (*record.*field)() != key; });
    return records;
}

template <class Record>
Ref<Record> elementOf(const std::vector<Ref<Record>>& records, int index) {
    // An index out of range gives null. Callers that want the first match pass 0 and need no check
    // for an empty list.
    return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

}  // namespace

LocalDataManager& LocalDataManager::getInstance() {
    return appInstance<LocalDataManager>();
}

void LocalDataManager::preload(int table) {
    switch (table) {
        case 0: items(); break;
        case 1: skills(); break;
        case 2: getSuitInfoVec(); break;
        // Takes 3, the last number below kTableCount, and any other number. Maps and features have
        // no number here and wait for their first lookup.
        default: colors();
    }
}

const ItemTable& LocalDataManager::items() {
    if (!items_) items_.emplace(readTable(ItemTable::kFile));
    return *items_;
}

std::optional<Color> LocalDataManager::lookupColorInfo(int colorID) {
    const std::string text = colors()[colorID].asText();
    if (!text.starts_with('#')) return std::nullopt;
    // The sign is skipped and the rest read as hexadecimal, so "#FF8000" becomes 0xFF8000.
    return Color::rgb(static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16)));
}

const LocalDataManager::Suits& LocalDataManager::getSuitInfoVec() {
    if (!suits_) suits_ = readRecords<SuitInfo>("data/suits.json");
    return *suits_;
}

Ref<SuitInfo> LocalDataManager::getSuitInfo(int suitID) {
    return elementOf(allWith(getSuitInfoVec(), &SuitInfo::getSuitID, suitID), 0);
}

LocalDataManager::Suits LocalDataManager::getSuitInfoVecBySuitType(Job career) {
    return allWith(getSuitInfoVec(), &SuitInfo::getSuitType, career);
}

LocalDataManager::Suits LocalDataManager::getSameTypeSuitInfoVecWithSuitID(int suitID) {
    const Ref<SuitInfo> suit = getSuitInfo(suitID);
    // An unknown suit gives an empty list.
    return suit ? getSuitInfoVecBySuitType(suit->getSuitType()) : Suits();
}

LocalDataManager::Skills LocalDataManager::getSkillInfoVecWithJob(Job job) {
    Skills found = skills();
    std::erase_if(found, [job](const Ref<SkillInfo>& skill) {
        return skill->getJob() != job && skill->getJob() != Job::JOB_NONE;
    });
    return found;
}

int LocalDataManager::getSkillInfoNumWithJob(Job job) {
    return static_cast<int>(getSkillInfoVecWithJob(job).size());
}

// The index counts within the filtered list, not the whole table. If the table holds skills of
// career A, career B, no career and career A, index 1 for A is the third record.
Ref<SkillInfo> LocalDataManager::getSkillInfoWithJobAndIndex(Job job, int index) {
    return elementOf(getSkillInfoVecWithJob(job), index);
}

Ref<SkillInfo> LocalDataManager::getSkillInfoWithJobAndMagicID(Job job, int magicID) {
    return elementOf(allWith(getSkillInfoVecWithJob(job), &SkillInfo::getMagicID, magicID), 0);
}

// Searches the skills of every career; if an id occurs twice, the first in the table wins.
Ref<SkillInfo> LocalDataManager::lookupSkillInfo(int magicID) {
    return elementOf(allWith(skills(), &SkillInfo::getMagicID, magicID), 0);
}

std::vector<int> LocalDataManager::getAllHeroSkillIDVecWithJob(Job job) {
    std::vector<int> ids;
    for (const Ref<SkillInfo>& skill : getSkillInfoVecWithJob(job)) {
        const MagicTag tag = skill->getMagicTag();
        if (tag == MagicTag::hero || tag == MagicTag::combo) ids.push_back(skill->getMagicID());
    }
    return ids;
}

Ref<MapInfo> LocalDataManager::lookupMapInfo(int mapUID) {
    if (!maps_) maps_ = readRecords<MapInfo>(MapInfo::kFile);
    return elementOf(allWith(*maps_, &MapInfo::getMapUID, mapUID), 0);
}

std::vector<JumpPoint> LocalDataManager::getMapJumpPointInfo(int mapUID) {
    const Ref<MapInfo> map = lookupMapInfo(mapUID);
    return map ? map->getJumpPoints() : std::vector<JumpPoint>();
}

const LocalDataManager::Skills& LocalDataManager::skills() {
    if (!skills_) skills_ = readRecords<SkillInfo>("data/skills.json");
    return *skills_;
}

Ref<PlayerFeatureInfo> LocalDataManager::getPlayerFeatureInfo(int lookID, int kind) {
    if (!features_) features_ = readRecords<PlayerFeatureInfo>("data/playerFeatures.json");
    for (const Ref<PlayerFeatureInfo>& feature : *features_)
        if (feature->getFeatureID() == lookID && feature->getKind() == kind) return feature;
    return nullptr;
}

const Json& LocalDataManager::colors() {
    if (!colors_) colors_ = readTable("data/colors.json");
    return *colors_;
}
