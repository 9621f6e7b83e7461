/*
 * Works out which owned auras can be handed in for a target aura. `ownedAuras` gathers them with
 * their trade-in level still at 0, and `isCanUpData` looks the level up, drops what does not
 * qualify and sorts the rest. Candidates and target are measured by the same configuration, read
 * through `findExchangeInfo`.
 */
#include "app/views/shops/shop/AuraTradeIn.h"

#include <algorithm>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/ShopCache.h"
#include "core/MainPlayerModel.h"

Json findExchangeInfo(int itemID) {
    return MainPlayerModelEx::getInstance().shop().getGhConfigInfo()["ExchangeItems"].findBy("itemid",
                                                                                             itemID);
}

std::vector<TradeInCandidate> ownedAuras() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    std::vector<TradeInCandidate> owned;
    if (const Ref<ItemInfo> worn = player.getWornItem(EquipPos::EQUIPPOS_GUANGHUAN))
        owned.push_back({worn->getItemID(), worn->getRecogID(), TradeInCandidate::kWorn});
    for (const auto& held : player.getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_GUANGHUAN))
        owned.push_back({held->getItemID(), held->getRecogID(), TradeInCandidate::kInBag});
    return owned;
}

std::vector<TradeInCandidate> isCanUpData(int targetItemID, std::vector<TradeInCandidate> candidates) {
    const Json target = findExchangeInfo(targetItemID);
    if (target.absent()) return {};
    const int level = target["exchangelv"].asInt();
    std::erase_if(candidates, [level](TradeInCandidate& candidate) {
        const Json entry = findExchangeInfo(candidate.itemId);
        // An equal level goes too: for a target of level 3, auras of levels 1 and 2 stay.
        if (entry.absent() || entry["exchangelv"].asInt() >= level) return true;
        candidate.exchangelv = entry["exchangelv"].asInt();
        return false;
    });
    // Stable, so auras of one level keep their incoming order.
    std::ranges::stable_sort(candidates, {}, &TradeInCandidate::exchangelv);
    return candidates;
}
