/*
 * Works out an item's flags, wearer and ability totals, and keeps the list of worn items. Lookups
 * scan the entries from the front and pass over those that are null or hold no item. Putting an
 * item on goes through removal, which leaves one entry for that position.
 */
#include "protocol/ItemInfo.h"

#include <algorithm>

void ItemInfo::setCtrlFlag(CtrlFlag flag, bool on) {
    const int bit = static_cast<int>(flag);
    CtrlFlags_ = on ? CtrlFlags_ | bit : CtrlFlags_ & ~bit;
}

bool ItemInfo::suits(Job job, Sex sex) const {
    return (NeedJob_ == Job::JOB_NONE || NeedJob_ == job) && (NeedSex_ == Sex::NONE || NeedSex_ == sex);
}

int64_t ItemInfo::getAbility(AllTAbility id) const {
    // Widening the first term makes the whole sum 64-bit, so five large int values cannot
    // overflow.
    return int64_t{getBaseAbility(id)} + getStrengthAbility(id) + getRandomAbility(id) + getWashAbility(id) +
           getSoulAbility(id);
}

std::vector<int> ItemInfo::getAllRandomAbilityQualityLvs(std::span<const AllTAbility> skipped) const {
    std::vector<int> grades;
    for (const AbilityValue& ability : RandomAbilities_.getValues()) {
        // Equal grades are all kept, in the order of the stored abilities.
        if (ability.getQualityLv() > 0 && std::ranges::count(skipped, ability.getID()) == 0) {
            grades.push_back(ability.getQualityLv());
        }
    }
    return grades;
}

Ref<EquipInfo> EquipList::getEquipInfoWithPos(EquipPos pos) const {
    for (const Ref<EquipInfo>& entry : Entries_) {
        if (entry && entry->getItemInfo() && entry->getPos() == pos) return entry;
    }
    return nullptr;
}

Ref<ItemInfo> EquipList::getItemInfoWithPos(EquipPos pos) const {
    const Ref<EquipInfo> entry = getEquipInfoWithPos(pos);
    return entry ? entry->getItemInfo() : nullptr;
}

std::optional<EquipPos> EquipList::getPosWithRecogID(int64_t recogID) const {
    for (const Ref<EquipInfo>& entry : Entries_) {
        if (entry && entry->getItemInfo() && entry->getRecogID() == recogID) return entry->getPos();
    }
    return std::nullopt;
}

Ref<ItemInfo> EquipList::put(EquipPos pos, Ref<ItemInfo> item) {
    // The old entry must go first: the new one is appended, and a lookup would stop at the older.
    Ref<ItemInfo> former = remove(pos);
    const Ref<EquipInfo> entry = EquipInfo::create();
    entry->setPos(pos);
    entry->setItemInfo(std::move(item));
    Entries_.push_back(entry);
    return former;
}

Ref<ItemInfo> EquipList::remove(EquipPos pos) {
    // Taken before the erasure, since afterwards the lookup would find nothing. Null entries
    // anywhere in the list are swept out too.
    Ref<ItemInfo> former = getItemInfoWithPos(pos);
    std::erase_if(Entries_, [pos](const Ref<EquipInfo>& entry) { return !entry || entry->getPos() == pos; });
    return former;
}
