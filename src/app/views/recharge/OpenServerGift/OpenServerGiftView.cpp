/*
 * Draws the sale's current phase from two cached records, the fixed sale data and the changing
 * state, and sends the purchase. Replies for either record and changes of the player's gold all
 * lead to updateDisplay, which redraws the whole window. It also leaves the phase on sale in
 * offer_, and buy works from that alone, so what is bought is what was last drawn as buyable.
 */
#include "app/views/recharge/OpenServerGift/OpenServerGiftView.h"

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/models/Resources.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/recharge/gift/Discount.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PlayerEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Player.h"

#include <fmt/core.h>

namespace {

using enum OPENSERVER_GIFT_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_OPENSERVER_GIFT;
constexpr float kStrikeOverhang = 10, kStrikeTilt = 10;
// Any other status counts as sold out.
constexpr int kNotYet = 0, kBuyable = 1;

}  // namespace

void OpenServerGiftView::onOpen() {
    onReply(kModule, FUN_GIFT_INFO, guarded([this] { updateDisplay(); }));
    onReply(kModule, FUN_CHG_INFO, guarded([this] { updateDisplay(); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &OpenServerGiftView::onIntValueChanged);
    addLayout("csb/OpenServerGift/OpenServerGift.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_buy").onClick(Sound::Click, guarded(&OpenServerGiftView::buy));
    // Shows what the cache already holds, then asks for the current state, whose reply draws
    // again.
    updateDisplay();
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void OpenServerGiftView::onIntValueChanged(const SM_IntValueChanged& change) {
    // The message can concern other objects and other values. Only the player's own gold matters
    // here, since the price colour depends on what the player can pay.
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_GAMEGOLD) {
        updateDisplay();
    }
}

void OpenServerGiftView::updateDisplay() {
    const OfferCache& cache = MainPlayerModelEx::getInstance().offers();
    const Json sale = cache.getOpenServerGiftBaseInfo(), change = cache.getOpenServerGiftChangeInfo();
    // The two records come in separate replies, so both must be there and name the same sale
    // before the state's phase number is looked up in the sale's list.
    if (!sale.has("id") || !change.has("curid") || change["curid"] != sale["id"]) return;
    const Json phase = sale["phaselist"].findBy("idx", change["canbuyidx"]);
    if (phase.absent()) return;

    find<Label>("lab_name").setString(sale["name"].asText());
    Node& slot = find("node_item");
    // Each redraw adds a new cell, so the former one has to go first.
    slot.removeAllChildren();
    const Json gift = phase["gifts"][0];
    if (!LocalDataManager::getInstance().lookupItemInfo(gift["id"].asInt())) return;
    PrizeCell::showIn(slot, Prize::from(gift), {.compare = false});

    showDiscount(find<Sprite>("img_discount"), phase["discount"].asInt());
    auto& old = find<Label>("lab_oldPrice");
    old.setString(phase["oldneedyb"].asText("0"));
    Node& strike = find("img_strike");
    // The stroke follows the width of the old price, so the text must be set before it is
    // measured. A label 60 wide gets a stroke of 70.
    strike.setContentSize({old.getContentSize().width + kStrikeOverhang, strike.getContentSize().height});
    strike.setRotation(-kStrikeTilt);
    const int64_t price = phase["needyb"].asInt64();
    auto& current = find<Label>("lab_price");
    current.setString(std::to_string(price));
    // Red only when the player has less than the price: with a price of 100, 99 is red and 100 is
    // white.
    current.setTextColor(player_getResCount(CommonItemID::CI_ID_YB) < price ? GameColorDefine::Red
                                                                            : GameColorDefine::White);

    const int status = change["status"].asInt();
    auto& button = find<Button>("btn_buy");
    // Status 0 shows the button disabled, 1 shows it enabled, and anything else hides it in favour
    // of the sold-out label.
    button.setVisible(status == kNotYet || status == kBuyable);
    button.setEnabled(status == kBuyable);
    find("lab_soldOut").setVisible(status != kNotYet && status != kBuyable);
    // Cleared first, so that a phase that is no longer buyable leaves no offer for buy to send.
    offer_.reset();
    if (status == kBuyable) offer_ = Offer{change["canbuyidx"].asInt(), price};
}

void OpenServerGiftView::buy() const {
    if (!offer_) return;
    // A shortage opens the dialog and sends nothing. Otherwise only the phase number goes out, not
    // the price.
    if (player_getResCount(CommonItemID::CI_ID_YB) < offer_->needyb)
        return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    JsonMsg_postToGameServer(kModule, FUN_BUY_GIFT, Json::object({{"idx", offer_->idx}}));
}
