/*
 * Asks for a count of one item and passes it to the caller's callbacks. The dialog works on copied
 * item values, an amount range and texts, all given before it opens. `onOpen` lays these out and
 * creates the stepper, which from then on owns the current count; its changes lead to `showTotal`,
 * and both buttons read the count from it before closing.
 */
#include "app/views/common/items/Dialog_BatchUseItem.h"

#include <algorithm>

#include "app/Const.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/Button.h"

Dialog_BatchUseItem::Item Dialog_BatchUseItem::Item::of(const ItemInfo& item) {
    return {.iconID = item.getIconID(),
            .quality = item.getQuality(),
            .bind = item.isBound(),
            .equipRank = item.getEquipRank(),
            .race = item.getRace(),
            .name = item.getName(),
            .des = item.getDes()};
}

void Dialog_BatchUseItem::showBatchUseItemDialog(Item item, Amount amount, Dialog dialog) {
    UIRootView::addDialog(make<Dialog_BatchUseItem>(std::move(item), amount, std::move(dialog)));
}

Dialog_BatchUseItem::Dialog_BatchUseItem(Item item, Amount amount, Dialog dialog)
    : item_(std::move(item)), amount_(amount), dialog_(std::move(dialog)) {}

void Dialog_BatchUseItem::onOpen() {
    addLayout("csb/common/Dialog_BatchUseItem.csb");
    showItem();

    // The stepper has to exist before `setAmount` below, which does nothing without one. The range
    // comes from the caller's amount.
    stepper_ = CountStepper::over(find<Label>("lab_amount"), amount_.minNum, amount_.maxNum);
    stepper_->acceptTypedZero();
    stepper_->bindStep(find("Button_SubOne"), -1);
    stepper_->bindStep(find("Button_AddOne"), 1);
    stepper_->bindMax(find("Button_Max"));
    stepper_->onCountChanged(guarded(&Dialog_BatchUseItem::showTotal));
    setAmount(amount_.curNum);
    // Fills in the first total whether or not setting the opening count was reported as a change.
    showTotal();

    if (!dialog_.totalTag.empty()) find<Label>("lab_tag").setString(dialog_.totalTag);
    if (!dialog_.yesTitle.empty()) find<Button>("btn_yes").setTitleText(dialog_.yesTitle);
    if (!dialog_.noTitle.empty()) find<Button>("btn_no").setTitleText(dialog_.noTitle);
    Node& total = find("total");
    total.setVisible(!dialog_.hideInfo);
    // Without its total the dialog closes up by the total's row, so the buttons stand under the count.
    if (dialog_.hideInfo) {
        // The difference of the two top edges is the height to give up: with the count row's top
        // at 200 and the total's at 150, that is 50. Hiding the total alone would leave its place
        // empty.
        fitFrameBySpare(find("panel_dialog"),
                        find("row_count").getBoundingBox().top() - total.getBoundingBox().top(), 0,
                        find("layout_root"));
    }
    bindClick("btn_yes", &Dialog_BatchUseItem::onClick_yes);
    bindClick("btn_no", &Dialog_BatchUseItem::onClick_no);
}

void Dialog_BatchUseItem::showItem() {
    find("Panel_Item")
        .add<ItemBriefInfoView>(ItemBriefInfo{.iconID = item_.iconID,
                                              .qualityLv = item_.quality,
                                              .isBind = item_.bind,
                                              .itemRace = item_.race,
                                              .equipRank = item_.equipRank});
    auto& name = find<Label>("lab_itemName");
    name.setString(item_.name);
    name.setTextColor(EquipColor(item_.quality));
    find<Label>("lab_itemDes").setString(item_.des);
}

void Dialog_BatchUseItem::setAmount(int amount) {
    // A call before the dialog opens is dropped; the opening count is `curNum`.
    if (stepper_) stepper_->setCount(amount);
}

int64_t Dialog_BatchUseItem::calc() const {
    // A price comes from a server; within these bounds the product cannot overflow.
    return std::clamp<int64_t>(amount_.price, 0, UINT32_MAX) *
           (stepper_ ? stepper_->getCount() : amount_.curNum);
}

void Dialog_BatchUseItem::showTotal() {
    find<Label>("lab_total").setNumber(calc());
}

void Dialog_BatchUseItem::onClick_yes() {
    dialog_.yesCallback(stepper_->getCount());
    close();
}

void Dialog_BatchUseItem::onClick_no() {
    // The refusing button reports the count too, so a caller can use it as a second action and not
    // just as a cancel.
    dialog_.noCallback(stepper_->getCount());
    close();
}
