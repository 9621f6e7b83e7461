/*
 * Lets the player pick a flower kind, name a receiver and send a gift request to the server.
 * flowerType_ and lacking_ describe the current choice: drawFlower and choose set lacking_ from
 * the bag, and send reads it to decide between gift and shop. The shop's reply opens the buying
 * dialog, which is handed showFlower as its closing callback, so a purchase can turn the same
 * button back to sending.
 */
#include "app/views/bosses/leaderBoard/FlowerSendView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/leaderBoard/FlowerBuyView.h"
#include "app/views/bosses/leaderBoard/FlowerFriendPicker.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemPictures.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"
#include "protocol/functions/Shops.h"

namespace {

constexpr const char* kHighlight = "csb/Animation/beibaokuang/beibaokuang.csb";
const Json kFlowerShop = Json::object({{"shoptype", 1}});

std::string slotName(int type) {
    return fmt::format("node_flowers/flower_{}", type);
}

/// The highlight rings the flower's frame, which stands at the top of its slot, above the count.
Vec2 frameMiddle(Node& slot) {
    return slot.find("img_quality").getPosition();
}

}  // namespace

// Types run from 1 while kinds_ counts from 0, so type 3 reads kinds_[2].
int FlowerSendView::itemOf(int type) const {
    return kinds_[type - 1]["itemid"].asInt();
}

void FlowerSendView::onEnter() {
    addLayout("csb/flower/flowerSendView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("btn_friends").onClick(Sound::Click, guarded(&FlowerSendView::showOnlineFriendListView));
    find("btn_send").onClick(Sound::Click, guarded(&FlowerSendView::send));
    // Takes the answer to the shop request that send posts when the chosen flower is lacking.
    onReply(ModuleID::MODULE_ID_QUICK_SHOP, QUICK_SHOP_FUNCID::FUNC_UPDATE_QUICKSHOPINFO,
            &FlowerSendView::lessFlower);
    highlight_ = createTimeline_repeatePlay(kHighlight);
    drawFlower(true);
}

void FlowerSendView::showFlower() {
    drawFlower(false);
}

void FlowerSendView::drawFlower(bool firstTime) {
    for (int type = 1; type <= kKinds; ++type) {
        Node& slot = find(slotName(type));
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemOf(type));
        slot.setVisible(kinds_.isArray() && type <= static_cast<int>(kinds_.size()));
        // A kind with no known item gets no count and no click handler, so it cannot be chosen; if
        // it is the starting one, lacking_ keeps its initial true.
        if (!item) continue;
        slot.find<Sprite>("img_quality").setPicture(qualityFramePicture(item->getQuality()));
        slot.find<Sprite>("img_icon").setPicture(itemPicture(item->getPicID()));
        const int64_t count = MainPlayerModel::getInstance().getBagItemTotalCnt(item->getItemID());
        auto& label = slot.find<Label>("lab_count");
        label.setNumber(count);
        label.setTextColor(count == 0 ? TextColor::cl_red : TextColor::cl_white);
        if (type == flowerType_) lacking_ = count <= 0;
        // Handlers and the highlight are set up once; a later redraw touches only what the slots
        // show and lacking_.
        if (!firstTime) continue;
        slot.onClick(Sound::Click, guarded([this, type] { choose(type); }));
        if (type == flowerType_ && highlight_) slot.addChild(highlight_);
    }
    // The highlight has no parent when the starting kind had no item; choose then adds it to a
    // slot instead of moving it.
    if (firstTime && highlight_ && highlight_->getParent()) {
        highlight_->setPosition(frameMiddle(*highlight_->getParent()));
    }
}

void FlowerSendView::choose(int type) {
    // Read afresh for the new type, as drawFlower sets lacking_ only for the type chosen at that
    // time.
    lacking_ = MainPlayerModel::getInstance().getBagItemTotalCnt(itemOf(type)) <= 0;
    flowerType_ = type;
    if (!highlight_) return;
    Node& slot = find(slotName(type));
    if (highlight_->getParent()) {
        highlight_->moveTo(slot);
    } else {
        slot.addChild(highlight_);
    }
    highlight_->setPosition(frameMiddle(slot));
}

void FlowerSendView::send() {
    // A lacking flower sends no gift: only the shop is asked for, and the player presses again
    // after buying.
    if (lacking_) {
        return JsonMsg_postToGameServer(ModuleID::MODULE_ID_QUICK_SHOP,
                                        QUICK_SHOP_FUNCID::FUNC_UPDATE_QUICKSHOPINFO, kFlowerShop);
    }
    // The server judges the name and the message; empty ones go as they are.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_FLOWER, ACTIVITY_FLOWER_FUNCID::FUN_SEND_FLOWER,
                             Json::object({{"rolename", find<EditBox>("edit_name").getText()},
                                           {"flowertype", flowerType_},
                                           {"msg", find<EditBox>("edit_msg").getText()}}));
}

void FlowerSendView::showOnlineFriendListView() {
    addOverScreen(*this, make<FlowerFriendPicker>(guarded(
                             [this](const std::string& name) { find<EditBox>("edit_name").setText(name); })));
}

void FlowerSendView::lessFlower(const Json& shop) {
    if (!shop.isObject()) return;
    addOverScreen(*this, make<FlowerBuyView>(shop, guarded(&FlowerSendView::showFlower)));
}
