/*
 * Shows the daily package and buys it. The configuration gives the items and the price and is
 * drawn by showConfig; the state gives the time left and the button and is drawn by showState. A
 * configuration is followed by a request for the state, whether it came from the cache at focus or
 * by a reply. The purchase reads the cached configuration again at the tap and goes to the store
 * for money, or to the game server for ingots.
 */
#include "app/views/recharge/RechargeActivity/DayLimitBuyView.h"

#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_DAY_LIMIT_BUY;
enum BuyType { kMoney = 0, kIngots = 1, kBoundIngots = 2 };
// Other values mean that the package has been bought.
enum Status { kNotNow = 0, kBuyable = 1 };
constexpr size_t kShownItems = 3;
constexpr float kIconSide = 80;

Json configOf() {
    return MainPlayerModelEx::getInstance().offers().getDayLimitBuyConfig();
}

}  // namespace

void DayLimitBuyView::onEnter() {
    View::onEnter();
    // A later entry finds the layout in place and must not bind the handlers again.
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/DayLimitBuy.csb");
    find<Label>("lab_buyTime").setString("");
    find("btn_dayBuy").onClick(Sound::Click, guarded(&DayLimitBuyView::buy));
    onReply(kModule, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO, guarded([this] {
                showConfig();
                // The state follows the package at once rather than at the next focus.
                JsonMsg_postToGameServer(kModule, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO);
            }));
    onReply(kModule, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO, &DayLimitBuyView::showState);
}

void DayLimitBuyView::setViewFocus() {
    if (!isRunning()) return;
    // The state is not asked for here, as the handler of the configuration reply does that.
    if (configOf().absent()) return JsonMsg_postToGameServer(kModule, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO);
    showConfig();
    JsonMsg_postToGameServer(kModule, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO);
}

// Rebuilds both panels from the cached configuration: the first known item is featured, and the
// rest share the other panel.
void DayLimitBuyView::showConfig() {
    const Json config = configOf();
    Node& featured = find("panel_featured");
    Node& others = find("panel_others");
    featured.removeAllChildren();
    others.removeAllChildren();
    std::vector<Prize> items;
    for (const Json& record : config["items"]) {
        // Counts the items kept, not the records read, so an item missing from the local data
        // takes none of the three places.
        if (items.size() == kShownItems) break;
        Prize prize = Prize::from(record);
        // The package shows a count only where it names one.
        if (record["num"].asInt64() == 0) prize.num = 1;
        if (LocalDataManager::getInstance().lookupItemInfo(prize.id)) items.push_back(prize);
    }
    const PrizeLook look{.side = kIconSide, .compare = false};
    // The list may be empty if no item is known, and front needs at least one.
    if (!items.empty()) PrizeCell::showIn(featured, items.front(), look);
    // Divides the width among the items after the first, with a divisor of at least 1 for a single
    // item. For three items and a width of 200 the step is 100.
    const float step =
        others.getContentSize().width / static_cast<float>(std::max<size_t>(items.size() - 1, 1));
    for (size_t i = 1; i < items.size(); ++i) {
        auto& cell = others.add<PrizeCell>(items[i], look);
        // Half a step back puts each cell in the middle of its share: with a step of 100, items 1
        // and 2 stand at 50 and 150.
        cell.setPosition({step * (static_cast<float>(i) - 0.5F), others.getContentSize().height / 2});
    }
    find<Label>("lab_days").setString(std::to_string(config["totaltimes"].asInt64()));
    const int type = config["buytype"].asInt();
    find("lab_dayPrice").setVisible(true);
    // Only the icon of the matching currency stays visible, and a price in money gets its unit in
    // the text instead of a bare number.
    find("img_money").setVisible(type == kMoney);
    find("img_yb").setVisible(type == kIngots);
    find("img_bindYb").setVisible(type == kBoundIngots);
    const std::string price = game_convertCount(config["neednum"].asInt64());
    find<Label>("lab_dayPrice").setString(type == kMoney ? price + " 元" : price);
}

void DayLimitBuyView::showState(const Json& state) {
    state_ = state;
    const Json config = configOf();
    // The name comes from the configuration, so a state that arrives first draws nothing; the
    // configuration reply asks for it again.
    if (config.absent()) return;
    find<Label>("lab_packName").setString(config["name"].asText());
    CountdownLabel::start(find<Label>("lab_buyTime"), state["lefttime"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::StepAtOnce);
    const int status = state["status"].asInt();
    // Not yet on sale and buyable share the title and the price; only the second enables the
    // button. Any other status shows the bought title and hides the price.
    const bool open = status == kNotNow || status == kBuyable;
    auto& button = find<Button>("btn_dayBuy");
    button.setTitleText(open ? "立即购买" : "已购买");
    button.setEnabled(status == kBuyable);
    find("panel_dayPrice").setVisible(open);
}

void DayLimitBuyView::buy() {
    const Json config = configOf();
    // Without a package number there is nothing to buy, which also covers a tap before the
    // configuration has come.
    if (config["idx"].absent()) return;
    if (config["buytype"] == kMoney) {
        // The store takes the price and the recharge number, while the game server below needs
        // only the package number.
        return IAPManagerModel::getInstance().doAction_buy(config["neednum"].asReal(),
                                                           config["rechargeid"].asInt());
    }
    JsonMsg_postToGameServer(kModule, DAY_LIMIT_BUY_FUNCID::FUN_BUY_ITEM,
                             Json::object({{"idx", config["idx"]}}));
}
