/*
 * Lets the player hand in balls from the bag for the snowman event. The kinds given at
 * construction fill the slots, and the bag messages redraw them all, so the counts follow the bag.
 * Touching a slot opens a count dialog if the player carries that ball, or else a message telling
 * where to get it. Confirming posts the kind and the number and removes the dialog; no count is
 * lowered here, as that waits for the bag messages.
 */
#include "app/views/events/limitActivity/snowmanView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"
#include "protocol/messages/Item.h"

namespace {

using enum MAKE_SNOWMAN_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ALLAREA_MAKE_SNOWMAN;

}  // namespace

// A value that is no array becomes an empty one, so `showView` has no kinds to go through.
snowmanView::snowmanView(Json info)
    : Window({.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}),
      info_(info.isArray() ? std::move(info) : Json::array()) {
    setName("snowmanView");
}

void snowmanView::onOpen() {
    for (const ServerMsgID id : {NetMsgID::SM_BAGITEM_ADD, NetMsgID::SM_BAGITEM_DEL, NetMsgID::SM_ITEM_UPDATE,
                                 NetMsgID::SM_ITEM_CHANGE})
        onNet<Message>(id, &snowmanView::onMainPlayerBagItemChanged);
    addLayout("csb/limitTimeActivity/snowmanView.csb");
    find("touchPanel").onClick(Sound::Close, guarded([this] { close(); }));
    find("panel/btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    showView();
}

// The message is not read: a change of any item in the bag redraws every slot.
void snowmanView::onMainPlayerBagItemChanged(const Message&) {
    showView();
}

void snowmanView::showView() {
    Node& slots = find("panel");
    for (int i = 1; i <= info_.size(); ++i) {
        // Kinds beyond the slots are not shown.
        Node* slot = slots.tryFind<Node>(fmt::format("panel_{}", i));
        // Slots are numbered without gaps, so the first missing one ends the loop.
        if (!slot) break;
        const Json kind = info_[i - 1];
        Node& item = slot->find("node_item");
        // The method runs again at each bag message, so the former picture must go first.
        item.removeAllChildren();
        const int itemID = kind["ballitemid"].asInt();
        const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // Hidden before the check below, because a kind without an item record skips the line that
        // sets it by the count.
        slot->find("img_plus").setVisible(false);
        slot->find("lab_count").setVisible(record != nullptr);
        slot->find("lab_name").setVisible(record != nullptr);
        // A kind without a record leaves its slot blank and deaf to touches, and the loop goes on
        // to the next.
        slot->setTouchEnabled(record != nullptr);
        if (!record) continue;
        // The picture takes no touches of its own; the slot's handler answers them.
        PrizeCell::showIn(item, Prize{.id = itemID}, {.side = 75}).setTouchEnabled(false);
        const int owned = MainPlayerModel::getInstance().getBagItemTotalCnt(itemID);
        slot->find("img_plus").setVisible(owned <= 0);
        auto& count = slot->find<Label>("lab_count");
        count.setNumber(std::max(owned, 0));
        count.setTextColor(owned > 0 ? TextColor::cl_white : TextColor::cl_red);
        auto& name = slot->find<Label>("lab_name");
        name.setString(kind["ballname"].asText());
        name.setTextColor(EquipColor(record->getQuality()));
        const Json idx = kind["idx"];
        slot->onClick(
            Sound::Click, guarded([this, idx, itemID] {
                // Counted anew at the click, since the bag may have changed since the slot was
                // drawn. The result becomes the upper end of the dialog's range.
                const int carried = MainPlayerModel::getInstance().getBagItemTotalCnt(itemID);
                if (carried > 0) return showUseView(idx, carried);
                MessageBoxView::showMessageBoxView({.text = "雪球可以在BOSS乐园、封魔禁地、世界BOSS中获得。",
                                                    .buttonsInfo = {{"确  定", {}}}});
            }));
    }
}

void snowmanView::showUseView(const Json& idx, int most) {
    // One dialog at a time: while it stands, further calls do nothing.
    if (snowmanUseView_.lock()) return;
    Node& dialog = addChild(loadLayout("csb/limitTimeActivity/snowmanBuyView.csb"));
    snowmanUseView_ = dialog;
    // A touch beside the count closes the whole page.
    dialog.find("touchPanel").onClick(Sound::Close, guarded([this] { close(); }));
    CountStepper& stepper = CountStepper::over(dialog.find<Label>("Text_Num"), 0, most, {140, 30});
    // The caller opens the dialog only with at least one ball carried, so 1 lies within the range
    // from 0 to `most`.
    stepper.setCount(1);
    stepper_ = stepper;
    stepper.bindStep(dialog.find("Button_SubTen"), -10);
    stepper.bindStep(dialog.find("Button_AddTen"), 10);
    stepper.bindStep(dialog.find("Button_AddOne"), 1, CountStepper::Overshoot::Ignore);
    // One less never goes below one; ten less may reach nothing.
    dialog.find("Button_SubOne").onClick(Sound::Click, guarded([this] {
                                             // From 2 the count becomes 1; from 1 the test fails
                                             // and it stays.
                                             if (const Ref<CountStepper> count = stepper_.lock())
                                                 if (count->getCount() - 1 > 0)
                                                     count->setCount(count->getCount() - 1);
                                         }));
    dialog.find("btn").onClick(Sound::Click, guarded([this, idx] {
                                   const Ref<CountStepper> count = stepper_.lock();
                                   // The count can stand at 0 after a step of ten down. The button
                                   // then sends nothing and the dialog stays open.
                                   if (!count || count->getCount() <= 0) return;
                                   JsonMsg_postToGameServer(
                                       kModule, FUN_ID_MAKE_SNOWMAN_ADDSCORE,
                                       Json::object({{"idx", idx}, {"num", count->getCount()}}));
                                   // With the dialog gone from the tree, `snowmanUseView_` no
                                   // longer holds back the next one.
                                   if (const Ref<Node> open = snowmanUseView_.lock())
                                       open->removeFromParent();
                               }));
}
