#pragma once

#include <optional>
#include <vector>

#include "core/data/PlayerFeatureInfo.h"
#include "core/data/SkillInfo.h"
#include "core/data/SuitInfo.h"
#include "engine/Geometry.h"
#include "protocol/ItemTable.h"
#include "protocol/MapInfo.h"

/// The static data of res/data. Each table is read when it is first needed. Records are shared, and a lookup
/// gives nothing for what the data lacks.
class LocalDataManager : public Object {
public:
    using Suits = std::vector<Ref<SuitInfo>>;
    using Skills = std::vector<Ref<SkillInfo>>;
    static constexpr int kTableCount = 4;

    static LocalDataManager& getInstance();

    /// Reads one of the tables ahead of need.
    void preload(int table);

    Ref<ItemInfo> lookupItemInfo(int itemID) { return items().find(itemID); }
    const ItemTable& items();

    /// The colour of a colour record.
    std::optional<Color> lookupColorInfo(int colorID);

    const Suits& getSuitInfoVec();
    Ref<SuitInfo> getSuitInfo(int suitID);
    Suits getSuitInfoVecBySuitType(Job career);
    /// The series that the suit belongs to, lowest first.
    Suits getSameTypeSuitInfoVecWithSuitID(int suitID);

    /// A career's skills, with those of its heroes and those that every career has.
    Skills getSkillInfoVecWithJob(Job job);
    int getSkillInfoNumWithJob(Job job);
    Ref<SkillInfo> getSkillInfoWithJobAndIndex(Job job, int index);
    Ref<SkillInfo> getSkillInfoWithJobAndMagicID(Job job, int magicID);
    Ref<SkillInfo> lookupSkillInfo(int magicID);
    /// Hero and combo skills.
    std::vector<int> getAllHeroSkillIDVecWithJob(Job job);

    /// A look's drawing record of that kind (2: weapon), or null.
    Ref<PlayerFeatureInfo> getPlayerFeatureInfo(int lookID, int kind);

    Ref<MapInfo> lookupMapInfo(int mapUID);
    std::vector<JumpPoint> getMapJumpPointInfo(int mapUID);

private:
    const Skills& skills();
    const Json& colors();

    std::optional<ItemTable> items_;
    std::optional<Suits> suits_;
    std::optional<Skills> skills_;
    std::optional<Json> colors_;
    std::optional<std::vector<Ref<PlayerFeatureInfo>>> features_;
    std::optional<std::vector<Ref<MapInfo>>> maps_;
};
