/*
 * Looks up wing ranks in the cached configuration, draws their look and cost, and sends the
 * request for the next rank. The drawing functions work on whichever screen they are given,
 * provided its layout has the named nodes. The cost labels are created once by addCosts and
 * refilled by showCost.
 */
#include "app/views/character/wing/WingRanks.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Pictures.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Character.h"

namespace WingRanks {

namespace {

bool holds(const Json& cost) {
    return player_getResCount(cost["itemid"].asInt()) >= cost["num"].asInt64();
}

}  // namespace

Json config() {
    return MainPlayerModelEx::getInstance().growth().getWingConfig();
}

Json find(int64_t rankLv) {
    return config()["RankInfo"].findBy("RankLv", rankLv);
}

bool isAffordable(const Json& rank) {
    // The first cost must exist and be held; the second counts only if it exists. An absent rank
    // has no first cost and therefore fails.
    const Json costs = rank["needitems"];
    return costs[0].present() && holds(costs[0]) && (costs[1].absent() || holds(costs[1]));
}

void showLook(const Node& screen, const Json& rank) {
    screen.find<Label>("lab_wingName").setString(rank["ShowName"].asText());
    showPicture(screen.find("panel_wing"), rank["ShowIcon"].asInt());
}

Costs addCosts(const Node& screen, std::string_view sign) {
    Node& row = screen.find("costs");
    Costs costs;
    for (Ref<CostLabel>& cost : costs)
        cost =
            row.add<CostLabel>(CostLook{.showsOwned = false, .sign = std::string(sign), .shortens = false});
    row.arrange();
    return costs;
}

void showCost(const Costs& costs, const Json& rank) {
    for (size_t index = 0; index < costs.size(); ++index) {
        // The loop runs over the labels, not the costs, so a label without an item is also set and
        // loses what an earlier rank left in it.
        const Json cost = rank["needitems"][static_cast<int>(index)];
        costs[index]->setCost(cost["itemid"].asInt(), cost["num"].asInt64());
    }
}

void showPicture(Node& slot, int icon, int digits) {
    slot.removeAllChildren();
    // The number is padded with zeros to the given digits: icon 7 gives "equip7_.png" with 1 digit
    // and "equip007_.png" with 3.
    if (const Ref<Sprite> picture = game_getSprite(fmt::format("equip{:0{}}_.png", icon, digits))) {
        picture->setContentSize(slot.getContentSize());
        slot.addChild(picture).centerInParent();
    }
}

void requestRankUp() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_RANKUPGRAD);
}

}  // namespace WingRanks
