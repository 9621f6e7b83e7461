/*
 * Lets the player choose how much of a stack to split off, and asks the server to do it.
 * `StackDialog` supplies the layout, the count and the single steps; this class adds the long
 * steps and the request.
 */
#include "app/views/character/roleBag/SplitItemView.h"

#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "protocol/messages/Item.h"

namespace {

constexpr int kLargestPile = 99999;
constexpr int kLongStep = 10;

}  // namespace

void SplitItemView::showSplitItemView(const Ref<ItemInfo>& item) {
    if (item) UIRootView::addDialog(make<SplitItemView>(item));
}

void SplitItemView::onOpen() {
    // At least one piece stays in the old stack: 30 pieces offer 1 to 29.
    build("csb/roleBag/splitItem.csb", std::min(item().getPileCount(), kLargestPile) - 1);
    stepper().bindStep(find("Button_SubTen"), -kLongStep, CountStepper::Overshoot::Ignore);
    stepper().bindStep(find("Button_AddTen"), kLongStep, CountStepper::Overshoot::Ignore);
    bindClick("Button_Split", &SplitItemView::split);
}

void SplitItemView::split() {
    // The stack may have left the bag while the dialog was open; then nothing is sent.
    if (!MainPlayerModel::getInstance().getBagItemInfoWithRecogID(item().getRecogID())) return;
    const auto request = CM_SplitItem::create();
    request->setItemRecogID(item().getRecogID());
    request->setSplitNum(stepper().getCount());
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_SPLIT_ITEM, request);
    close();
}
