/*
 * Lists the offers of shop_ and sells them. onEnter builds a row for each offer with its icon,
 * name and two prices, and ties the row's button to that offer. The button leads to
 * onBuyFlowerClicked, which opens a CountDialog; only the dialog's confirmation sends the
 * purchase, with the offer's idx and the chosen count but no price.
 */
#include "app/views/bosses/leaderBoard/FlowerBuyView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/CountDialog.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Shops.h"

namespace {

constexpr Color kCurPrice{0, 255, 48};

}  // namespace

void FlowerBuyView::onEnter() {
    addLayout("csb/flower/flowerBuyView.csb");
    find<Label>("lab_title").setString(shop_["ShopTitle"].asText());
    find("btn_close").onClick(Sound::Close, guarded([this] {
                                  // closed_ runs after close(), so whoever it tells finds the
                                  // window already asked to close.
                                  close();
                                  closed_();
                              }));
    auto& list = find<ListView>("list_items");
    int position = 0;
    for (const Json offer : shop_["ShopItems"]) {
        Node& row = list.pushBackItem(loadLayout("csb/flower/flowerItem.csb"));
        // Row names count from 1 by place in the list, offer_1, offer_2 and so on, and do not
        // follow the offers' idx.
        row.setName(fmt::format("offer_{}", ++position));
        const int itemID = offer["itemid"].asInt();
        const int64_t num = offer["num"].asInt64();
        // A num of 0 is shown as one piece; onBuyFlowerClicked makes the same correction for the
        // dialog.
        Widget_ItemIcon& icon =
            Widget_ItemIcon::createItemIcon(row.find("node_icon"), itemID, num == 0 ? 1 : num, false);
        icon.setBindStatus(offer["bind"].asInt() != 0);
        icon.onClick(unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
        auto& name = row.find<Label>("lab_name");
        name.setString(offer["itemname"].asText());
        // An item that the local data does not know keeps the name colour of the layout.
        if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID))
            name.setTextColor(EquipColor(item->getQuality()));
        row.find<Label>("lab_oldPrice").setString(offer["showneedyb"].asText());
        auto& price = row.find<Label>("lab_price");
        price.setString(offer["realneedyb"].asText());
        price.setTextColor(kCurPrice);
        // The row buys its own offer, whatever number the server gave it.
        row.find("btn_buy").onClick(Sound::Click, guarded([this, offer] { onBuyFlowerClicked(offer); }));
    }
    list.refreshView();
}

void FlowerBuyView::onBuyFlowerClicked(const Json& offer) {
    // The confirmation takes a plain copy of idx, so it needs neither this view nor the offer when
    // it runs.
    const int offerIdx = offer["idx"].asInt();
    // Only getYBNum counts as owned, so bound ingots do not help here, unlike in bossInspire,
    // where both kinds are added up.
    CountDialog::open(
        this, {.itemID = offer["itemid"].asInt(),
               .itemNum = std::max<int64_t>(offer["num"].asInt64(), 1),
               .unitPrice = offer["realneedyb"].asInt64(),
               .owned = MainPlayerModel::getInstance().getYBNum(),
               .confirmed = unowned([offerIdx](int count) {
                   // num in the message is the count from the dialog and not the number of pieces:
                   // an offer of 10 pieces with a count of 3 sends 3, not 30.
                   JsonMsg_postToGameServer(
                       ModuleID::MODULE_ID_QUICK_SHOP, QUICK_SHOP_FUNCID::FUNC_BUY_QUICKSHOPITEM,
                       Json::object({{"shoptype", 1}, {"idx", offerIdx}, {"num", count}}));
               }),
               .unaffordable = [](int) { showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false); }});
}
