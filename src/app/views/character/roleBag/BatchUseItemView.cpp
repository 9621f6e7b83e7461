/*
 * Lets the player pick how many pieces of a stack to use, then asks for their use and closes.
 * Opening sets the stepper's upper bound, and the button's handler reads the count back from the
 * stepper.
 */
#include "app/views/character/roleBag/BatchUseItemView.h"

#include "app/models/MainPlayerModelEx.h"
#include "app/models/UiCache.h"
#include "app/views/stage/UIRootView.h"
#include "core/NetManager.h"
#include "protocol/messages/Item.h"

namespace {

constexpr int kBatchUseMaxCnt = 99;

}  // namespace

void BatchUseItemView::showBatchUseItemView(const Ref<ItemInfo>& item) {
    if (item) UIRootView::addDialog(make<BatchUseItemView>(item));
}

void BatchUseItemView::onOpen() {
    const int pile = item().getPileCount();
    // An ordinary pile of 250 offers 99, while one with the flag offers all 250. The count starts
    // at this bound, so confirming at once uses that many.
    const int most = hasNoLimit() ? pile : std::min(pile, kBatchUseMaxCnt);
    build("csb/roleBag/batchUseItem.csb", most);
    stepper().setCount(most);
    stepper().bindMax(find("Button_Max"));
    bindClick("Button_Use", &BatchUseItemView::use);
}

void BatchUseItemView::use() {
    if (hasNoLimit()) {
        MainPlayerModelEx::getInstance().ui().useItem_open(item(), stepper().getCount());
    } else {
        const auto request = CM_UseItem::create();
        request->setRecogID(item().getRecogID());
        request->setUseCount(stepper().getCount());
        request->setCDType(item().getCDType());
        request->setCDTime(item().getCDTime());
        NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_USEITEM, request);
    }
    close();
}
