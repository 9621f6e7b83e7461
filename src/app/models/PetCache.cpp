/*
 * Turns the server's pet replies into cached records and derives the red points from them. The
 * full report fills the table of pets, and the description of a single pet fills
 * `updatePetInfoTb_` and `petCurLevel_`. The replies on energy, experience and abilities build on
 * that description, so it has to come first. The lists for fostering and adoption are replaced
 * whole or corrected row by row. The red points compare the bag with the described pet's equipment
 * and add the news flags.
 */
#include "app/models/PetCache.h"

#include <algorithm>

#include "app/models/JsonMaps.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"
#include "protocol/ItemInfo.h"
#include "protocol/functions/Heroes.h"

using enum ModuleID;

namespace {

/// The last slot opens with a pet of this quality.
constexpr int kQualityForLastSlot = 4;

}  // namespace

void PetCache::onCreate() {
    // These three replies need no handler of their own; each is tied directly to its field.
    keep({
        {MODULE_ID_PET, PET_FUNCID::FUNC_UPDATE_ADOPT_INFO, petAdoptExtraInfo_},
        {MODULE_ID_PET, PET_FUNCID::FUNC_SHOW_PANEL_HOT_INFO, petHotInfo_},
        {MODULE_ID_PET, PET_FUNCID::FUNC_RULE_INFO, petRules_},
    });
    using enum PET_FUNCID;
    onReply(MODULE_ID_PET, FUNC_SEND_ALL_PET_INFO, &PetCache::updatePetBaseInfo);
    onReply(MODULE_ID_PET, FUNC_UPDATE_PET_INFO, &PetCache::updatePetInfo);
    onReply(MODULE_ID_PET, FUNC_CHG_CUR_ENERGY, &PetCache::updatePetEnergy);
    onReply(MODULE_ID_PET, FUNC_CHG_LEVELEXP, &PetCache::updatePetExp);
    onReply(MODULE_ID_PET, FUNC_PET_ABIL, &PetCache::updatePetCurAbility);
    onReply(MODULE_ID_PET, FUNC_CHG_PET_NAME, &PetCache::updateChangeBaseInfo);
    onReply(MODULE_ID_PET, FUNC_SHOW_MY_SINGLE_FEED_PET_INFO, &PetCache::updatePetFosterInfo);
    onReply(MODULE_ID_PET, FUNC_SHOW_SINGLE_FEED_PET_INFO, &PetCache::updatePetAdoptInfo);
    // Cloned, here and for adoption, because single-row replies later edit the list in place.
    onReply(MODULE_ID_PET, FUNC_SHOW_MY_FEED_PET_INFO,
            guarded([this](const Json& rows) { petFosterInfo_ = rows.clone(); }));
    onReply(MODULE_ID_PET, FUNC_SHOW_ALL_FEED_PET_INFO,
            guarded([this](const Json& rows) { petAdoptInfo_ = rows.clone(); }));
    onReply(MODULE_ID_PET, FUNC_UPDATE_CURR_PET, guarded([this](const Json& reply) {
                if (reply.present()) curPetID_ = reply["currpetid"].asInt();
            }));
}

void PetCache::updatePetBaseInfo(const Json& report) {
    if (report.absent()) return;
    curPetID_ = report["CallOutPetID"].asInt();
    petFeedItemID_ = report["FeedNeedItemID"].asInt();
    drugItemID_ = report["PetExpDrugItemID"].asInt();
    // Stays empty if the report has no number, so an unknown top level is not mistaken for level
    // 0.
    maxPetLv_ = report["maxlv"].toInt();

    const Json pets = report["AllPets"].clone();
    // The ids and the top level above are taken even from a report without pets; the table and the
    // best quality then stay as they were.
    if (pets.empty()) return;
    petTempTb_ = mapOf(pets, "PetID");
    // Counted again from 0, so a pet that is no longer listed does not keep the last slot open.
    maxPetQualityLv_ = 0;
    for (const Json pet : pets) maxPetQualityLv_ = std::max(maxPetQualityLv_, pet["QualityLv"].asInt());
}

void PetCache::updatePetInfo(const Json& pet) {
    if (pet.absent()) return;
    Json worn = Json::array();
    for (const char* slot : {"PetEquipA", "PetEquipB", "PetEquipC", "PetEquipD"})
        worn.push(pet[slot].asInt());
    // A new record, so nothing of the pet described before remains. It must exist before
    // `copyIntoDetail`, which does nothing while the record is absent.
    updatePetInfoTb_ = Json::object({{"IsAutoFeed", pet["BoAutoFeed"]}, {"EquipItems", worn}});
    copyIntoDetail(pet, {"PetID", "Level", "Exp", "NeedExp", "CurrEnergy", "MaxEnergy", "Power"});
    petCurLevel_ = pet["Level"].asInt();
}

void PetCache::updatePetEnergy(const Json& change) {
    copyIntoDetail(change, {"CurrEnergy"});
}

void PetCache::updatePetExp(const Json& change) {
    copyIntoDetail(change, {"Level", "Exp", "NeedExp"});
}

void PetCache::copyIntoDetail(const Json& source, std::initializer_list<std::string_view> keys) {
    // A change that comes before the first full description is dropped, so the record does not
    // start out with only a few keys.
    if (updatePetInfoTb_.absent() || source.absent()) return;
    for (const std::string_view key : keys) updatePetInfoTb_.set(key, source[key]);
}

// With a described level of 10, a reply for level 10 becomes `current` and one for 11 becomes
// `next`. If the pet is at the top level, say 50, the reply for 50 fills both, as there is no 51.
// A reply for another level is not kept, but the pet still gets an entry.
void PetCache::updatePetCurAbility(const Json& reply) {
    const auto petID = reply["PetID"].toInt();
    const auto level = reply["level"].toInt();
    if (!petID || !level) return;
    PetAbilities& abilities = petAbilityTb_[*petID];
    if (*level == petCurLevel_) abilities.current = reply["Abil"];
    if (*level == int64_t{petCurLevel_} + 1 || level == maxPetLv_) abilities.next = reply["Abil"];
}

// Empty if no ability reply has named the pet. An entry may have only one of its halves, or
// neither.
std::optional<PetAbilities> PetCache::getAbilityWithPetID(int petID) const {
    const auto found = petAbilityTb_.find(petID);
    if (found == petAbilityTb_.end()) return std::nullopt;
    return found->second;
}

void PetCache::updatePetFosterInfo(const Json& row) {
    petFosterInfo_.setAt(positionOf(petFosterInfo_, "PetID", row["PetID"]), row);
}

// A row is matched by pet and owner together. A known row is replaced, or removed if its
// `PetStatus` is 0; an unknown one is appended unless it is withdrawn. Returning right after the
// removal keeps the loop from going on over shifted positions.
void PetCache::updatePetAdoptInfo(const Json& row) {
    if (petAdoptInfo_.absent() || !row.has("PetID")) return;
    const bool withdrawn = row["PetStatus"] == 0;
    for (int position = 0; position < petAdoptInfo_.size(); ++position) {
        const Json listed = petAdoptInfo_[position];
        if (listed["PetID"] != row["PetID"] || listed["OwnerName"] != row["OwnerName"]) continue;
        return withdrawn ? petAdoptInfo_.removeAt(position) : petAdoptInfo_.setAt(position, row);
    }
    if (!withdrawn) petAdoptInfo_.push(row);
}

// Only the table of pets is changed; the detailed record has no name.
void PetCache::updateChangeBaseInfo(const Json& rename) {
    petTempTb_[rename["petid"].asText()].set("Name", rename["name"]);
}

// The subrace is the slot, and subtracting `EquipPos_1` gives its index from 0 to 3 in
// `EquipItems`. In an empty slot any item is an improvement, but the last slot also needs some
// owned pet of quality 4, not necessarily the described one. Otherwise the quality must be
// strictly higher: 3 over 2 counts, 3 over 3 does not. A worn item that the lookup does not find
// gives false.
bool PetCache::improvesPet(const ItemInfo& item) const {
    const int slot = item.getSubRace();
    if (slot < PetEquipPos::EquipPos_1 || slot > PetEquipPos::EquipPos_4) return false;
    const int wornID = updatePetInfoTb_["EquipItems"][slot - PetEquipPos::EquipPos_1].asInt();
    if (wornID == 0) return slot != PetEquipPos::EquipPos_4 || maxPetQualityLv_ >= kQualityForLastSlot;
    const auto worn = LocalDataManager::getInstance().lookupItemInfo(wornID);
    return worn && worn->getQuality() < item.getQuality();
}

bool PetCache::getPetEquipRedPoint() const {
    // Without a described pet there are no slots to compare with.
    if (updatePetInfoTb_.absent()) return false;
    return std::ranges::any_of(
        MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_PET_EQUIP),
        [this](const Ref<ItemInfo>& item) { return improvesPet(*item); });
}

bool PetCache::getPetRedPoint() const {
    return getPetEquipRedPoint() || petHotInfo_["LeavePetHot"] == 1 || petHotInfo_["AdoptPetHot"] == 1;
}
