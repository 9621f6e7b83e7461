/*
 * Runs the store: tabs choose a page, the page's offers fill a list, and the selected offer fills
 * a detail panel with count, total and button. Offers come from the view's own copy of a page,
 * else from the shared cache, else from the server, and replies renew the copy. `curSelectedType_`
 * is the page wanted, while `shownPage_` and `shownOffers_` are what is drawn, and `selected_`
 * indexes the latter or is -1. `detailKind_` is set only while the selected offer can be drawn;
 * counting and buying check it before they touch the offer.
 */
#include "app/views/shops/shop/ShopView_New.h"

#include <cmath>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/ShopCache.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/shops/shop/ExchangeLvUpView.h"
#include "app/views/shops/shop/PriceShortage.h"
#include "app/views/shops/shop/RefreshPrice.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shops.h"
#include "protocol/messages/Player.h"

namespace {

using enum NEW_STORE_FUN_ID;
constexpr ModuleID kStore = ModuleID::MODULE_ID_GAMESTORE;
constexpr float kIconSide = 80;
constexpr EquipPos kAuraSlot = static_cast<EquipPos>(4);

ShopCache& shop() {
    return MainPlayerModelEx::getInstance().shop();
}

Json pageRequest(ShopPageType page) {
    return Json::object({{"storetype", toInt(page)}});
}

/// The offers that can be drawn: those whose item the static data knows.
Json drawable(const Json& offers) {
    // Dropping offers shifts the places, so an offer is matched with the server's by its `idx`,
    // never by its position.
    Json known = Json::array();
    for (const Json offer : offers) {
        if (!itemNameOf(offer["itemid"].asInt()).empty()) known.push(offer);
    }
    return known;
}

constexpr Color kLimitWord{255, 203, 90};

// Kind 1 and kind 2 each get their own lead-in, any other kind none. A negative remainder reads as
// 0, in red.
void showLimit(Label& label, const Json& offer) {
    const int kind = offer["limittype"].asInt();
    const int left = offer["lefttimes"].asInt();
    Label_setColorString(
        label, {{kind == 1   ? "今日可购买："
                 : kind == 2 ? "角色限购："
                             : "",
                 kLimitWord},
                {std::to_string(std::max(left, 0)), left > 0 ? TextColor::cl_green : TextColor::cl_red},
                {"次", kLimitWord}});
}

/// Whether the player wears or holds an aura of that item.
bool isHaveItem(int itemID) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // The worn aura is not looked for among the bag's items, so it is checked on its own.
    if (const Ref<ItemInfo> worn = player.getWornItem(kAuraSlot); worn && worn->getItemID() == itemID)
        return true;
    for (const auto& held : player.getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_GUANGHUAN)) {
        if (held->getItemID() == itemID) return true;
    }
    return false;
}

bool soldOut(const Json& offer) {
    // A `maxtimes` of 0 means no limit, so `lefttimes` says nothing then and the offer never
    // counts as sold out.
    return offer["maxtimes"].asInt() > 0 && offer["lefttimes"].asInt() <= 0;
}

/// The figure of the preview: the aura tried on stands in front, in place of the worn one.
constexpr FigureLayer kPreviewLayers[] = {
    {FigurePart::Wing}, {FigurePart::Body}, {FigurePart::Hair}, {FigurePart::Weapon}, {FigurePart::Halo}};

/// An aura's look names an animation file, so only a whole number above 0 is taken; anything else is none.
int auraLookOf(const Json& face) {
    // The number 12 gives 12, while 12.5, 0 and -3 give 0.
    if (face.isNumber()) return face.asReal() == face.asInt() && face.asInt() > 0 ? face.asInt() : 0;
    const std::string text = face.asText();
    // At most six digits and nothing else: `std::stoi` then neither throws nor overflows, as the
    // largest value is 999999. "0012" gives 12, "12a" gives 0.
    if (text.empty() || text.size() > 6 ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(text);
}

}  // namespace

ShopView_New::ShopView_New(std::optional<int> itemID, std::optional<ShopPageType> page)
    : initDisplayItemID_(itemID) {
    setName("ShopView_New");
    // Taken before the page is chosen, because the last choice below falls back to the first tab.
    takeTabList(shop().getNewShopTabList());
    // A page that was named wins, even over the one that sells the item; then comes the page
    // selling the item, then the first tab. With no tabs either, no page is selected and
    // `reqShopItemInfos` does nothing.
    if (page && *page != ShopPageType::storeUnknow) {
        curSelectedType_ = page;
    } else if (const auto selling = shop().getShopTypeByItemId(itemID.value_or(0))) {
        curSelectedType_ = selling;
    } else if (!m_typeTab_.empty()) {
        curSelectedType_ = m_typeTab_[0]["storetype"].as<ShopPageType>();
    }
    shop().resetShopTimeDownByType();
}

void ShopView_New::showNewShopView(std::optional<int> itemID, std::optional<ShopPageType> page) {
    UIRootView::addShopView(make<ShopView_New>(itemID, page));
}

void ShopView_New::takeTabList(const Json& list) {
    // Without a tab list yet, the tabs and the refresh prices stay as they are; the two are
    // replaced together.
    if (!list["shoplist"].isTable()) return;
    m_typeTab_ = list["shoplist"];
    limitBuyInfo_ = Json::object(
        {{"maxrefreshtimes", list["maxrefreshtimes"].asInt()}, {"refreshitems", list["refreshitems"]}});
}

void ShopView_New::onOpen() {
    addLayout("csb/shop/ShopView_New.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_recharge").onClick(Sound::Click, [] {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"panelID", toInt(PanelID::RechargePanel)}, {"isCloseOtherDlg", false}}));
    });
    find("btn_refresh").onClick(Sound::Click, guarded(&ShopView_New::onRefreshClicked));
    find("btn_buy").onClick(Sound::Click, guarded(&ShopView_New::onBuyClicked));
    // Disabled until a selected offer decides whether it can be bought.
    find("btn_buy").setEnabled(false);
    refreshPrice_ = &CostLabel::in(find("node_refreshPrice"), {.showsOwned = false, .sign = "X"});
    total_ = &CostLabel::in(find("node_total"), {.showsOwned = false});
    find<Label>("lab_tokens")
        .setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_SHUAXINGLIN)));

    stepper_ = &CountStepper::over(find<Label>("lab_count"), 1, max_buy_count);
    // These steps go through `stepCount`, which knows the offer's purchase limit; the stepper's
    // own range does not.
    for (const auto& [button, step] :
         {std::pair{"btn_add1", 1}, {"btn_add10", 10}, {"btn_sub1", -1}, {"btn_sub10", -10}})
        find(button).onClick(Sound::Click, guarded([this, step] { stepCount(step); }));
    find("btn_preview").onClick(guarded(&ShopView_New::showAuraPreview));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &ShopView_New::intValueChanged);
    // The listener writes to `total_`, so the total's label has to exist before it is attached.
    stepper_->onCountChanged(guarded([this](int) { showTotal(); }));

    tabs_ = &find<TableView>("table_tabs");
    tabs_->onFillCell(guarded(&ShopView_New::fillTab));
    tabs_->onCellTouched(guarded(&ShopView_New::tabTouched));
    tabs_->reloadData(m_typeTab_.size());
    goods_ = &find<TableView>("table_goods");
    // The resting position is read once. `updateShopItemListView` moves the list from this value
    // each time, so its shifts do not add up.
    goodsFoot_ = goods_->getPosition().y;
    goods_->onFillCell(guarded(&ShopView_New::updateSingleShopItemInfoPanel));
    goods_->onCellTouched(guarded(&ShopView_New::onShopItemInfoPanelClicked));
    onReply(kStore, guarded(&ShopView_New::onRecv_JsonMsg));

    // Needed before the request below, since a cached page is drawn at once and its time-limited
    // offers are compared with this clock.
    serverTime_ = shop().shopServerTimeNow();
    updateShopItemDetailInfoPanel();
    reqShopItemInfos();
    // The server's time is taken once and counted on here a second at a time.
    every(1, guarded([this] { ++serverTime_; }));
    // The tabs drawn so far come from the cache; the reply replaces them if their number has
    // changed.
    JsonMsg_postToGameServer(kStore, FUN_SEND_STORELIST);
}

void ShopView_New::fillTab(Node& cell, int index) {
    const Json tab = m_typeTab_[index];
    cell.setName(fmt::format("tab_{}", tab["storetype"].asInt()));
    const bool chosen = curSelectedType_ && tab["storetype"] == toInt(*curSelectedType_);
    // Both looks carry the title, so changing the selection only has to switch which one is
    // visible.
    for (const char* look : {"unsel", "seled"})
        cell.find(look).find<Label>("title").setString(tab["name"].asText());
    cell.find("seled").setVisible(chosen);
    cell.find("unsel").setVisible(!chosen);
}

void ShopView_New::tabTouched(int index) {
    const auto page = m_typeTab_[index]["storetype"].as<ShopPageType>();
    if (curSelectedType_ == page) return;
    // From now on the item named on opening no longer steers the selection.
    isSelectedTabCell_ = true;
    // Set before the cells are updated, because `fillTab` reads it to decide which tab looks
    // chosen.
    curSelectedType_ = page;
    tabs_->updateVisibleCells();
    reqShopItemInfos();
}

// Shows the wanted page as early as possible. A page already known is drawn at once and asked for
// again only when the cache allows a new query; an unknown one is always asked for, and the list
// stays empty until the reply. Each query restarts the page's waiting time, so switching quickly
// between tabs does not flood the server.
void ShopView_New::reqShopItemInfos() {
    if (!curSelectedType_) return;
    const ShopPageType page = *curSelectedType_;
    // A reference into the map: what the cache supplies is stored as the view's own copy of the
    // page.
    Json& copy = shopItemInfoTable_[page];
    if (copy.empty()) copy = shop().getNewShopItemsListByType(page)["items"];
    // Decided before the query, since the reply comes later and draws the page itself.
    const bool cached = !copy.empty();
    if (!cached || shop().checkCanReqShopItemInfosByType(page)) {
        JsonMsg_postToGameServer(kStore, FUN_QUERY_ITEMS, pageRequest(page));
        shop().resetShopTimeDownByType(page);
    }
    if (page == ShopPageType::storeLimitBuy) refreshMysterUI();
    if (cached) return updateShopItemListView(page, initDisplayItemID_, true);
    // Nothing of the old page may stay to be bought under this one's name.
    shownPage_ = page;
    shownOffers_ = Json::array();
    // Must be -1 before the detail panel is updated below, or it would index the emptied list.
    selected_ = -1;
    find("panel_refresh").setVisible(page == ShopPageType::storeLimitBuy);
    goods_->reloadData(0);
    updateShopItemDetailInfoPanel();
}

void ShopView_New::refreshMysterUI() {
    // The remaining refreshes and the time come from the purchase state, the maximum and the
    // prices from the tab list, so both have to be there for a full display.
    const Json allowance = shop().getNewShopBuyInfos();
    find<Label>("lab_refreshTimes")
        .setString(
            fmt::format("{}/{}", allowance["lefttimes"].asInt(), limitBuyInfo_["maxrefreshtimes"].asInt()));
    if (const Json price = refreshPriceOf(limitBuyInfo_["refreshitems"]); price.present())
        refreshPrice_->setCost(price["id"].asInt(), price["num"].asInt64());
    Label& countdown = find<Label>("lab_refreshTime");
    // A countdown may still be running from the last call, so it is stopped before the new one
    // starts; a negative time starts at 0.
    CountdownLabel::stop(countdown);
    CountdownLabel::start(countdown, std::max(0, allowance["leftsecond"].asInt()));
}

void ShopView_New::onRefreshClicked() {
    Button& button = find<Button>("btn_refresh");
    button.setTouchEnabled(false);
    JsonMsg_postToGameServer(kStore, FUNC_REFRESH_SHOP);
    // The refresh uses up part of the allowance, so the counters are asked for along with the new
    // goods.
    JsonMsg_postToGameServer(kStore, FUN_SEND_CHGINFO);
    unlock_ = after(2, guarded(&ShopView_New::unlockRefresh));
}

void ShopView_New::unlockRefresh() {
    // Reached from the timer and from a goods reply alike; when the reply comes first, this stops
    // the timer.
    unlock_.cancel();
    find<Button>("btn_refresh").setTouchEnabled(true);
}

// Apart from single-offer updates, a reply serves mainly as the signal: tabs, goods and counters
// are read from the shared cache, which must have taken the reply in before this runs.
void ShopView_New::onRecv_JsonMsg(FuncID function, const Json& reply) {
    switch (function.as<NEW_STORE_FUN_ID>()) {
        case FUN_SEND_STORELIST: {
            const Json list = shop().getNewShopTabList();
            // A list of the same length is taken as unchanged, which spares reloading the tabs.
            if (m_typeTab_.present() && list["shoplist"].size() == m_typeTab_.size()) return;
            takeTabList(list);
            return tabs_->reloadData(m_typeTab_.size());
        }
        case FUN_QUERY_ITEMS:
        case FUNC_REFRESH_SHOP: {
            // Done before the reply is checked, so that an unusable one releases the refresh
            // button too.
            unlockRefresh();
            find<Label>("lab_tokens")
                .setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_SHUAXINGLIN)));
            if (!reply.isTable()) return;
            const auto page = reply["storetype"].as<ShopPageType>();
            shopItemInfoTable_[page] = shop().getNewShopItemsListByType(page)["items"];
            // A late reply for a page left behind only renews its copy.
            if (page == curSelectedType_) updateShopItemListView(page, initDisplayItemID_, true);
            return;
        }
        case FUN_SEND_CHGINFO:
            if (reply.isTable()) refreshMysterUI();
            return;
        case FUN_UPDATE_ITEM:
            if (reply.isTable()) onGoodsUpdated(reply);
            return;
        default: return;
    }
}

// Carries a changed purchase count into the page's copy and, if that page is on screen, into its
// row and the details. A page that was never loaded needs nothing, as it will be fetched whole.
void ShopView_New::onGoodsUpdated(const Json& update) {
    const auto page = update["storetype"].as<ShopPageType>();
    const auto copy = shopItemInfoTable_.find(page);
    if (copy == shopItemInfoTable_.end()) return;
    Json offer = copy->second.findBy("idx", update["idx"]);
    if (offer.absent()) return;
    offer.set("lefttimes", update["lefttimes"]);
    // An update for a page not on screen ends here, with the new count kept for its next showing.
    if (page != curSelectedType_ || shownPage_ != page) return;
    // Only the cells drawn for this page count.
    for (int index = 0; index < shownOffers_.size(); ++index) {
        if (shownOffers_[index]["idx"] != update["idx"]) continue;
        shownOffers_.setAt(index, offer);
        goods_->updateCellAtIndex(index);
        // The updated offer becomes the selected one, which also redraws its limit and count in
        // the detail panel.
        onShopItemInfoPanelClicked(index);
        return;
    }
}

void ShopView_New::updateShopItemListView(ShopPageType page, std::optional<int> itemID, bool scroll) {
    // Once the player has changed tabs, the list starts at its first offer instead of the item
    // named on opening.
    if (isSelectedTabCell_) itemID.reset();
    shownPage_ = page;
    shownOffers_ = drawable(shopItemInfoTable_[page]);
    find("panel_refresh").setVisible(page == ShopPageType::storeLimitBuy);
    const float top = page == ShopPageType::storeLimitBuy ? 52 : 4;
    // The list under the refresh bar or the panel's top holds whole rows; what a cut row would take stays
    // blank below them.
    const float room = find("panel_list").getContentSize().height - top - 4;
    const float row = goods_->getCellSize().height;
    // With 430 of room and rows of 100, the list is 400 high and moves up by 30, so its upper edge
    // stays put. If not even one row fits, the list takes all the room.
    const float height = row > 0 && room > row ? std::floor(room / row) * row : room;
    goods_->setContentSize({goods_->getContentSize().width, height});
    goods_->setPositionY(goodsFoot_ + room - height);
    // The first offer is selected unless the item named is found below; an empty list has no
    // selection.
    selected_ = shownOffers_.empty() ? -1 : 0;
    for (int index = 0; itemID && index < shownOffers_.size(); ++index) {
        if (shownOffers_[index]["itemid"] == *itemID) {
            selected_ = index;
            break;
        }
    }
    // The cells read `selected_` while they are filled, so it has to be final by now.
    goods_->reloadData(shownOffers_.size());
    if (scroll && selected_ >= 0) goods_->scrollToCell(selected_);
    updateShopItemDetailInfoPanel();
}

void ShopView_New::updateSingleShopItemInfoPanel(Node& cell, int index) {
    const Json offer = shownOffers_[index];
    cell.setName(fmt::format("offer_{}", index + 1));
    cell.find("panel_selected").setVisible(index == selected_);
    cell.find("panel_unSelected").setVisible(index != selected_);
    const int itemID = offer["itemid"].asInt();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    // A tap on the icon shows the item and chooses the offer too.
    setListItem(cell.find("node_icon"), offer, kIconSide)
        .onClick(Sound::Close, guarded([this, index, itemID] {
                     ServerItemInfoView::showServerItemInfoView(itemID, true);
                     onShopItemInfoPanelClicked(index);
                 }));
    Label& name = cell.find<Label>("lab_name");
    name.setString(itemNameOf(itemID));
    // The item can be unknown to the lookup, so its quality and race are read only after a check.
    name.setTextColor(EquipColor(item ? item->getQuality() : 0));
    CostLabel::in(cell.find("node_price"), {.showsOwned = false, .anchor = Anchor::Left})
        .setCost(offer["needitemid"].asInt(), offer["price"].asInt64());
    const bool former = offer["srcprice"].asInt() > 0;
    cell.find<Label>("lab_srcPrice").setString(former ? offer["srcprice"].asText() : "");
    cell.find("line_srcPrice").setVisible(former);
    const bool discounted = offer["rate"].asInt() > 0;
    cell.find("img_discount").setVisible(discounted);
    cell.find<Label>("lab_rate").setString(fmt::format("{}折", offer["rate"].asInt()));
    cell.find("img_owned")
        .setVisible(item && item->getRace() == TItemRace::ITEM_RACE_GUANGHUAN &&
                    isHaveItem(offer["id"].asInt()));
    Label& limit = cell.find<Label>("lab_limit");
    // The limit shares its place with other notes: it gives way to a former price here and to a
    // running time limit below.
    limit.setVisible(offer["maxtimes"].asInt() > 0 && !former);
    showLimit(limit, offer);

    Label& time = cell.find<Label>("lab_time");
    Node& badge = cell.find("img_limitTime");
    setLimitTimeUI(time, offer["starttime"].asInt64(), offer["endtime"].asInt64());
    // `setLimitTimeUI` shows or hides only the label, so the badge is made to follow it.
    badge.setVisible(time.isVisible());
    if (time.isVisible()) limit.setVisible(false);

    // Comes last because it overrides the visibility set above: a sold-out offer shows neither
    // price nor limit nor time.
    const bool gone = soldOut(offer);
    cell.find("lab_soldOut").setVisible(gone);
    if (!gone) return;
    for (const char* part : {"lab_limit", "node_price", "lab_time", "lab_srcPrice", "line_srcPrice"})
        cell.find(part).setVisible(false);
    // Hiding the label does not end its countdown, so that is stopped as well.
    CountdownLabel::stop(time);
}

PrizeCell& ShopView_New::setListItem(Node& slot, const Json& offer, float side) {
    // Whatever the server says, the store draws its goods with the bound mark.
    return PrizeCell::showIn(
        slot, {.id = offer["itemid"].asInt(), .num = offer["num"].asInt64(), .bind = true}, {.side = side});
}

void ShopView_New::setLimitTimeUI(Label& label, int64_t start, int64_t end) {
    // A cell is filled again for other offers or after an update, so a countdown from its last use
    // may still be running on this label.
    CountdownLabel::stop(label);
    // The start counts as inside and the end as outside: with 100 and 200, the label shows at 100,
    // has 1 second left at 199 and is hidden at 200.
    const bool timed = start <= serverTime_ && serverTime_ < end;
    label.setVisible(timed);
    if (!timed) return;
    Node* badge = label.getParent() ? label.getParent()->tryFind("img_limitTime") : nullptr;
    // The countdown may outlast the cell, so both nodes are held weakly and touched only if they
    // still exist. A label without a badge leaves the second reference empty, which is passed
    // over.
    const auto ended = unowned([shown = Weak<Node>(label), mark = Weak<Node>(badge)] {
        for (const Weak<Node>& part : {shown, mark}) {
            if (const Ref<Node> node = part.lock()) node->setVisible(false);
        }
    });
    CountdownLabel::start(label, end - serverTime_, {.format = &Time_sencondToHHMMSS, .prefix = "限时："},
                          ended, CountdownForm::EveryFrame);
}

void ShopView_New::onShopItemInfoPanelClicked(int index) {
    if (index < 0 || index >= shownOffers_.size()) return;
    selected_ = index;
    // Refilling the visible cells moves the selection frame, as each compares its index with
    // `selected_`.
    goods_->updateVisibleCells();
    updateShopItemDetailInfoPanel();
}

// Decides first whether the selected offer can be drawn, which needs a known kind and a known
// item, then sets the parts common to all kinds and leaves count, currency and button to the
// kind's own method. It has to run whenever `selected_` or the offer behind it changes, because
// buying and counting rely on the state it sets.
void ShopView_New::updateShopItemDetailInfoPanel() {
    const Json offer = selected_ >= 0 ? shownOffers_[selected_] : Json();
    const int kind = offer.present() ? offer["itemtype"].asInt() : -1;
    // Cleared first, so that nothing of the former offer's kind survives when the new one has
    // none.
    detailKind_.reset();
    if (kind >= toInt(itemShopRace::ITEM_NORMAL) && kind <= toInt(itemShopRace::ITEM_PET))
        detailKind_ = static_cast<itemShopRace>(kind);
    const Ref<ItemInfo> item =
        detailKind_ ? LocalDataManager::getInstance().lookupItemInfo(offer["itemid"].asInt()) : nullptr;
    // An unknown item undoes the kind, so everything below that reads `item` is skipped.
    if (!item) detailKind_.reset();
    const bool drawn = detailKind_.has_value();
    const bool normal = detailKind_ == itemShopRace::ITEM_NORMAL;
    const bool friendship = normal && shownPage_ == ShopPageType::storeFriendShip;

    for (const char* part : {"lab_detailName", "lab_detailInfo", "node_totalRow", "btn_buy"})
        find(part).setVisible(drawn);
    find("node_count").setVisible(normal);
    find("btn_preview").setVisible(detailKind_ == itemShopRace::ITEM_GUANGHUA);
    find("node_detailIcon").removeAllChildren();
    find("btn_recharge").setVisible(!friendship);
    find<Label>("lab_friendship").setVisible(friendship);
    showFriendship();
    // Only the aura branch fills this again; left over, it would send the purchase of any other
    // offer to the trade-in window.
    upgrades_.clear();
    Label& desc = find<Label>("lab_detailDesc");
    if (!drawn) {
        // Without an offer the player is asked to choose one; an offer that cannot be drawn leaves
        // the text blank.
        desc.setString(offer.absent() ? "请选择要购买的商品" : "");
        total_->setCost(0, 0);
        return;
    }
    desc.setString(offer["maxtimes"].asInt() > 0 ? "" : "不限购买次数");
    if (offer["maxtimes"].asInt() > 0) showLimit(desc, offer);
    Label& name = find<Label>("lab_detailName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    // Descriptions are markup of the static data.
    find<RichText>("lab_detailInfo")
        .setString(detailKind_ == itemShopRace::ITEM_PET ? item->getDesEx() : item->getDes());
    setListItem(find("node_detailIcon"), offer, 86);

    switch (*detailKind_) {
        case itemShopRace::ITEM_NORMAL: return initNormalItemDetailInfoPanel(offer);
        case itemShopRace::ITEM_GUANGHUA: return initGuanghuanItemDetailInfoPanel(offer);
        case itemShopRace::ITEM_PET: return initPetItemDetailInfoPanel(offer);
    }
}

void ShopView_New::initNormalItemDetailInfoPanel(const Json& offer) {
    // Bound currencies are paid with the unbound kind too.
    const int needs = offer["needitemid"].asInt();
    // The negated id makes the total compare against both kinds together, so unbound money counts
    // too.
    payingID_ = needs == CommonItemID::CI_ID_BindYB || needs == CommonItemID::CI_ID_BindGold ? -needs : needs;
    limited_ = offer["maxtimes"].asInt() > 0;
    // With 3 purchases left the cap is 3 and the count starts at 1; with none left both are 0, the
    // total is 0 and the button is disabled outside the friendship page. Without a limit the cap
    // is not read.
    cap_ = limited_ ? std::max(0, offer["lefttimes"].asInt()) : 1;
    const int first = limited_ ? std::min(1, cap_) : 1;
    stepper_->setRange(first, max_buy_count);
    stepper_->setCount(first);
    const bool friendship = shownPage_ == ShopPageType::storeFriendShip;
    Button& buy = find<Button>("btn_buy");
    buy.setTitleText(friendship ? "兑  换" : "购  买");
    // On the friendship page the button stays enabled even at a count of 0; `onBuyClicked` then
    // answers with a message instead of a purchase.
    buy.setEnabled(friendship || first > 0);
    // Called directly, so the new offer's price shows whether or not the stepper reported a
    // change.
    showTotal();
}

void ShopView_New::initPetItemDetailInfoPanel(const Json& offer) {
    // Pets and auras are bought one at a time, paid in the very currency that is named.
    payingID_ = offer["needitemid"].asInt();
    // This fixes the count at 1, so the total is the plain price. `limited_` and `cap_` may be
    // left from another offer, but `stepCount` ignores these kinds.
    stepper_->setRange(1, 1);
    Button& buy = find<Button>("btn_buy");
    buy.setEnabled(!soldOut(offer));
    buy.setTitleText("购  买");
    showTotal();
}

void ShopView_New::initGuanghuanItemDetailInfoPanel(const Json& offer) {
    // Runs first because it sets the button's title, which the trade-in may replace.
    initPetItemDetailInfoPanel(offer);
    upgrades_ = isCanUpData(offer["itemid"].asInt(), ownedAuras());
    // A non-empty list changes what the button does as well: `onBuyClicked` opens the trade-in
    // window instead of buying.
    if (!upgrades_.empty()) find<Button>("btn_buy").setTitleText("升  级");
}

void ShopView_New::stepCount(int step) {
    if (detailKind_ != itemShopRace::ITEM_NORMAL) return;
    // From 1, a step of 10 gives 11, and from 5 a step of -10 gives 1. A limit of 3 then cuts 11
    // to 3, and a limit of 0 brings the count down to 0.
    int count = std::clamp(stepper_->getCount() + step, 1, max_buy_count);
    if (limited_) count = std::min(count, cap_);
    // The lower bound follows the count to 0 when nothing may be bought; a fixed bound of 1 would
    // not admit it.
    stepper_->setRange(std::min(1, count), max_buy_count);
    stepper_->setCount(count);
}

void ShopView_New::showTotal() {
    // The stepper can call this while nothing is drawn, when `selected_` may be -1; a set kind
    // guarantees a valid index.
    if (!detailKind_) return;
    const Json offer = shownOffers_[selected_];
    // The price is 64 bits wide, so the product is worked out in 64 bits too.
    total_->setCost(payingID_, offer["price"].asInt64() * stepper_->getCount());
    find<Label>("lab_count").setTextColor(stepper_->getCount() > 0 ? TextColor::cl_white : TextColor::cl_red);
}

void ShopView_New::showFriendship() {
    find<Label>("lab_friendship")
        .setString(fmt::format("友情点：{}", player_getResCount(CommonItemID::CI_ID_FRIENDSHIP)));
}

void ShopView_New::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_FRIENDSHIP_POINT) showFriendship();
}

void ShopView_New::onBuyClicked() {
    if (!detailKind_ || !shownPage_) return;
    const Json offer = shownOffers_[selected_];
    // Comes before the check of the money, because auras handed in lower the price; the trade-in
    // window checks what is left.
    if (!upgrades_.empty()) {
        return UIRootView::addGeneralView(make<ExchangeLvUpView>(offer["itemid"].asInt(), upgrades_));
    }
    if (!total_->isAffordable() || stepper_->getCount() <= 0) {
        // Only ordinary goods of the friendship page get the message about friendship points;
        // everything else is explained by the currency it costs.
        if (shownPage_ != ShopPageType::storeFriendShip || detailKind_ != itemShopRace::ITEM_NORMAL)
            return showPriceShortage(offer["needitemid"].asInt());
        MessageBoxView::showMessageBoxView(
            {.text = "当前所持有友情值不足\n\n提示：协助其他玩家击杀恶魔即可获得友情值。",
             .buttonsInfo = {{.buttonText = "确  认"}}});
        return;
    }
    JsonMsg_postToGameServer(
        kStore, FUN_BUY_ITEM,
        Json::object(
            {{"storetype", toInt(*shownPage_)}, {"idx", offer["idx"]}, {"num", stepper_->getCount()}}));
}

void ShopView_New::showAuraPreview() {
    if (selected_ < 0) return;
    Node& preview = addChild(loadLayout("csb/shop/guanghuanyulan.csb"));
    preview.setName("panel_auraPreview");
    FigureLook look = FigureLook::ofMainPlayer();
    // The player's own look is kept except for the halo, so the aura is seen on the current
    // outfit; a look that cannot be read gives 0.
    look.halo = auraLookOf(shownOffers_[selected_]["face"]);
    preview.find("node_figure").add<RoleFigure>().showLook(look, kPreviewLayers);
    // A touch anywhere, on the figure's frame too, closes it.
    const auto closing = unowned([shown = Weak<Node>(preview)] {
        if (const Ref<Node> node = shown.lock()) node->removeFromParent();
    });
    preview.onClick(Sound::Click, closing);
    preview.find("panel_bg").onClick(Sound::Click, closing);
}
