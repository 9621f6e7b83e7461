#pragma once

#include "app/models/CacheFamily.h"

/// The arena, the rankings, the exercise room and the hidden maps.
class DungeonCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getTrainingHouseBaseInfo() const { return trainingHouseBaseInfo_; }
    Json getTrainingHouseChangeInfo() const { return trainingHouseChangeInfo_; }
    Json getTrainingHousePhaseInfo() const { return trainingHousePhaseInfo_; }
    Json getHideMapConfig() const { return hideMapData_; }
    Json getPlayerSortList() const { return playerSortList_; }

    /// Whether the arena is open and has challenges left.
    bool getArenaLeftTimesFlag() const;
    void requestPlayerSortList() const;

private:
    void onCreate() override;
    void offerHiddenMaps() const;

    Json arenaLeftTimeInfo_;
    Json trainingHouseBaseInfo_;
    Json trainingHouseChangeInfo_;
    Json trainingHousePhaseInfo_;
    Json hideMapData_;
    Json playerSortList_;
};
