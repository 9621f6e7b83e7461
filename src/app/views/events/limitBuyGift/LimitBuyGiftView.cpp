/*
 * Shows one offer and redraws the window from each reply that carries one. The seconds left decide
 * first: none closes the window, otherwise the offer is kept in giftInfo_ and handed in parts to
 * the methods that draw it. The buy button works from that kept offer, so it does nothing before
 * the first one. Display and purchase take a money price from the same function, so they agree.
 */
#include "app/views/events/limitBuyGift/LimitBuyGiftView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "base/Text.h"
#include "core/Requests.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"

namespace {

using enum MODULE_TRIGGER_LIMIT_FUN_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_TRIGGER_LIMIT_GIFT;
enum NeedType { Ingots = 0, BindIngots = 1, Money = 2 };

/// A money pack that names no money price is sold at its ingot figure, which is what it shows.
double moneyPrice(const Json& gift) {
    const double rmb = gift["needrmb"].asReal();
    return rmb > 0 ? rmb : gift["needyb"].asReal();
}

// Whole prices lose their decimals: 6.0 gives "6", while 6.5 gives "6.50".
std::string priceText(double price) {
    return price == static_cast<double>(static_cast<int64_t>(price))
               ? fmt::format("{}", static_cast<int64_t>(price))
               : fmt::format("{:.2f}", price);
}

/// The digit strip has no "+" or "%": they stand on the cells of "/" and ":".
std::string valueDigits(const Json& value) {
    // A value of "+300" becomes "/300:"; an absent one becomes "1:", which reads as 1%.
    std::string text = value.present() ? value.asText() : "1";
    text += '%';
    for (char& c : text) {
        if (c == '+')
            c = '/';
        else if (c == '%')
            c = ':';
    }
    return text;
}

}  // namespace

LimitBuyGiftView::LimitBuyGiftView() {
    setName("LimitBuyGiftView");
}

void LimitBuyGiftView::onOpen() {
    addLayout("csb/limitBuyGift/LimitBuyGift.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    bindClick("btn_buy", &LimitBuyGiftView::onClickedButton_buy);
    // Bound after the layout is loaded, as the reply writes into its nodes.
    onReply(kModule, FUNC_ID_UPDATE_CURRGIFT, &LimitBuyGiftView::refresh_giftInfo);
    JsonMsg_postToGameServer(kModule, FUNC_ID_UPDATE_CURRGIFT);
}

void LimitBuyGiftView::refresh_giftInfo(const Json& message) {
    if (!message.isTable()) return;
    const int64_t seconds = message["leftseconds"].asInt64();
    // Tested before the offer is kept, so an expired one doesn't reach giftInfo_.
    if (seconds <= 0) return close();
    giftInfo_ = message;
    const Json gift = message["giftinfo"];
    showTimeLeft(seconds);
    find<AtlasLabel>("atlas_value").setString(valueDigits(gift["showvalue"]));
    replaceWithRichText(find<Label>("txt_desc"), gift["advertisement"].asText());
    showPrice(gift);
    refresh_rewardList(gift["buygifts"]);
}

void LimitBuyGiftView::showTimeLeft(int64_t seconds) {
    auto& label = find<Label>("lab_time");
    // The first callback redraws the label with the seconds left, the second closes the window
    // when they run out. A later reply comes through here again with the server's new figure.
    CountdownLabel::run(label, seconds, guarded([this](int64_t left) {
                            Label_setColorString(find<Label>("lab_time"),
                                                 {{"剩余时间：", GameColorDefine::Color_6},
                                                  {Time_sencondToDDHHMMSS(left), GameColorDefine::Green_1}});
                        }),
                        guarded([this] { close(); }), CountdownForm::EveryFrame);
}

void LimitBuyGiftView::showPrice(const Json& gift) {
    const int kind = gift["needtype"].asInt();
    // An unknown kind leaves the icon and the price as they were.
    if (kind != Ingots && kind != BindIngots && kind != Money) return;
    auto& icon = find<Sprite>("img_money");
    // Set both ways, since an offer for ingots may follow one for money and must bring the icon
    // back.
    icon.setVisible(kind != Money);
    if (kind != Money) icon.setPicture(kind == Ingots ? "ui_itm0920.png" : "ui_itm0921.png");
    find<Label>("lab_price")
        .setString(kind == Money ? priceText(moneyPrice(gift)) + "元"
                                 : std::to_string(gift["needyb"].asInt64()));
}

void LimitBuyGiftView::refresh_rewardList(const Json& gifts) {
    // A gift that the static data lacks is left out; the row stays centred on what remains.
    PrizeCell::fill(find("list_gifts"), Prize::listFrom(gifts), {.side = 80});
}

void LimitBuyGiftView::onClickedButton_buy() const {
    if (giftInfo_.absent()) return;
    const Json gift = giftInfo_["giftinfo"];
    const int kind = gift["needtype"].asInt();
    if (kind == Money) {
        // Money goes straight to a purchase order without the question below. A pack without a
        // recharge item has nothing to order, and the click ends here.
        if (gift.has("rechargeitemid"))
            IAPManagerModel::getInstance().doAction_buy(moneyPrice(gift), gift["rechargeitemid"].asInt());
        return;
    }
    const std::string amount = kind == Ingots       ? fmt::format("{}元宝", gift["needyb"].asInt64())
                               : kind == BindIngots ? fmt::format("{}绑元", gift["needyb"].asInt64())
                                                    : std::string();
    // The pack asked about is the one bought, even if the server offers another meanwhile.
    const Json id = gift["id"];
    // The confirm handler holds the id alone and nothing of the window, so it doesn't depend on
    // the offer still being shown. A price of 300 is asked about as "300元宝" in ingots and "300绑元"
    // in bound ingots.
    MessageBoxView::showMessageBoxView(
        {.text = "是否花费 " + amount + " 购买该礼包？",
         .buttonsInfo = {{"取  消", {}},
                         {"确  认", unowned([id] {
                              JsonMsg_postToGameServer(kModule, FUNC_ID_BUY, Json::object({{"id", id}}));
                          })}}},
        nullptr, {}, true);
}
