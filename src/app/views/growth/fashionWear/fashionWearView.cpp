/*
 * Runs two pages, the shop's hot items and the player's wardrobe, beside one doll. shopList_ and
 * wardrobe_ hold the latest server replies, and the pages are rebuilt from them; a button sends a
 * request or changes the local selection and try-on, and what is owned or worn changes on screen
 * when a new wardrobe record arrives. dressIsTryWearingID_ is shared by the shop's buttons and the
 * doll, where it outranks the dress really worn. FashionRules does the filtering and summing, and
 * this side makes cells and labels of the results.
 */
#include "app/views/growth/fashionWear/fashionWearView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/fashionWear/FashionRules.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Growth.h"

namespace {

using enum FASHION_WEARING_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_FASHION_WEARING;
constexpr const char* kFrameName = "img_frame";
// Lifts the selection frame above the cells, which are added without an order of their own.
constexpr int kFrameZ = 10;
/// The doll of this window: face and hat stand with hair and weapon, the halo above them all.
constexpr FigureLayer kLayers[] = {{FigurePart::Wing, 0},   {FigurePart::Body, 1}, {FigurePart::Hair, 2},
                                   {FigurePart::Weapon, 2}, {FigurePart::Face, 2}, {FigurePart::Hat, 2},
                                   {FigurePart::Halo, 3}};
// Nodes that belong to the wardrobe page but lie outside it, so showing the page does not show
// them; selectTab switches them along with it.
constexpr const char* kWardrobeOnly[] = {"btn_shuxing", "CheckBox_Fashion", "Button_Fashion", "lab_showFlag"};

Json configOf(int fashionID) {
    return MainPlayerModelEx::getInstance().growth().getFashionWearInfoWithIDOrWearType(fashionID);
}

void send(FASHION_WEARING_FUNC_ID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

}  // namespace

bool fashionWearView::redPoint() {
    return FashionRules::redPoint();
}

void fashionWearView::onOpen() {
    // Both pages look the configuration up in the growth cache while they are rebuilt, so it is
    // requested ahead of the wardrobe and shop records whose replies start a rebuild.
    if (MainPlayerModelEx::getInstance().growth().getFashionWearingConfigInfo().absent())
        send(FUNC_SEND_ALL_FASHION_WEARING_INFO);
    cellTemplate_ = loadLayout("csb/fashionWear/fashionWearItem.csb");
    addLayout("csb/fashionWear/fashionWearView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();

    Node& abilities = find("panel_ability");
    abilities.setVisible(false);
    // The callback is stored on the panel itself, so it holds the panel weakly; a strong reference
    // would make the node keep itself alive.
    abilities.onClick(Sound::Click, unowned([shown = Weak<Node>(abilities)] {
                          if (const Ref<Node> node = shown.lock()) node->setVisible(false);
                      }));
    for (const char* name : kWardrobeOnly) find(name).setVisible(false);
    find("Button_Fashion").setEnabled(false);
    // The click does not move CheckBox_Fashion. The tick follows the "showflag" that the server's
    // reply brings to onRecv_JsonMsg.
    find("Button_Fashion").onClick(Sound::Close, [] { send(FUNC_CHG_SHOW_FLAG); });
    send(FUNC_QUERY_SHOW_FLAG);

    for (const int key : {kHotSale, kWardrobe}) {
        find(key == kHotSale ? "check_rx" : "check_yc").onClick(Sound::Tab, guarded([this, key] {
                                                                    selectTab(key);
                                                                }));
    }
    find("btn_shuxing").onClick(guarded(&fashionWearView::showCountBonus));
    find("btn_ck").onClick(Sound::Click, guarded(&fashionWearView::showShiZhuangAbility));
    // Both pages have to be built before selectTab, which finds them by the names given to them
    // here.
    fashionWearHotShop();
    fashionMyWearBox();
    selectTab(kHotSale);
    showPlayerDressView();

    send(FUNC_SEND_MY_FASHION_WEARING_INFO);
    send(FUNC_SEND_SHOP_INFO);
    onReply(kModule, guarded(&fashionWearView::onRecv_JsonMsg));
}

void fashionWearView::onClose() {
    cellTemplate_ = nullptr;
    shopList_ = {};
    wardrobe_ = {};
    dressOnShow_ = 0;
}

// Sets everything that depends on the page from one flag, so a call leaves both tabs consistent
// whatever they showed before. It also serves the wardrobe's "btn_go", which leads to the shop
// without a touch on a tab.
void fashionWearView::selectTab(int key) {
    const bool wardrobe = key == kWardrobe;
    for (const char* name : kWardrobeOnly) find(name).setVisible(wardrobe);
    find("Button_Fashion").setEnabled(wardrobe);
    auto& hot = find<CheckBox>("check_rx");
    auto& box = find<CheckBox>("check_yc");
    hot.setSelected(!wardrobe);
    box.setSelected(wardrobe);
    // The chosen tab stops taking touches and the other one starts, so a touch on either is a
    // change of page.
    hot.setTouchEnabled(wardrobe);
    box.setTouchEnabled(!wardrobe);
    hot.find<Sprite>("img_title")
        .setPicture(wardrobe ? "ui_fashion_paging_rexiao_1.png" : "ui_fashion_paging_rexiao_2.png");
    box.find<Sprite>("img_title")
        .setPicture(wardrobe ? "ui_fashion_paging_yichu_2.png" : "ui_fashion_paging_yichu_1.png");
    hot.setLocalZOrder(wardrobe ? 0 : 1);
    box.setLocalZOrder(wardrobe ? 1 : 0);
    showWhichPartView(key);
}

// Both pages stay built and just their visibility changes, which lets a reply redraw the page that
// is hidden.
void fashionWearView::showWhichPartView(int key) {
    shownPage_ = key;
    find("node_pages/page_hot").setVisible(key == kHotSale);
    find("node_pages/page_box").setVisible(key == kWardrobe);
}

void fashionWearView::fashionWearHotShop() {
    Node& page = find("node_pages").addChild(loadLayout("csb/fashionWear/fashionHotView.csb"));
    page.setName("page_hot");
    // The panel takes the click and the check box merely mirrors rxCheckFlag_. The flag is flipped
    // before the rebuild because the rebuild filters by it, and the rebuild then selects the first
    // item that remains.
    const Callback<> flip = guarded([this] {
        rxCheckFlag_ = !rxCheckFlag_;
        find<CheckBox>("page_hot/check_unowned").setSelected(rxCheckFlag_);
        updateFashionShopView();
    });
    page.find("panel_check").onClick(Sound::Click, flip);
    page.find("btn_goumai")
        .onClick(Sound::Click, guarded([this] {
                     // 0 means that no item is selected, as when the filter leaves the shop page
                     // empty.
                     if (rxSelectedWearID_ != 0)
                         send(FUNC_BUY_WEARING, Json::object({{"FashionWearingID", rxSelectedWearID_}}));
                 }));
    page.find("btn_shichuan").onClick(Sound::Click, guarded([this] {
                                          if (rxSelectedWearID_ == 0) return;
                                          // Set before the two calls below, since the buttons and
                                          // the doll both read it. A try-on stays local: nothing
                                          // is sent.
                                          dressIsTryWearingID_ = rxSelectedWearID_;
                                          showShopButtons();
                                          showPlayerDressView();
                                      }));
    page.find("btn_tuoxia").onClick(Sound::Click, guarded([this] {
                                        // With the try-on at 0 the doll falls back to the dress in
                                        // the wardrobe record.
                                        dressIsTryWearingID_ = 0;
                                        showShopButtons();
                                        showPlayerDressView();
                                    }));
    page.find("btn_chuandai")
        .onClick(Sound::Click, guarded([this] {
                     if (rxSelectedWearID_ == 0) return;
                     // A try-on left standing would outrank the newly worn dress when the next
                     // wardrobe record redraws the doll.
                     dressIsTryWearingID_ = 0;
                     send(FUNC_TAKEON_WEARING, Json::object({{"FashionWearingID", rxSelectedWearID_}}));
                 }));
    for (const char* name : {"btn_goumai", "btn_shichuan", "btn_chuandai"}) page.find(name).setVisible(false);
}

void fashionWearView::fashionMyWearBox() {
    Node& page = find("node_pages").addChild(loadLayout("csb/fashionWear/fashionWearBox.csb"));
    page.setName("page_box");
    page.setVisible(false);
    page.find("btn_chuandai").onClick(Sound::Click, guarded([this] {
                                          // No cell is chosen while this is absent: before the
                                          // first wardrobe record, and after a rebuild that
                                          // selected nothing.
                                          if (wardrobeItemInfo_.absent()) return;
                                          dressIsTryWearingID_ = 0;
                                          send(FUNC_TAKEON_WEARING,
                                               Json::object({{"FashionWearingID",
                                                              wardrobeItemInfo_["FashionWearingID"]}}));
                                      }));
    page.find("btn_tuoxia").onClick(Sound::Click, guarded([this] {
                                        if (wardrobeItemInfo_.absent()) return;
                                        // Taking off names the fashion's type, while putting on
                                        // names the fashion itself.
                                        send(FUNC_TAKEOFF_WEARING,
                                             Json::object({{"FashionWearingType",
                                                            wardrobeItemInfo_["FashionWearingType"]}}));
                                    }));
    page.find("btn_go").onClick(Sound::Tab, guarded([this] { selectTab(kHotSale); }));
    for (const char* name : {"btn_chuandai", "btn_tuoxia"}) page.find(name).setVisible(false);
}

bool fashionWearView::checkItemInMyBox(int fashionID) const {
    return FashionRules::owns(wardrobe_, fashionID);
}

// One template carries a face for each page, panel_shop and panel_box. The name is written on
// both, and the caller hides the face it does not use. The tag holds the fashion id, from which
// updateFashionWearingView finds the configuration of its first cell again.
Ref<Node> fashionWearView::makeCell(const Json& config) const {
    Ref<Node> cell = cellTemplate_->clone();
    const int fashionID = config["FashionWearingID"].asInt();
    cell->setName(fmt::format("fashion_{}", fashionID));
    cell->setTag(fashionID);
    cell->find<Sprite>("img_fashion").setPicture(fmt::format("ui_fashion_kind_{}.png", fashionID));
    for (const char* face : {"panel_shop/lab_name", "panel_box/lab_name"})
        cell->find<Label>(face).setString(config["FashionWearingName"].asText());
    return cell;
}

void fashionWearView::layOut(ScrollView& grid, const std::vector<Ref<Node>>& cells) {
    if (cells.empty()) return;
    const Size cellSize = cells.front()->getContentSize();
    const size_t rowCount = (cells.size() + 1) / 2;
    const auto rows = static_cast<float>(rowCount);
    // The height is at least the grid's own, so a few cells still start at its top edge. The
    // container's present height counts too, so a shorter list does not shrink it.
    const float height =
        std::max({rows * cellSize.height, grid.getContentSize().height, grid.getInnerContainerSize().height});
    grid.setInnerContainerSize({grid.getContentSize().width, height});
    Node& inner = grid.getInnerContainer();
    for (size_t n = 0; n < cells.size(); ++n) {
        const size_t place = n % 2, line = n / 2 + 1;
        const auto column = static_cast<float>(place);
        const auto row = static_cast<float>(line);
        cells[n]->setAnchorPoint({0, 0});
        cells[n]->setPosition({column * cellSize.width, height - row * cellSize.height});
        inner.addChild(cells[n]);
    }
    // The frame is a child of the inner container, so the removal of the cells before a rebuild
    // takes it away too, and a new one is made here. With no cells there is none.
    if (const Ref<Node> frame = createTimeline_repeatePlay("csb/Animation/shizhuang/UIshizhuang.csb")) {
        frame->setName(kFrameName);
        frame->setContentSize({cellSize.width - 8, cellSize.height - 8});
        inner.addChild(frame, kFrameZ);
    }
}

// The cell must already be in the grid, since the frame is looked up among its siblings. Cells are
// anchored at their lower left corner, so half the size leads to the centre: a cell of 150 by 200
// at (150, 200) puts the frame at (225, 300). If the frame could not be created, nothing is moved.
void fashionWearView::moveFrame(Node& cell) {
    if (Node* frame = cell.getParent()->tryFind(kFrameName)) {
        const Size size = cell.getContentSize();
        frame->setPosition(cell.getPosition() + Vec2{size.width / 2, size.height / 2});
    }
}

void fashionWearView::updateFashionShopView() {
    // A wardrobe record may arrive before the shop's; the page then waits for the shop's own
    // reply.
    if (shopList_.absent()) return;
    Node& page = find("node_pages/page_hot");
    auto& grid = page.find<ScrollView>("scroll_grid");
    grid.getInnerContainer().removeAllChildren();
    const FashionRules::FashionIndex fashions = FashionRules::fashionIndex();
    const std::vector<Json> items = FashionRules::hotSaleItems(
        shopList_, fashions, MainPlayerModel::getInstance().getSex(), rxCheckFlag_, wardrobe_);
    if (items.empty()) {
        // Clears the selection along with the buttons, so that no handler acts on an item that is
        // no longer listed.
        rxSelectedWearID_ = 0;
        for (const char* name : {"btn_goumai", "btn_shichuan", "btn_chuandai"})
            page.find(name).setVisible(false);
        return;
    }
    std::vector<Ref<Node>> cells;
    for (const Json& item : items) {
        const int fashionID = item["wearingid"].asInt();
        // at() finds each id because hotSaleItems returned just those that are in this same index.
        // The price and the hot mark below are read from this row and not from the shop's item.
        const Json& config = fashions.at(fashionID);
        Ref<Node> cell = makeCell(config);
        cell->find("panel_box").setVisible(false);
        cell->find<Label>("panel_shop/lab_price").setNumber(config["NeedYB"].asInt64());
        cell->find("panel_shop/img_owned").setVisible(checkItemInMyBox(fashionID));
        cell->find("panel_shop/img_hot").setVisible(config["hotflag"].asInt() == 1);
        // The cell owns the picture that owns this callback, so the cell is captured weakly; a
        // strong reference would close a cycle and keep removed cells alive.
        cell->find("img_fashion").onClick(Sound::Click, guarded([this, fashionID, shown = Weak<Node>(cell)] {
                                              if (const Ref<Node> node = shown.lock())
                                                  selectShopCell(fashionID, *node);
                                          }));
        cells.push_back(cell);
    }
    layOut(grid, cells);
    // Comes after layOut, which gives the cell the parent and the frame that moveFrame looks for.
    // Each rebuild moves the selection back to the first item.
    selectShopCell(items.front()["wearingid"].asInt(), *cells.front());
}

void fashionWearView::selectShopCell(int fashionID, Node& cell) {
    rxSelectedWearID_ = fashionID;
    moveFrame(cell);
    showShopButtons();
}

// An owned item shows the buy button disabled and the wear button, which is enabled unless this is
// the dress worn now. An item not owned can be bought, and shows either try or undo: with item 12
// selected, a try-on of 12 gives undo, while a try-on of 9 gives try. It has to run again after a
// change of selection or try-on.
void fashionWearView::showShopButtons() {
    Node& page = find("node_pages/page_hot");
    if (rxSelectedWearID_ == 0) return;
    auto& buy = page.find<Button>("btn_goumai");
    auto& wear = page.find<Button>("btn_chuandai");
    buy.setVisible(true);
    const bool owned = checkItemInMyBox(rxSelectedWearID_);
    buy.setEnabled(!owned);
    wear.setVisible(owned);
    wear.setEnabled(rxSelectedWearID_ != wardrobe_["DressWearingID"].asInt());
    const bool trying = !owned && dressIsTryWearingID_ == rxSelectedWearID_;
    page.find("btn_shichuan").setVisible(!owned && !trying);
    page.find("btn_tuoxia").setVisible(trying);
}

void fashionWearView::updateFashionWearingView() {
    Node& page = find("node_pages/page_box");
    auto& grid = page.find<ScrollView>("scroll_grid");
    grid.getInnerContainer().removeAllChildren();
    showPlayerDressView(wardrobe_["DressWearingID"].asInt());
    const bool empty = wardrobe_["MyWearingList"].empty();
    page.find("img_tips").setVisible(empty);
    page.find("panel_content").setVisible(!empty);
    // The cells that the old choice came from are gone, so the choice and its two buttons are
    // cleared; they return when a cell is selected.
    wardrobeItemInfo_ = {};
    for (const char* name : {"btn_chuandai", "btn_tuoxia"}) page.find(name).setVisible(false);

    std::vector<Ref<Node>> cells;
    Ref<Node> first;
    for (const Json& entry : wardrobe_["MyWearingList"]) {
        const Json config = configOf(entry["FashionWearingID"].asInt());
        // An entry without configuration has no name or type to show and gets no cell, so there
        // may be fewer cells than entries.
        if (config.absent()) continue;
        Ref<Node> cell = makeCell(config);
        cell->find("panel_shop").setVisible(false);
        auto& expiry = cell->find<Label>("panel_box/lab_expire");
        expiry.setString(FashionRules::expiryText(entry["ExpireTime"].asInt64()));
        expiry.setVisible(entry["ExpireTime"].asInt64() != 0);
        cell->find("img_fashion").onClick(Sound::Click, guarded([this, config, shown = Weak<Node>(cell)] {
                                              if (const Ref<Node> node = shown.lock())
                                                  selectWardrobeCell(config, *node);
                                          }));
        // cells.empty() alone would also hold for the second entry after a skipped first one. The
        // comparison with the head of the list keeps that second entry from being selected in its
        // place.
        if (cells.empty() && entry == wardrobe_["MyWearingList"][0]) first = cell;
        cells.push_back(cell);
    }
    layOut(grid, cells);
    // A first entry without its configuration leaves the choice to the player.
    if (first) selectWardrobeCell(configOf(first->getTag()), *first);
}

// Keeps the whole configuration row, because wearing needs the fashion's id and taking off its
// type. Exactly one of the two buttons shows afterwards, depending on whether the fashion fills
// the dress, hair or weapon slot.
void fashionWearView::selectWardrobeCell(const Json& config, Node& cell) {
    wardrobeItemInfo_ = config;
    moveFrame(cell);
    const Json id = config["FashionWearingID"];
    const bool worn = id == wardrobe_["DressWearingID"] || id == wardrobe_["HairWearingID"] ||
                      id == wardrobe_["WeaponWearingID"];
    find("node_pages/page_box/btn_tuoxia").setVisible(worn);
    find("node_pages/page_box/btn_chuandai").setVisible(!worn);
}

// A try-on comes first, then the argument, then the dress in the wardrobe record, then 0. With a
// try-on of 12 an argument of 5 still shows 12; without one, an argument of 0 over a worn dress 7
// shows 7. The result is kept in dressOnShow_, so that the ability panel describes the dress the
// doll has on.
void fashionWearView::showPlayerDressView(std::optional<int> fashion) {
    int shown = fashion.value_or(0);
    if (shown == 0 && wardrobe_.present()) shown = wardrobe_["DressWearingID"].asInt();
    if (dressIsTryWearingID_ != 0) shown = dressIsTryWearingID_;
    dressOnShow_ = shown;
    FigureLook look = FigureLook::ofMainPlayer();
    look.fashion = shown;
    Node& holder = find("node_doll");
    holder.removeAllChildren();
    holder.add<RoleFigure>().showLook(look, kLayers);
}

// Sums the dress on the doll, tried or worn, with the hair and weapon of the wardrobe record,
// which the two zeros stand for. The panel is filled afresh at each click and is hidden by a click
// on itself, as set up in onOpen.
void fashionWearView::showShiZhuangAbility() {
    Node& panel = find("panel_ability");
    panel.setVisible(true);
    const auto lines = FashionRules::abilityRows(FashionRules::wornAbilities(dressOnShow_, 0, 0, wardrobe_),
                                                 MainPlayerModel::getInstance().getCareer());
    panel.find("lab_noAbility").setVisible(lines.empty());
    panel.find("lab_abilityTitle").setVisible(!lines.empty());
    Node& list = panel.find("list_ability");
    list.setVisible(!lines.empty());
    showAbilityLines(list, lines, {.rowLayout = "fashionWear/abilityRow"});
}

void fashionWearView::showCountBonus() {
    // The table is read from disk at the first click and kept for later ones.
    if (gemActivateConf_.absent())
        gemActivateConf_ = FileUtils::getInstance().readJson("data/config/FwearExtraAbility.json");
    // The count comes from the player model's wardrobe and not from this window's copy in
    // wardrobe_.
    const Json owned = MainPlayerModelEx::getInstance().growth().getMySelfWardrobeInfo()["MyWearingList"];
    const auto popup = make<Widget_CommonActivate>(ActivateInfo{.activateCount = owned.size(),
                                                                .activateInfos = gemActivateConf_,
                                                                .cmpkey = "FwearCnt",
                                                                .strTitle = "时装数量对主角基础属性加成"});
    // Beside the doll's panel, hung from the frame so that it stands over the pages.
    Node& panel = find("panel_left");
    Node& frame = find("panel_bg");
    // The point lies 8 units right of the panel's upper right corner: for a panel of 300 by 500 it
    // is (308, 500) in the panel's own space. It goes through world space into the frame's,
    // because the popup is attached to the frame.
    popup->attachTo(frame, frame.convertToNodeSpace(panel.convertToWorldSpace(
                               {panel.getContentSize().width + 8, panel.getContentSize().height})));
    AudioManager::getInstance().playSoundEffect(Sound::Click);
}

void fashionWearView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUNC_SEND_MY_FASHION_WEARING_INFO) {
        // Stored before the two updates, which read it. The shop page is redrawn as well, since
        // its owned marks, its filter and its buttons depend on the wardrobe.
        wardrobe_ = reply;
        updateFashionWearingView();
        updateFashionShopView();
    } else if (function == FUNC_SEND_SHOP_INFO) {
        shopList_ = reply;
        updateFashionShopView();
    } else if (function == FUNC_BUY_WEARING) {
        // A RetCode of 1 ends the try-on and any other value leaves it. Nothing is redrawn here;
        // the doll and the buttons follow with the next wardrobe record.
        if (reply["RetCode"].asInt() == 1) dressIsTryWearingID_ = 0;
    } else if (function == FUNC_QUERY_SHOW_FLAG || function == FUNC_CHG_SHOW_FLAG) {
        find<CheckBox>("CheckBox_Fashion").setSelected(reply["showflag"].asBool());
    }
}
