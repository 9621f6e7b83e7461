/*
 * Judges items against what the character wears, and counts how far the worn pieces complete each
 * suit. `getEquipTakeOnPos` picks the position an item would go to, `compItemCombatScore` compares
 * it with the piece found there, and the bag check runs that over every cell. No result is stored:
 * level, career and worn items are read from the player model on each call, so answers change as
 * soon as the character does.
 */
#include "app/models/EquipmentAdvisor.h"

#include <algorithm>

#include "app/conf/Conf.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemInfo.h"

namespace {

using enum EquipPos;

struct PositionPair {
    EquipPos left, right;
};

// The lookup goes by the left position, so an item of a paired kind has to report the left one to
// be given a choice between the two.
constexpr PositionPair kPairs[] = {
    {EQUIPPOS_L_ARMRING, EQUIPPOS_R_ARMRING},
    {EQUIPPOS_L_RING, EQUIPPOS_R_RING},
    {EQUIPPOS_SUIT_L_ARMRING, EQUIPPOS_SUIT_R_ARMRING},
    {EQUIPPOS_SUIT_L_RING, EQUIPPOS_SUIT_R_RING},
};

EquipPosRange positionsOf(TItemRace race) {
    switch (race) {
        case TItemRace::ITEM_RACE_NORMALEQUIP: return EquipPos_Normal;
        case TItemRace::ITEM_RACE_HEROEQUIP: return EquipPos_Hero;
        case TItemRace::ITEM_RACE_ZODIAC: return SuitPos_Zodiac;
        case TItemRace::ITEM_RACE_SUITEQUIP: return SuitPos;
        default: return {EQUIPPOS_MIN, EQUIPPOS_NONE};
    }
}

const MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

bool fitsPlayer(const ItemInfo& item) {
    return item.suits(player().getCareer(), player().getSex());
}

}  // namespace

ItemVerdict EquipmentAdvisor::compItem(const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) const {
    if (!a || !b) return ItemVerdict::None;
    // Pairs compare by their first member and look at the second only when the first is equal.
    // Rank 5 without stars therefore beats rank 4 with 9 stars.
    const auto order =
        std::pair(a->getEquipRank(), a->getStarNum()) <=> std::pair(b->getEquipRank(), b->getStarNum());
    if (std::is_eq(order)) return ItemVerdict::Equal;
    return std::is_gt(order) ? ItemVerdict::Better : ItemVerdict::Worse;
}

ItemVerdict EquipmentAdvisor::compItemCombatScore(const Ref<ItemInfo>& item) const {
    const EquipPos position = getEquipTakeOnPos(item);
    // A null item comes back from `getEquipTakeOnPos` as `EQUIPPOS_NONE`. That value has to stay
    // below `EQUIPPOS_MIN`, since this test is what keeps the item from being dereferenced when it
    // is null.
    if (position < EQUIPPOS_MIN || !fitsPlayer(*item)) return ItemVerdict::None;
    const Ref<ItemInfo> worn = player().getWornItem(position);
    const bool wearable = player().getLevel() >= item->getNeedLv();

    const TItemRace race = item->getRace();
    if (race == TItemRace::ITEM_RACE_NORMALEQUIP || race == TItemRace::ITEM_RACE_SUITEQUIP) {
        const ItemVerdict verdict = worn ? compItem(item, worn) : ItemVerdict::Better;
        // Too low a level only turns `Better` into `BetterLater`; a worse or equal item stays what
        // it is.
        return verdict == ItemVerdict::Better && !wearable ? ItemVerdict::BetterLater : verdict;
    }
    // Zodiac and special gear is not compared by rank. It counts as better only when its position
    // is empty and the level suffices, and an occupied position gives `None`.
    const bool unranked = GameItemHelper::game_isZodiacEquip(race) || GameItemHelper::game_isSpecEquip(race);
    return unranked && wearable && !worn ? ItemVerdict::Better : ItemVerdict::None;
}

EquipPos EquipmentAdvisor::getEquipTakeOnPos(const Ref<ItemInfo>& item) const {
    if (!item) return EQUIPPOS_NONE;
    const EquipPos position = GameItemHelper::getEquipPos(*item);
    const auto* pair = std::ranges::find(kPairs, position, &PositionPair::left);
    if (pair == std::end(kPairs)) return position;

    const Ref<ItemInfo> left = player().getWornItem(pair->left);
    const Ref<ItemInfo> right = player().getWornItem(pair->right);
    // The right position is chosen only if the left one is taken and the right is empty or holds
    // the weaker piece. With rank 5 on the left and rank 4 on the right the answer is right; with
    // two equal pieces, or two empty positions, it is left.
    return left && (!right || compItem(left, right) == ItemVerdict::Better) ? pair->right : pair->left;
}

bool EquipmentAdvisor::isRecommendEquipInBag() const {
    for (int cell = 0; cell < player().getBagCapacity(); ++cell) {
        // `BetterLater` doesn't count here, because such an item can't be put on yet. A cell that
        // yields no item is judged `None` and passed over.
        if (compItemCombatScore(player().getBagItemInfoWithPos(cell)) == ItemVerdict::Better) return true;
    }
    return false;
}

bool EquipmentAdvisor::isRecommendItem(const Ref<ItemInfo>& item) const {
    if (!item || !fitsPlayer(*item)) return false;
    const Json row = conf()["item"]["recommendItems"][item->getItemID()];
    const int level = player().getLevel();
    // A row without `maxLv` falls back to the character's own level, which means no upper limit.
    // With a needed level of 20 and a `maxLv` of 40, the item is recommended from level 20 through
    // 40.
    return row.present() && item->getNeedLv() <= level && level <= row["maxLv"].asInt(level);
}

bool EquipmentAdvisor::canCompose(const Ref<ItemInfo>& item) const {
    if (!item || !item->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_COMPOSE) || item->getComposeNeedEquipCnt() <= 0)
        return false;
    const auto kind = item->isBound() ? Inventory::BindKind::Bound : Inventory::BindKind::Unbound;
    // The number passed is one below the need, so an item that needs 3 asks with 2; the check
    // above keeps it from going below 0. Only items with the same binding as this one are counted.
    return player().hasMoreItems(item->getItemID(), kind, item->getComposeNeedEquipCnt() - 1);
}

// A worn piece counts for its own suit and for every lower one, which works only because the list
// is sorted by suit ID. With suits 1, 2 and 3, two worn pieces of suit 3 and one of suit 1 give
// the counts 3, 2 and 2.
std::vector<SuitActivation> EquipmentAdvisor::getSuitActivateinfo(TItemRace race) const {
    std::vector<SuitActivation> suits;
    for (const Ref<SuitInfo>& suit : getSeriseAllSuitConfigInfo({}, player().getCareer()))
        suits.push_back({suit->getSuitID(), 0});

    for (const EquipPos position : positionsOf(race)) {
        const Ref<ItemInfo> piece = player().getWornItem(position);
        if (!piece) continue;
        const auto own = std::ranges::find(suits, piece->getSuitID(), &SuitActivation::suitId);
        // The range ends one past the piece's own suit so that this suit is included. A piece
        // whose suit is not in the career's list adds nothing.
        if (own != suits.end())
            std::for_each(suits.begin(), own + 1, [](SuitActivation& suit) { ++suit.cnt; });
    }
    return suits;
}

std::vector<Ref<SuitInfo>> EquipmentAdvisor::getSeriseAllSuitConfigInfo(std::optional<int> suitID,
                                                                        std::optional<Job> suitType) const {
    // A suit ID takes precedence when both arguments are given; with neither the result is empty.
    if (!suitID && !suitType) return {};
    LocalDataManager& data = LocalDataManager::getInstance();
    auto suits =
        suitID ? data.getSameTypeSuitInfoVecWithSuitID(*suitID) : data.getSuitInfoVecBySuitType(*suitType);
    // `getSuitActivateinfo` depends on this order. The sort works on a local vector and leaves the
    // data manager's own order alone.
    std::ranges::sort(suits, {}, [](const Ref<SuitInfo>& suit) { return suit->getSuitID(); });
    return suits;
}
