/*
 * Lists the exchange offers that came with the window's data, one cell for each offer whose
 * received item is known. A cell shows the first entry of `targitems` as the goods and the first
 * of `srcitems` as the price. Its button only sends a request to the server; neither the list nor
 * any item count is changed here.
 */
#include "app/views/common/pushed/CommonExchangeView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Shell.h"

namespace {

Ref<ItemInfo> itemOf(const Prize& prize) {
    return LocalDataManager::getInstance().lookupItemInfo(prize.id);
}

// Writes the count in white and the item's name in the colour of its quality, such as "5个"
// followed by the name. For an unknown item the label keeps the text that it has.
void showPrice(Label& label, const Prize& price) {
    if (const Ref<ItemInfo> paid = itemOf(price)) {
        Label_setColorString(label, {{fmt::format("{}个", price.num), TextColor::cl_white},
                                     {paid->getName(), EquipColor(paid->getQuality())}});
    }
}

}  // namespace

void CommonExchangeView::onOpen() {
    addLayout("csb/exchange/CommonExchangeView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find<Label>("lab_title").setString(dlgInfo_["TipDesc"].asText());
    refreshItemList();
}

void CommonExchangeView::refreshItemList() {
    auto& list = find<ListView>("listview");
    for (const Json& offer : dlgInfo_["ExchangeList"]) {
        const Ref<ItemInfo> received = itemOf(Prize::from(offer["targitems"][0]));
        // `createCell` needs the item's name and quality, so an offer whose item cannot be looked
        // up is left out.
        if (received) list.pushBackItem(createCell(offer, *received));
    }
}

Ref<Node> CommonExchangeView::createCell(const Json& offer, const ItemInfo& received) const {
    const Ref<Node> cell = loadLayout("csb/exchange/CommonExchangeCell.csb");
    // The picture is given the identifier alone; the count goes into the cell's own label below.
    PrizeCell::showIn(cell->find("Panel_ItemInfo"), {.id = received.getItemID()}, {.compare = false})
        .setName("Reward_Item");

    auto& name = cell->find<Label>("Text_ItemName");
    name.setString(received.getName());
    name.setTextColor(EquipColor(received.getQuality()));

    const int64_t count = Prize::from(offer["targitems"][0]).num;
    cell->find<Label>("Text_ItemCnt").setNumber(count);
    // A single item shows no number: the label appears from 2 upwards.
    cell->find("Text_ItemCnt").setVisible(count > 1);
    showPrice(cell->find<Label>("Text_ExchangeConditionInfo"), Prize::from(offer["srcitems"][0]));

    // `ConfigID` tells the server which list is meant and `idx` which offer; both go back as they
    // came. The request is built here and copied into the callback, which therefore needs neither
    // the window nor `offer` when the click comes.
    const Json request = Json::object({{"configid", dlgInfo_["ConfigID"]}, {"idx", offer["idx"]}});
    cell->find("Button_Exchange").onClick(Sound::Click, unowned([request] {
                                              JsonMsg_postToGameServer(
                                                  ModuleID::MODULE_ID_COMMON_EXCHANGE_ITEM_LIST,
                                                  COMMON_EXCHANGE_FUNCID::FUNC_EXCHANGE_ITEM, request);
                                          }));
    return cell;
}
