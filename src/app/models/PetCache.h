#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/models/CacheFamily.h"

class ItemInfo;

struct PetAbilities {
    Json current;
    /// At the top level, the same as `current`.
    Json next;
};

/// The player's pets, the one that was last described in full, and fostering and adoption.
class PetCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getPetAdoptExtraInfo() const { return petAdoptExtraInfo_; }

    /// A map by `PetID`; absent until the player has had a pet.
    Json getPetListBaseInfo() const { return petTempTb_; }
    Json getPetInfoWithPetID(int petID) const { return petTempTb_[petID]; }
    /// `PetID`, `Level`, `Exp`, `NeedExp`, `CurrEnergy`, `MaxEnergy`, `IsAutoFeed`, `Power`, and in
    /// `EquipItems` the items in the four slots, where 0 is none.
    Json getUpdatePetInfo() const { return updatePetInfoTb_; }
    std::optional<PetAbilities> getAbilityWithPetID(int petID) const;

    int getCurOnBoardPetID() const { return curPetID_; }
    int getPetFeedItemID() const { return petFeedItemID_; }
    int getPetExpDrugItemID() const { return drugItemID_; }
    std::optional<int> getPetMaxLv() const { return maxPetLv_; }

    std::string getPetRuleInfo() const { return petRules_["RuleInfo"].asText(); }
    std::string getPetFosterRuleInfo() const { return petRules_["LeavePetRuleInfo"].asText(); }
    std::string getPetAdoptRuleInfo() const { return petRules_["AdoptPetRuleInfo"].asText(); }
    Json getPetFosterInfo() const { return petFosterInfo_; }
    Json getPetAdoptInfo() const { return petAdoptInfo_; }

    /// Whether something in the bag improves the described pet's equipment.
    bool getPetEquipRedPoint() const;
    /// That, or news in fostering or adoption.
    bool getPetRedPoint() const;

private:
    void onCreate() override;
    void updatePetBaseInfo(const Json& report);
    void updatePetInfo(const Json& pet);
    void updatePetEnergy(const Json& change);
    void updatePetExp(const Json& change);
    void updatePetCurAbility(const Json& reply);
    void updatePetFosterInfo(const Json& row);
    void updatePetAdoptInfo(const Json& row);
    void updateChangeBaseInfo(const Json& rename);
    void copyIntoDetail(const Json& source, std::initializer_list<std::string_view> keys);
    bool improvesPet(const ItemInfo& item) const;

    int curPetID_ = 0;
    int petFeedItemID_ = 0;
    int drugItemID_ = 0;
    int maxPetQualityLv_ = 0;
    /// The level in the last full description, which places the ability replies.
    int petCurLevel_ = 0;
    std::optional<int> maxPetLv_;
    std::map<int, PetAbilities> petAbilityTb_;
    Json petTempTb_;
    Json updatePetInfoTb_;
    Json petFosterInfo_;
    Json petAdoptInfo_;
    Json petAdoptExtraInfo_;
    Json petHotInfo_;
    Json petRules_;
};
