/*
 * Draws the sale from the pack list passed at construction and lays the server's change
 * information over it. The base reply only triggers a rebuild of the rows, while the change reply
 * is kept whole in change_ and drawn on the rows that stand. A row is tied to its pack by a name
 * made from the pack's id. As a rebuild wipes the rows, it ends by applying the kept change again.
 */
#include "app/views/events/limitBuy/LimitBuyView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Format.h"
#include "app/models/Resources.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/events/limitActivity/LimitBuyStock.h"
#include "app/views/recharge/gift/Discount.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PlayerEnums.h"
#include "protocol/functions/Events.h"
#include "protocol/messages/Player.h"

namespace {

using enum LIMITBUY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_LIMITBUY;
constexpr int kGiftSlots = 4;
/// A pack that names no discount shows the badge of two tenths.
constexpr int kDefaultDiscount = 20;
/// The list holds one row's height at least, so that a sale without packs is still a window.
constexpr float kLeastListHeight = 112;

// Rows are named and later looked up through this one function, so the two agree; id 7 gives
// "pack_7".
std::string rowName(const Json& id) {
    return fmt::format("pack_{}", id.asInt());
}

// Drawn against the ingots held at this moment, so it has to be drawn again when the balance
// changes.
void showPrice(Node& row, const Json& entry) {
    updateDiscountPrice(row.find<Label>("lab_price"), entry["needyb"].asInt64(), 0,
                        player_getResCount(CommonItemID::CI_ID_YB));
}

/// A gift is bound unless it says 0.
Prize giftOf(const Json& gift) {
    Prize prize = Prize::from(gift);
    prize.bind = !gift.has("bind") || gift["bind"].asInt() != 0;
    return prize;
}

}  // namespace

// Anything but an array becomes an empty one and a negative time becomes 0, which spares the later
// steps those checks.
LimitBuyView::LimitBuyView(Json limitBuyInfo, int64_t endTime)
    : limitBuyInfo_(limitBuyInfo.isArray() ? std::move(limitBuyInfo) : Json::array()),
      endTime_(std::max<int64_t>(endTime, 0)) {
    setName("LimitBuyView");
}

void LimitBuyView::onOpen() {
    onReply(kModule, FUNC_ID_SEND_LIMITBUY_BASECONFIG, guarded([this] { initBuyGoods(); }));
    onReply(kModule, FUNC_ID_SEND_LIMITBUY_CHGINFO, guarded([this](const Json& change) {
                change_ = change;
                updateBuyGoods();
            }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &LimitBuyView::onIntValueChanged);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_LIMITBUY_BASECONFIG);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_LIMITBUY_CHGINFO);

    addLayout("csb/limitBuy/limitBuyView.csb");
    rowTemplate_ = loadLayout("csb/limitBuy/limitBuyItem.csb");
    // Read before fitToRows first changes the frame; later it could give a shrunken height as the
    // limit.
    frameHeight_ = find("panel_content").getContentSize().height;
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find<Label>("lab_countdown").setString(Time_sencondToDDHHMMSS(endTime_));
}

void LimitBuyView::initBuyGoods() {
    auto& list = find<ListView>("list_goods");
    list.removeAllItems();
    for (const Json& entry : limitBuyInfo_) {
        const Ref<Node> row = rowTemplate_->clone();
        row->setName(rowName(entry["id"]));
        row->find<Label>("lab_name").setString(entry["name"].asText());
        // Slots count from 1 and gifts from 0: panel_gift_1 shows buygifts[0]. A slot is hidden
        // when the pack has no such gift or the static data lacks its item.
        for (int k = 1; k <= kGiftSlots; ++k) {
            Node& slot = row->find(fmt::format("panel_gift_{}", k));
            const Json gift = entry["buygifts"][k - 1];
            const bool known =
                gift.present() && LocalDataManager::getInstance().lookupItemInfo(gift["id"].asInt());
            slot.setVisible(known);
            if (known) PrizeCell::showIn(slot, giftOf(gift));
        }
        // The discount comes in hundredths and the badge counts tenths, the fraction cut off: 85
        // gives 8, the default 20 gives 2.
        showDiscount(row->find<Sprite>("img_discount"),
                     static_cast<int>(entry["discount"].asReal(kDefaultDiscount) / 10));
        row->find<Label>("lab_serverNum").setNumber(entry["serverlimit"].asInt64());
        row->find<Label>("lab_playerNum").setNumber(entry["playerlimit"].asInt64());
        row->find<Label>("lab_playerLimit").setString(fmt::format("/{}", entry["playerlimit"].asInt64()));
        showPrice(*row, entry);
        const Json id = entry["id"];
        row->find("btn_buy").onClick(
            Sound::Click, unowned([id] {
                JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_LIMITBUY_DRAW, Json::object({{"id", id}}));
            }));
        list.pushBackItem(row);
    }
    list.refreshView();
    fitToRows();

    auto& countdown = find<Label>("lab_countdown");
    // A count that still runs goes on from where it is: with 3600 given at opening and 3000 left
    // at the next base reply, 3000 is used. endTime_ is cleared after its first use, so a sale
    // that has run out isn't started over.
    const int64_t left = CountdownLabel::secondsLeft(countdown);
    CountdownLabel::start(countdown, left > 0 ? left : endTime_, {.format = Time_sencondToDDHHMMSS});
    endTime_ = 0;
    // A rebuilt row would sell what is sold out until the next change came.
    updateBuyGoods();
}

void LimitBuyView::updateBuyGoods() {
    if (!change_["buydata"].isArray()) return;
    for (const Json& counts : change_["buydata"]) {
        // A pack that the change names but the list lacks has no row and is passed over; rows it
        // doesn't name keep what they show.
        Node* row = rowOf(counts["id"]);
        if (!row) continue;
        showPrice(*row, entryOf(counts["id"]));
        showLimitBuyStock(*row, counts);
    }
}

void LimitBuyView::onIntValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_GAMEGOLD) {
        updateBuyGoods();
    }
}

void LimitBuyView::fitToRows() {
    // The frame ends under its last pack rather than under a blank strip; more packs than it holds scroll.
    Node& frame = find("panel_content");
    auto& list = find<ListView>("list_goods");
    // What surrounds the list inside the frame. With a frame of 600 and a list of 400 it is 200:
    // rows of 224 give a frame of 424, no rows give 312, and rows of 900 stop at 600. A repeated
    // call counts on doLayout having resized the list along with the frame.
    const float around = frame.getContentSize().height - list.getContentSize().height;
    const float height = std::min(frameHeight_, around + std::max(list.getItemsLength(), kLeastListHeight));
    frame.setContentSize({frame.getContentSize().width, height});
    frame.doLayout();
}

Json LimitBuyView::entryOf(const Json& id) const {
    return limitBuyInfo_.findBy("id", id);
}

Node* LimitBuyView::rowOf(const Json& id) const {
    return find("list_goods").tryFind<Node>(rowName(id));
}
