/*
 * Shows limited offers as a row of cards with gifts, discount, price and stock, and starts their
 * purchase. onEnter must have loaded the layout and the card template before the other methods
 * fill them. initBuyGoods builds the cards from the offers, while updateBuyGoods brings the counts
 * and the time left. The last change is kept in change_, so the counts can be applied again after
 * the cards are rebuilt or the player's ingots change.
 */
#include "app/views/events/limitActivity/LimitBuyPage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/Resources.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/events/limitActivity/LimitBuyStock.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Events.h"

namespace {

constexpr int kShownGifts = 3;
enum NeedType { BindIngots = 0, Ingots = 1, Money = 2 };

std::string rowName(const Json& id) {
    return fmt::format("offer_{}", id.asInt());
}

/// 80 shows 8, 75 shows 7.5.
std::string discountText(double discount) {
    // A whole result is printed without decimals, so the cast to an integer and back serves as the
    // test for a fraction.
    const double shown = discount / 10;
    return shown == static_cast<double>(static_cast<int64_t>(shown))
               ? fmt::format("{}", static_cast<int64_t>(shown))
               : fmt::format("{:.1f}", shown);
}

}  // namespace

void LimitBuyPage::onEnter() {
    View::onEnter();
    // On a second entry the page keeps its cards and countdown instead of building a new layout
    // over them.
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/limitBuyView");
    rowTemplate_ = loadLayout("limitTimeActivity/limitBuyItem");
    // Puts the countdown in its ended state until a change brings the time left.
    showTimeLeft(0);
}

// An unknown id gives an empty Json.
Json LimitBuyPage::getBaseInfoById(const Json& id) const {
    for (const Json& offer : offers_) {
        if (offer["id"] == id) return offer;
    }
    return {};
}

void LimitBuyPage::initBuyGoods(const Json& offers) {
    // Anything but an array counts as no offers, which empties the list.
    offers_ = offers.isArray() ? offers : Json::array();
    auto& list = find<ListView>("list_goods");
    list.removeAllItems();
    for (const Json& offer : offers_) {
        const Ref<Node> row = rowTemplate_->clone();
        row->setName(rowName(offer["id"]));
        row->find<Label>("lab_name").setString("");
        // A damaged number names no picture.
        const int pic = offer["pic"].toInt().value_or(1);
        // The picture names have two digits, so numbers below 10 get a leading zero: 7 gives
        // ui_extreme_bag_07.png and 12 gives ui_extreme_bag_12.png.
        setPictureIfKnown(row->find<Sprite>("img_name"), pic < 10
                                                             ? fmt::format("ui_extreme_bag_0{}.png", pic)
                                                             : fmt::format("ui_extreme_bag_{}.png", pic));

        std::vector<Prize> gifts;
        for (const Json& gift : offer["buygifts"]) {
            // The card shows the first three gifts at most; further ones are left out.
            if (static_cast<int>(gifts.size()) == kShownGifts) break;
            gifts.push_back(Prize::from(gift));
        }
        PrizeCell::fill(row->find("panel_gifts"), gifts, {.side = 56});

        const Json discount = offer["discount"];
        // Three cases: no discount field hides both the number and the free mark, zero or less
        // shows the free mark alone, and a positive value shows the number with its unit.
        const bool free = discount.present() && discount.asReal() <= 0;
        row->find<Label>("lab_discount").setString(discount.present() ? discountText(discount.asReal()) : "");
        row->find("lab_discount").setVisible(discount.present() && !free);
        row->find("lab_discountUnit").setVisible(discount.present() && !free);
        row->find("img_free").setVisible(free);

        // The counts start at the full limits; the stock from a change is applied once the cards
        // stand.
        row->find<Label>("lab_serverNum").setNumber(offer["serverlimit"].asInt64());
        row->find<Label>("lab_playerNum").setNumber(offer["playerlimit"].asInt64());
        row->find<Label>("lab_playerLimit").setString(fmt::format("/{}", offer["playerlimit"].asInt64()));

        const int needType = offer["needtype"].asInt();
        auto& money = row->find<Sprite>("img_money");
        money.setVisible(needType != Money);
        row->find("lab_rmb").setVisible(needType == Money);
        if (needType != Money) money.setPicture(needType == BindIngots ? "ui_itm0921.png" : "ui_itm0920.png");
        showPrice(*row, offer);

        const Json id = offer["id"];
        // The offer is looked up by id at the click, so the purchase uses the offers held at that
        // moment. Money offers go through the in-app purchase model with their price and recharge
        // item, while the others are bought by a request to the game server.
        row->find("btn_buy").onClick(Sound::Click, guarded([this, id] {
                                         const Json bought = getBaseInfoById(id);
                                         if (bought["needtype"] == Money) {
                                             return IAPManagerModel::getInstance().doAction_buy(
                                                 bought["needyb"].asReal(), bought["rechargeitemid"].asInt());
                                         }
                                         JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_LIMITBUY,
                                                                  LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_DRAW,
                                                                  Json::object({{"id", id}}));
                                     }));
        list.pushBackItem(row);
    }
    list.refreshView();
    // One or two cards stand in the middle; more start at the left and scroll.
    const Node& area = find("panel_goods");
    // Read after the refresh above, so that it covers the cards just added. With one or two cards
    // 400 wide in an area of 1000, the list shrinks to 400 and starts at (1000 - 400) / 2 = 300.
    const float width = list.getInnerContainerSize().width;
    const bool centred = offers_.size() < 3 && width < area.getContentSize().width;
    list.setContentSize({centred ? width : area.getContentSize().width, area.getContentSize().height});
    list.setPosition({centred ? (area.getContentSize().width - width) / 2 : 0, 0});
    // New cards know nothing of a change that came earlier, so the kept one is applied to them.
    if (change_.present()) applyCounts();
}

// Money prices stay white, as the player's holdings do not cover them. Other prices turn red when
// the matching balance is too low; a need type outside the enum counts as owning 0.
void LimitBuyPage::showPrice(Node& row, const Json& offer) const {
    auto& price = row.find<Label>("lab_price");
    const int needType = offer["needtype"].asInt();
    const int64_t needed = offer["needyb"].asInt64();
    if (needType == Money) {
        price.setString(fmt::format("￥{}", needed));
        return price.setTextColor(TextColor::cl_white);
    }
    const int64_t owned = needType == BindIngots ? player_getResCount(CommonItemID::CI_ID_BindYB)
                          : needType == Ingots   ? player_getResCount(CommonItemID::CI_ID_YB)
                                                 : 0;
    price.setNumber(needed);
    price.setTextColor(owned >= needed ? TextColor::cl_white : TextColor::cl_red);
}

void LimitBuyPage::updateBuyGoods(const Json& change) {
    if (!change.isTable()) return;
    change_ = change;
    applyCounts();
    showTimeLeft(change["endLeftTime"].asInt64());
}

// Repaints the cards from the kept change, so that price colours follow the ingots owned now.
// Before the first change it does nothing.
void LimitBuyPage::updatePrices() {
    if (change_.present()) applyCounts();
}

void LimitBuyPage::applyCounts() {
    auto& list = find<ListView>("list_goods");
    for (const Json& counts : change_["buydata"]) {
        Node* row = nullptr;
        for (int i = 0; i < list.getItemCount() && !row; ++i) {
            if (list.getItem(i)->getName() == rowName(counts["id"])) row = list.getItem(i);
        }
        // Counts for an offer without a card are skipped.
        if (!row) continue;
        showPrice(*row, getBaseInfoById(counts["id"]));
        showLimitBuyStock(*row, counts);
    }
}

void LimitBuyPage::showTimeLeft(int64_t seconds) {
    auto& countdown = find<Label>("lab_countdown");
    // A countdown may still be running from an earlier change, so it is stopped before the label
    // is cleared or given a new time.
    CountdownLabel::stop(countdown);
    if (seconds <= 0) return showEnded();
    find("lab_endCaption").setVisible(true);
    CountdownLabel::start(countdown, seconds,
                          {.format = Time_sencondToDDHHMM, .prefix = "剩余", .suffix = "结束"},
                          guarded(&LimitBuyPage::showEnded));
}

// Reached both when a change leaves no time and when the countdown runs out. It clears the
// countdown texts only; the cards and their buy buttons stay as they are.
void LimitBuyPage::showEnded() {
    find<Label>("lab_countdown").setString("");
    find("lab_endCaption").setVisible(false);
}
