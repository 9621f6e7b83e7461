/*
 * Shows the free prize and the discount gift of a wish come true, and holds the player back from
 * leaving while either is untaken. The data comes from the change info cached in the player's
 * offers, which WishLampView has just read when it opens this view. The take and buy buttons only
 * post requests; the server's change reply then runs showUsed, which reads the cache again. The
 * prizes themselves are drawn once, on entry.
 */
#include "app/views/events/WishLamp/WishCameTrueView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/recharge/gift/Discount.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"

namespace {

using enum WISH_LAMP_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_WISH_LAMP;

Json changeInfo() {
    return MainPlayerModelEx::getInstance().offers().getWishLampChangeInfo();
}

// The label carries the amount, so the cell is given a count of 1: an itemnum of 20 gives "X 20"
// and a cell for a single item. An item id without local data leaves the slot empty, though its
// count is still written.
void showPrize(Node& slot, Label& count, const Json& prize) {
    count.setString(fmt::format("X {}", prize["itemnum"].asInt64()));
    slot.removeAllChildren();
    if (!LocalDataManager::getInstance().lookupItemInfo(prize["itemid"].asInt())) return;
    Prize item = Prize::from(prize);
    item.num = 1;
    PrizeCell::showIn(slot, item);
}

}  // namespace

WishCameTrueView::WishCameTrueView() {
    setName("WishCameTrueView");
}

void WishCameTrueView::onEnter() {
    View::onEnter();
    onReply(kModule, FUNC_SEND_CHG_INFO, guarded([this] { showUsed(); }));
    JsonMsg_postToGameServer(kModule, FUNC_OPEN_REWARD_PANEL);
    addLayout("csb/WishLamp/WishCameTrue.csb");
    find("btn_close").onClick(Sound::Close, guarded(&WishCameTrueView::onClose));
    find("btn_take").onClick(Sound::Click, [] {
        JsonMsg_postToGameServer(kModule, FUNC_GET_WISH_FREE_PRIZE);
    });
    find("btn_buy").onClick(Sound::Click, [] { JsonMsg_postToGameServer(kModule, FUNC_BUY_WISH_PRIZE); });

    const Json change = changeInfo();
    const Json free = change["FreePrizeInfo"], gift = change["YBPrizeInfo"];
    showPrize(find("panel_freeItem"), find<Label>("lab_freeNum"), free);
    showPrize(find("panel_giftItem"), find<Label>("lab_giftNum"), gift);
    showDiscount(find<Sprite>("img_discount"), gift["discount"].asInt());
    find<Label>("lab_fullPrice").setString(gift["ybnum"].asText("0"));
    find<Label>("lab_price").setString(gift["disybnum"].asText("0"));
    // What was taken before the view opened cannot be taken again.
    showUsed();
}

// This only disables buttons, so it can run again on every change reply. A flag other than 1
// leaves its button as it is.
void WishCameTrueView::showUsed() {
    const Json change = changeInfo();
    if (change["HaveGetFreePrize"].asInt() == 1) find<Button>("btn_take").setEnabled(false);
    if (change["HaveBuyYBPrize"].asInt() == 1) find<Button>("btn_buy").setEnabled(false);
}

void WishCameTrueView::onClose() {
    const Json change = changeInfo();
    // The free prize is checked first, so with both left only the question about it appears. With
    // both flags set there is no question, and the view closes at once without posting anything.
    const char* question = change["HaveGetFreePrize"].asInt() == 0
                               ? "你还没有领取奖励，离开界面将失去所有奖励，是否确认离开？"
                           : change["HaveBuyYBPrize"].asInt() == 0
                               ? "当前还有折扣礼包尚未购买，折扣仅限一次，离开后将无法购买，是否确认离开？"
                               : nullptr;
    if (!question) return close();
    MessageBoxView::showMessageBoxView({.text = question, .buttonsInfo = cancelAndConfirm(guarded([this] {
                                                              JsonMsg_postToGameServer(
                                                                  kModule, FUNC_CLOSE_CURR_WISH_PANEL);
                                                              close();
                                                          }))},
                                       nullptr, {}, true);
}
