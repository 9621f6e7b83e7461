/*
 * Lets the player pick how much of one stack to donate. The stepper holds the count, each change
 * of it redraws the experience, and confirming sends the stack's record with the count before the
 * window closes.
 */
#include "app/views/guild/guildActivity/TreeDonationView.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"

namespace {

constexpr Size kTypingBox{110, 30};

}  // namespace

void TreeDonationView::open(const TreeDonation& stack) {
    addAsDialog(GuildView::getInstance(), make<TreeDonationView>(stack));
}

TreeDonationView::TreeDonationView(TreeDonation stack) : Window(popupOptions()), stack_(std::move(stack)) {}

int TreeDonationView::getCount() const {
    // Until onOpen has made the stepper, the count is 1, the same as its lower bound.
    return stepper_ ? stepper_->getCount() : 1;
}

void TreeDonationView::onOpen() {
    addLayout("csb/FriendRelated/GuildFarmCell.csb");
    bindClick("btn_close", guarded(&TreeDonationView::close));
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(stack_.itemID);
    // The local item data takes precedence; the stack's own quality and name serve when the item
    // is unknown.
    const int quality = item ? item->getQuality() : stack_.itemQuality;
    auto& name = find<Label>("lab_itemName");
    name.setString(item ? item->getName() : stack_.itemName);
    name.setTextColor(EquipColor(std::clamp(quality, 0, 5)));
    Widget_ItemIcon& icon = Widget_ItemIcon::createItemIcon(find("Panel_Item"), stack_.itemID, 1, false);
    icon.setEquipQualityBg(quality);

    // Keeps the upper bound at 1 or more, so a stack reporting 0 still gives a valid range.
    stepper_ = &CountStepper::over(find<Label>("lab_amount"), 1, std::max(stack_.num, 1), kTypingBox);
    stepper_->setTyping(CountStepper::Typing::Capped);
    stepper_->bindStep(find("Button_SubOne"), -1);
    stepper_->bindStep(find("Button_AddOne"), 1);
    stepper_->bindMax(find("Button_Max"));
    stepper_->onCountChanged(guarded(&TreeDonationView::showExperience));
    showExperience();
    bindClick("btn_yes", guarded([this] {
                  MainPlayerModelEx::getInstance().guildTree().doActionGuildTree_buy(stack_.recordID,
                                                                                     getCount());
                  close();
              }));
}

void TreeDonationView::showExperience() {
    // Widened before multiplying: 999 pieces at 3000000 each make 2997000000, more than a 32-bit
    // int holds.
    find<Label>("lab_exp").setNumber(int64_t{getCount()} * stack_.expPer);
}
