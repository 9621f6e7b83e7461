/*
 * Decides which items a batch decomposition lists, from ticks and tiers kept in the device's
 * storage. The constructor loads the ticks and fills in a starting tier where none is stored; the
 * setters write each change back at once. select drops items that may not be decomposed, asks
 * groupInBag or groupInStorage for the group of each remaining one, and returns them in group
 * order. Both of those rely on tier, which is absent for a filter without a tick.
 */
#include "app/views/character/roleBag/ResolveFilters.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/Game_UserDefault.h"
#include "app/conf/Conf.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/ItemActions.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/services/UserDefault.h"

namespace {

using enum TItemRace;

// The bag's filters. The first three take the equipment of the job with that number.
constexpr int kJobFilters = 3, kUnrecruitedHeroes = 4, kHeroEquipment = 5, kHeroCards = 6, kRunes = 7;
// The draw storage's.
constexpr int kEquipment = 1, kSuits = 2;

/// At first the bag's tiers lie this far below the weakest piece that is worn.
constexpr int kRanksBelowWorn = 2;

// The comparison relies on the order of ItemVerdict: a verdict above Equal marks an improvement on
// the worn gear and keeps the item out, whatever the filters say.
bool isCandidate(const Ref<ItemInfo>& item) {
    return item->checkCtrlFlag(CtrlFlag::ITEM_CAN_DECOMPOSE) &&
           MainPlayerModelEx::getInstance().equipment().compItemCombatScore(item) <= ItemVerdict::Equal;
}

// Absent when no ranked piece is worn, which makes initialTierIndex fall back on the configured
// default.
std::optional<int> lowestWornRank() {
    std::optional<int> lowest;
    for (const EquipPos position : EquipPos_Normal) {
        if (position == EquipPos::EQUIPPOS_GUANGHUAN) continue;  // a halo has no rank
        const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position);
        if (piece && (!lowest || piece->getEquipRank() < *lowest)) lowest = piece->getEquipRank();
    }
    return lowest;
}

std::optional<int> groupIf(bool taken, int group) {
    return taken ? std::optional(group) : std::nullopt;
}

}  // namespace

ResolveFilters::ResolveFilters(ResolveSource source) : source_(source) {
    const bool inBag = source == ResolveSource::Bag;
    ticksKey_ = MainPlayerModel::getInstance().getName() +
                (inBag ? UserDefaultKey::BatchResolveItemOption : UserDefaultKey::GroupResolveItemOption);
    const Json saved = Json::parse(UserDefault::getInstance().getStringForKey(ticksKey_));
    for (int filter = 1; filter <= count(); ++filter) {
        // Without a saved value the bag starts with its three job filters ticked and the rest
        // clear, and the storage starts with none ticked. The array counts from 0 and the filters
        // from 1.
        ticks_.push(saved[filter - 1].asInt(inBag && filter <= kJobFilters));
        // Only a filter that is configured and has no stored tier gets a starting one, so the
        // player's own choice survives the next opening.
        if (entry(filter).present() && Game_UserDefault::get(tierKey(filter)).absent()) {
            setTierIndex(filter, initialTierIndex(filter));
        }
    }
    if (saved.absent()) saveTicks();
}

int ResolveFilters::count() const {
    return source_ == ResolveSource::Bag ? kRunes : kSuits;
}

void ResolveFilters::setTicked(int filter, bool ticked) {
    ticks_.setAt(filter - 1, ticked ? 1 : 0);
    saveTicks();
}

void ResolveFilters::saveTicks() const {
    UserDefault::getInstance().setStringForKey(ticksKey_, ticks_.dump());
    UserDefault::getInstance().flush();
}

Json ResolveFilters::entry(int filter) const {
    return conf()["equip"]["resolveItem"]
                 [source_ == ResolveSource::Bag ? "resolveNormalItem" : "resolveGroupItem"][filter];
}

std::vector<std::string> ResolveFilters::tierLabels(int filter) const {
    const Json tiers = entry(filter);
    std::vector<std::string> labels;
    for (int i = 0; i < tiers["valueVec"].size(); ++i) {
        labels.push_back(tiers["desVec"][i].asText(tiers["valueVec"][i].asText() + "阶"));
    }
    return labels;
}

std::string ResolveFilters::tierKey(int filter) const {
    return fmt::format("resolveType_{}_{}", toInt(source_), filter);
}

int ResolveFilters::tierIndex(int filter) const {
    // The stored index may no longer fit if the configured tiers have become fewer, so one out of
    // range falls back to the first tier.
    const int saved = Game_UserDefault::get(tierKey(filter)).asInt();
    return saved >= 0 && saved < entry(filter)["valueVec"].size() ? saved : 0;
}

void ResolveFilters::setTierIndex(int filter, int index) const {
    Game_UserDefault::set(tierKey(filter), index);
}

int ResolveFilters::initialTierIndex(int filter) const {
    const std::optional<int> worn = lowestWornRank();
    if (source_ != ResolveSource::Bag || !worn) return entry(filter)["defaultSeledIdx"].asInt();

    const Json tiers = entry(filter)["valueVec"];
    const auto distance = [&](int index) {
        // With tiers 1, 3, 5 and 7 and a weakest worn rank of 6, the distances are 3, 1, 1 and 3.
        // The strict comparison below keeps the earlier of two equals, so index 1, tier 3, is
        // chosen.
        return std::abs(tiers[index].asInt64() + kRanksBelowWorn - *worn);
    };
    int nearest = 0;
    for (int index = 1; index < tiers.size(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

std::optional<int> ResolveFilters::tier(int filter) const {
    if (!isTicked(filter)) return {};
    return entry(filter)["valueVec"][tierIndex(filter)].asInt();
}

// An absent tier compares as less than any number, so a filter that is not ticked takes nothing.
std::optional<int> ResolveFilters::groupInBag(const ItemInfo& item) const {
    const int rank = item.getEquipRank(), job = toInt(item.getNeedJob());
    switch (item.getRace()) {
        case ITEM_RACE_NORMALEQUIP: {
            // Equipment bound to a job answers to that job's filter alone.
            if (job != 0) return groupIf(job <= kJobFilters && rank <= tier(job), job);
            std::optional<int> lowest;
            for (int filter = 1; filter <= kJobFilters; ++filter) {
                // Equipment for any job must satisfy every ticked job filter, so the lowest of
                // their tiers counts: with ticked tiers 5 and 3, rank 4 stays. With none ticked,
                // nothing is taken.
                if (isTicked(filter) && (!lowest || tier(filter) < lowest)) lowest = tier(filter);
            }
            // Group 4 places these pieces after those of the three jobs. It clashes with no other
            // group, because filter 4 only widens what the hero cards' filter takes and yields no
            // group itself.
            return groupIf(rank <= lowest, kJobFilters + 1);
        }
        case ITEM_RACE_HEROEQUIP: return groupIf(rank <= tier(kHeroEquipment), kHeroEquipment);
        case ITEM_RACE_HEROCARD:
            // Cards and runes compare quality strictly, unlike the ranks of equipment: a tier of 4
            // takes quality 3 but leaves 4. A card whose hero is not recruited also needs the tick
            // of filter 4.
            return groupIf(item.getQuality() < tier(kHeroCards) &&
                               (isTicked(kUnrecruitedHeroes) || isHeroOfCardRecruited(item.getItemID())),
                           kHeroCards);
        case ITEM_RACE_RUNE: return groupIf(item.getQuality() < tier(kRunes), kRunes);
        default: return {};
    }
}

std::optional<int> ResolveFilters::groupInStorage(const ItemInfo& item) const {
    // The groups run against the filter numbers here: suits are filter 2 but come first.
    if (item.getRace() == ITEM_RACE_SUITEQUIP) return groupIf(item.getEquipRank() <= tier(kSuits), 1);
    return groupIf(item.getRace() == ITEM_RACE_NORMALEQUIP && item.getEquipRank() <= tier(kEquipment), 2);
}

std::vector<Ref<ItemInfo>> ResolveFilters::select(std::vector<Ref<ItemInfo>> items) const {
    std::ranges::stable_sort(items, std::greater{},
                             [](const Ref<ItemInfo>& item) { return item->getQuality(); });
    // A multimap keeps equal keys in the order of insertion, so the sort by quality above survives
    // within each group. Qualities 5, 4 and 3 in groups 2, 2 and 1 come out as 3, 5, 4.
    std::multimap<int, Ref<ItemInfo>> byGroup;
    for (const Ref<ItemInfo>& item : items) {
        if (!isCandidate(item)) continue;
        const auto group = source_ == ResolveSource::Bag ? groupInBag(*item) : groupInStorage(*item);
        if (group) byGroup.emplace(*group, item);
    }
    items.clear();
    for (const auto& [group, item] : byGroup) items.push_back(item);
    return items;
}
