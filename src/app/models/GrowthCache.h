#pragma once

#include <optional>
#include <string>

#include "app/models/CacheFamily.h"
#include "protocol/EquipPos.h"

/// A feature's configuration and the player's state in it.
struct BaseAndChange {
    Json baseInfo;
    Json changeInfo;
};

/// What makes a character stronger: strengthening, stars, suits, wings, inner strength, ranks and fashion.
class GrowthCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getInnerStrengthConfigInfo() const { return innerStrengthConfigInfo_; }
    Json getHPMPStrengthConfigInfo() const { return hpmpStrengthConfigInfo_; }
    Json getGuanjueConfigInfo() const { return guanjueInfo_; }
    Json getCurStrengthInfo() const { return curStrengthInfo_; }
    Json getAllEquipStrength() const { return allEquipStrength_; }
    Json getEquipShengxingConfig() const { return equipShengxingConfig_; }
    Json getEquipSuitConfig() const { return equipSuitConfig_; }
    Json getWingConfig() const { return wingConfig_; }
    Json getWingChgData() const { return wingChgData_; }
    Json getFashionWearingConfigInfo() const { return fashionWearingConfigInfo_; }
    Json getMySelfWardrobeInfo() const { return wardrobeInfo_; }
    Json returnMagicSpiritConfigInfo() const { return magicSpiritConfigInfo_; }
    Json getRoleJingmaiAbility() const { return roleJingmaiAbility_; }

    /// The base item that the server names for a special or zodiac position.
    std::optional<int> getConstItemIDByEquipPos(EquipPos position) const;
    /// Request 0 is the total of all wing abilities, which has no levels.
    Json getWingAbilityAttr(int requestID, int level) const;
    /// The first fashion that has either.
    Json getFashionWearInfoWithIDOrWearType(std::optional<int> fashionID, std::optional<int> type = {}) const;
    /// The name of a membership level, or "".
    std::string returnCurMemberNameWithLv(int level) const { return memberNameTb_[level].asText(); }

    const BaseAndChange& getOfficerData() const { return officerDataInfo_; }
    std::pair<int, int> getCurofficerLvAndMaxLv() const;
    /// Maps by group: to its task list, and to its current task.
    const BaseAndChange& getOfficerTaskData() const { return officerTaskInfo_; }
    /// Nothing until both halves are held; it then asks the server for the first one missing.
    std::optional<BaseAndChange> getluckDropStoneInfo() const;

private:
    void onCreate() override;
    void fileWingAbility(const Json& ability);

    Json equipPosInfo_;
    Json wingAbilityAttr_;
    Json memberNameTb_;
    BaseAndChange officerDataInfo_;
    BaseAndChange officerTaskInfo_;
    BaseAndChange luckDropStoneInfo_;
    Json innerStrengthConfigInfo_;
    Json hpmpStrengthConfigInfo_;
    Json guanjueInfo_;
    Json curStrengthInfo_;
    Json allEquipStrength_;
    Json equipShengxingConfig_;
    Json equipSuitConfig_;
    Json wingConfig_;
    Json wingChgData_;
    Json fashionWearingConfigInfo_;
    Json wardrobeInfo_;
    Json magicSpiritConfigInfo_;
    Json roleJingmaiAbility_;
};
