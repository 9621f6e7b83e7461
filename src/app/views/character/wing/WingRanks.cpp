#include "app/views/character/wing/WingRanks.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/ItemPictures.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Character.h"

namespace WingRanks {

namespace {

constexpr int kCostSlots = 2;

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
    const Json costs = rank["needitems"];
    return costs[0].present() && holds(costs[0]) && (costs[1].absent() || holds(costs[1]));
}

void showLook(const Node& screen, const Json& rank) {
    screen.find<Label>("lab_wingName").setString(rank["ShowName"].asText());
    showPicture(screen.find("panel_wing"), rank["ShowIcon"].asInt());
}

void showCost(const Node& screen, const Json& rank) {
    for (int index = 0; index < kCostSlots; ++index) {
        const Json cost = rank["needitems"][index];
        Node& slot = screen.find(fmt::format("cost_{}", index + 1));
        slot.setVisible(cost.present());
        showCostSlot(slot, cost["itemid"].asInt(), cost["num"].asInt64(), "x");
    }
}

void showCostSlot(const Node& slot, int itemID, int64_t needed, std::string_view sign) {
    auto& icon = slot.find<Sprite>("icon");
    icon.setPicture(itemPictureOf(itemID));
    icon.setVisible(!itemNameOf(itemID).empty());
    auto& amount = slot.find<Label>("amount");
    amount.setString(fmt::format("{}{}", sign, needed));
    amount.setTextColor(player_getResCount(itemID) >= needed ? TextColor::cl_white : TextColor::cl_red);
}

void showPicture(Node& slot, int icon, int digits) {
    slot.removeAllChildren();
    if (const Ref<Sprite> picture = game_getSprite(fmt::format("equip{:0{}}_.png", icon, digits))) {
        picture->setContentSize(slot.getContentSize());
        slot.addChild(picture).centerInParent();
    }
}

void requestRankUp() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_RANKUPGRAD);
}

}  // namespace WingRanks
