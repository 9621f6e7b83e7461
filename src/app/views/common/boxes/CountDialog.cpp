/*
 * Runs a dialog in which the player picks a count and confirms it against what is owned. Opening
 * fills the layout from the offer, sets up the stepper and its range, and only then the starting
 * count. From there each change of the count or the bag leads to showTotal, which redraws the
 * price. The confirm hands the count to one of the offer's two callbacks and closes the dialog.
 */
#include "app/views/common/boxes/CountDialog.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/LocalDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kLongStep = 10;
/// Prices come from a server; within this a product of a count cannot overflow.
constexpr int64_t kMostPrice = int64_t{1} << 40;

}  // namespace

CountDialog& CountDialog::open(Node* host, Offer offer) {
    const auto dialog = make<CountDialog>(std::move(offer));
    addAsDialog(host, dialog);
    // The local handle ends here, so the reference lives only as long as the place the dialog was
    // added to keeps it.
    return *dialog;
}

int64_t CountDialog::getTotal() const {
    // A negative price counts as 0: at -5 a piece, 3 pieces cost 0.
    return std::clamp<int64_t>(offer_.unitPrice, 0, kMostPrice) * getCount();
}

void CountDialog::onOpen() {
    addLayout(offer_.layout);
    if (Node* slot = tryFind("panel_gameMoneyRes")) slot->add<Widget_GameMoneyPlusList>();
    if (!offer_.title.empty()) find<Label>("lab_title").setString(offer_.title);
    if (!offer_.action.empty()) find<Button>("Button_Buy").setTitleText(offer_.action);
    if (!offer_.totalTag.empty()) find<Label>("lab_totalTag").setString(offer_.totalTag);
    showItem();
    setPictureIfKnown(find<Sprite>("img_price"), itemPictureOf(offer_.priceID));

    // The upper end is raised to the lower one if it lies below it: least 5 and most 3 give the
    // range 5 to 5.
    stepper_ = CountStepper::over(find<Label>("Text_Num"), offer_.least, std::max(offer_.most, offer_.least));
    stepper_->setTyping(offer_.typing);
    stepper_->bindStep(find("Button_SubTen"), -kLongStep);
    stepper_->bindStep(find("Button_SubOne"), -1, CountStepper::Overshoot::Ignore);
    stepper_->bindStep(find("Button_AddOne"), 1, CountStepper::Overshoot::Ignore);
    stepper_->bindStep(find("Button_AddTen"), kLongStep);
    stepper_->onCountChanged(guarded(&CountDialog::showTotal));
    if (offer_.mostFromBag) {
        // Read once by hand, since the messages below only report later changes. It needs the
        // stepper, and must set the range before the starting count is applied.
        readBag();
        for (const LocalMsgID id :
             {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE})
            onLocal(id, &CountDialog::readBag);
        onNet(NetMsgID::SM_BAGITEM_LIST, &CountDialog::readBag);
    }
    stepper_->setCount(offer_.start);
    // Draws the total even if setting the count reported no change.
    showTotal();

    find("Panel_1").onClick(Sound::Close, guarded(&CountDialog::close));
    find("btn_close").onClick(Sound::Close, guarded(&CountDialog::close));
    bindClick("Button_Buy", &CountDialog::confirm);
}

// An identifier of 0 and an unknown item end alike: the item panel is hidden and its texts are
// left as they are.
void CountDialog::showItem() {
    const Ref<ItemInfo> item =
        offer_.itemID != 0 ? LocalDataManager::getInstance().lookupItemInfo(offer_.itemID) : nullptr;
    find("Panel_Item").setVisible(item != nullptr);
    if (!item) return;
    ItemBriefInfo brief = ItemBriefInfo::of(item, ItemCellStyle::Reward);
    brief.count = offer_.itemNum;
    find("Panel_Item").add<ItemBriefInfoView>(std::move(brief)).centerInParent();
    Label& name = find<Label>("lab_itemName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    find<Label>("lab_itemDes").setString(item->getDes());
}

void CountDialog::readBag() {
    offer_.owned = player_getResCount(offer_.priceID);
    // The division rounds down: 95 owned at 10 each allow 9. A price of 0 or less allows none, and
    // also avoids dividing by zero.
    const int64_t most = offer_.unitPrice > 0 ? offer_.owned / offer_.unitPrice : 0;
    // The lower end wins over the bag: with 5 owned, a price of 10 and a least of 1, the range is
    // 1 to 1, and the total of 10 shows in red.
    stepper_->setRange(offer_.least,
                       static_cast<int>(std::clamp<int64_t>(most, offer_.least, CountStepper::kUnbounded)));
    showTotal();
}

void CountDialog::showTotal() {
    Label& total = find<Label>("Text_ItemPrice");
    total.setNumber(getTotal());
    total.setTextColor(isAffordable() ? TextColor::cl_white : TextColor::cl_red);
    if (auto* reward = tryFind<Label>("Text_RewardTotal"))
        reward->setNumber(std::clamp<int64_t>(offer_.itemNum, 0, kMostPrice) * getCount());
}

void CountDialog::confirm() {
    const int count = getCount();
    if (count <= 0 || confirmed_) return;
    // Set before the callback runs, so that a further click cannot act again. A confirm at count 0
    // returns earlier and leaves the dialog usable.
    confirmed_ = true;
    const Callback<void(int)>& action =
        isAffordable() || !offer_.unaffordable ? offer_.confirmed : offer_.unaffordable;
    action(count);
    close();
}
