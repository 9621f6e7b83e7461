#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/views/shops/shop/AuraTradeIn.h"
#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ItemEnums.h"

class TableView;
class CountStepper;
class CostLabel;
class Label;
class PrizeCell;
class SM_IntValueChanged;

/// What an offer is, and so which detail it shows.
enum class itemShopRace { ITEM_NORMAL = 0, ITEM_GUANGHUA = 1, ITEM_PET = 2 };

/// The game store: the server's pages as tabs, a page's offers two to a row, and the chosen offer with its
/// count and the purchase. It draws the player model's copy at once and asks again at most once a minute.
class ShopView_New : public Window {
public:
    /// The largest count of one purchase.
    static constexpr int max_buy_count = 10000;

    ShopView_New(std::optional<int> itemID, std::optional<ShopPageType> page);

    /// Adds a store above whatever is open, another store too.
    static void showNewShopView(std::optional<int> itemID = {}, std::optional<ShopPageType> page = {});

    std::optional<ShopPageType> currentPage() const { return curSelectedType_; }
    /// The store's clock, in the server's seconds.
    int64_t serverTime() const { return serverTime_; }

protected:
    void onOpen() override;

private:
    void takeTabList(const Json& list);
    void fillTab(Node& cell, int index);
    void tabTouched(int index);
    void reqShopItemInfos();
    void refreshMysterUI();
    void onRefreshClicked();
    void unlockRefresh();
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void onGoodsUpdated(const Json& update);

    /// Draws a page and selects the offer of `itemID`, else the one selected before, else the first.
    void updateShopItemListView(ShopPageType page, std::optional<int> itemID, bool scroll);
    void updateSingleShopItemInfoPanel(Node& cell, int index);
    /// The offer's item, with its count, in the slot.
    static PrizeCell& setListItem(Node& slot, const Json& offer, float side);
    void onShopItemInfoPanelClicked(int index);
    /// Counts down a limited-time window on the label by the store's clock; hidden outside it.
    void setLimitTimeUI(Label& label, int64_t start, int64_t end);
    void updateShopItemDetailInfoPanel();
    void initNormalItemDetailInfoPanel(const Json& offer);
    void initPetItemDetailInfoPanel(const Json& offer);
    void initGuanghuanItemDetailInfoPanel(const Json& offer);
    void stepCount(int step);
    void showTotal();
    void showFriendship();
    void intValueChanged(const SM_IntValueChanged& change);
    void onBuyClicked();
    void showAuraPreview();

    std::optional<int> initDisplayItemID_;
    std::optional<ShopPageType> curSelectedType_;
    Json m_typeTab_;
    Json limitBuyInfo_ = Json::object();
    std::map<ShopPageType, Json> shopItemInfoTable_;
    bool isSelectedTabCell_ = false;
    int64_t serverTime_ = 0;

    /// The page that the list draws, and its offers that the static data knows.
    std::optional<ShopPageType> shownPage_;
    Json shownOffers_ = Json::array();
    int selected_ = -1;

    /// The detail's kind, none while it shows no offer; what pays, and for a limited offer what is left.
    std::optional<itemShopRace> detailKind_;
    int payingID_ = 0;
    bool limited_ = false;
    int cap_ = 1;
    /// The owned auras that may be traded in for the aura shown.
    std::vector<TradeInCandidate> upgrades_;

    Handle unlock_;
    TableView* tabs_ = nullptr;
    TableView* goods_ = nullptr;
    float goodsFoot_ = 0;  // where the offer list's foot stands in its panel when it takes the whole room
    CountStepper* stepper_ = nullptr;
    CostLabel* total_ = nullptr;
    CostLabel* refreshPrice_ = nullptr;
};
