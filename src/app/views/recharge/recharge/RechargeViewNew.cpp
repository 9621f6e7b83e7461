/*
 * Draws the recharge page from two replies that arrive on their own: the product list, which
 * builds the offers and grid cells, and the purchase state, whose flags are matched to them by
 * position. Either may come first, so the state is kept in `state_` and laid over the cells again
 * whenever the list is rebuilt. Cached copies are drawn on entering, and the state is asked for
 * again even then. Clicks are checked against the latest flags before the price and item id go to
 * `IAPManagerModel`.
 */
#include "app/views/recharge/recharge/RechargeViewNew.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ShellState.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/RechargeCache.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/Labels.h"
#include "base/Math.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum RECHARGE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RECHARGE;
// Values of an entry's "flag" in the purchase state. A grid entry with 1 shows its bonus mark, and
// 2 refuses the purchase.
constexpr int kBonusOpen = 1, kBought = 2;  // else on sale
// The first two entries of both the product list and the flags belong to the offers, and the grid
// starts at the third. Both handlers split by this number, so the two lists must stay in step.
constexpr int kSpecialOffers = 2;
constexpr float kSpecialDescFontSize = 19;
constexpr Color kNextLevelColor{255, 234, 0};

std::string yuan(const Json& amount) {
    return amount.asText() + "元";
}

// Clears the area first, so a redraw does not stack a second text on the old one. The label is
// pinned by its top left corner to the area's top and runs downwards.
void showRich(Node& area, const Json& markup, float fontSize) {
    area.removeAllChildren();
    Node& label =
        area.addChild(HTMLLabel::create(markup.asText(), {area.getContentSize().width, 0}, fontSize));
    label.setAnchorPoint({0, 1});
    label.setPosition({0, area.getContentSize().height});
}

}  // namespace

void RechargeViewNew::onEnter() {
    View::onEnter();
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::RECHARGE)) {
        showTip("当前区服不支持充值！");
        return close();
    }
    Node& page = addLayout("csb/newRecharge/rechargeView.csb");
    // Measured before any state is drawn, because `rechargeChangeInfo` stretches this node and
    // needs the height it had in the layout.
    gridHeight_ = find("ScrollView_grid").getContentSize().height;
    for (int position = 1; position <= kSpecialOffers; ++position) {
        page.find(fmt::format("Panel_specialItem/Panel_{}", position)).onClick(guarded([this, position] {
            onClickRecharge(position);
        }));
    }
    // Both handlers are registered before the requests below go out.
    onReply(kModule, RECHARGE_CONFIG, &RechargeViewNew::rechargeInfoView);
    onReply(kModule, RECHARGE_CHANGE, &RechargeViewNew::rechargeChangeInfo);

    // Draws the block before any state is known; `rechargeChangeInfo` calls it again with the real
    // amounts.
    updateVipInfo();
    const RechargeCache& cache = MainPlayerModelEx::getInstance().recharge();
    // The product list is asked for only when the cache has none, while the purchase state is
    // requested every time because it changes with each purchase.
    if (const Json products = cache.getRechargeConfigInfo(); products.present()) {
        rechargeInfoView(products);
    } else {
        JsonMsg_postToGameServer(kModule, RECHARGE_CONFIG);
    }
    if (const Json state = cache.getRechargeChangeInfo(); state.present()) rechargeChangeInfo(state);
    JsonMsg_postToGameServer(kModule, RECHARGE_CHANGE);
}

void RechargeViewNew::onExit() {
    // The pending unlock belongs to this showing of the page and must not fire after it.
    onceSchedule_.cancel();
    View::onExit();
}

void RechargeViewNew::rechargeInfoView(const Json& products) {
    std::vector<std::string> productIDs;
    specialRechargeBaseInfo_ = Json::array();
    for (int position = 1; position <= kSpecialOffers; ++position) {
        const Json record = products[position - 1];
        Node& panel = find(fmt::format("Panel_specialItem/Panel_{}", position));
        // A missing offer is skipped, so this array's positions need not match the panels.
        // `onClickRecharge` therefore looks records up by "idx".
        if (record.absent()) continue;
        specialRechargeBaseInfo_.push(record);
        productIDs.push_back(record["productid"].asText());
        panel.find<Label>("text_money").setString(yuan(record["needrmb"]));
        showRich(panel.find("panel_desc"), record["desp"], kSpecialDescFontSize);
    }

    auto& scroll = find<ScrollView>("ScrollView_grid");
    Node& content = scroll.getInnerContainer();
    content.removeAllChildren();
    grid_.clear();
    // A list with fewer than two products would give a negative count, hence the floor of zero.
    const int count = std::max(0, static_cast<int>(products.size()) - kSpecialOffers);
    // Two cells to a row, rounded up: 5 grid products take (5 + 1) / 2 = 3 rows, a height of 306.
    const int rows = (count + 1) / 2;
    const float height = static_cast<float>(rows) * kCellHeight;
    scroll.setInnerContainerSize({scroll.getContentSize().width, height});
    for (int k = 1; k <= count; ++k) {
        const Json record = products[k + kSpecialOffers - 1];
        productIDs.push_back(record["productid"].asText());
        const Ref<Node> cell = loadLayout("csb/newRecharge/rechargeItem.csb");
        cell->setName(fmt::format("item_{}", k));
        cell->setAnchorPoint({0, 0});
        // Columns count from 0 and rows from 1, so subtracting a whole row gives the cell's bottom
        // edge. With 5 products, k = 3 gives column 0 and row 2, at y = 306 - 204 = 102.
        const int column = (k + 1) % 2, row = (k + 1) / 2;
        cell->setPosition(
            {static_cast<float>(column) * kCellWidth, height - static_cast<float>(row) * kCellHeight});

        const std::string ingots = fmt::format("icon_{}.png", record["idx"].asInt());
        cell->find<Sprite>("img_yb").setPicture(Theme::getInstance().hasPicture(ingots) ? ingots
                                                                                        : "icon_8.png");
        // An item id without local data leaves the layout's own quality frame and item picture as
        // they are; the product is still listed and can be clicked.
        if (const Ref<ItemInfo> item =
                LocalDataManager::getInstance().lookupItemInfo(record["itemid"].asInt())) {
            // Frame pictures are numbered one above the quality, so quality 0 uses picture 1.
            cell->find<Sprite>("img_quality")
                .setPicture(fmt::format("ui_common_img_equipQuality_{}.png", item->getQuality() + 1));
            cell->find<Sprite>("img_item").setPicture(fmt::format("itm{:04d}.png", item->getPicID()));
            cell->find("img_quality").setVisible(true);
            cell->find("img_item").setVisible(true);
        }
        cell->find<Label>("text_money").setString(yuan(record["needrmb"]));
        cell->find<Label>("text_ybNum").setString(record["name"].asText());
        cell->find("sp_redBag").setVisible(record["redid"].asInt() > 0);
        // Starts with the text for an open bonus; `rechargeChangeInfo` puts "desp" in its place
        // when the flag says otherwise.
        cell->find<RichText>("text_des").setString(record["presentdesp"].asText());
        cell->onClick(guarded([this, k] { clickGridProduct(k); }));
        content.addChild(cell);
        // Keyed by k from 1, the same key `rechargeChangeInfo` gives the grid flags. The record is
        // kept for the purchase and for the later change of text.
        grid_[k] = {cell, record};
    }
    // Holds the offers' ids first, then the grid's, in list order.
    IAPManagerModel::getInstance().setProductIdentifiers(std::move(productIDs));
    // The cells are new and carry no flags yet, so a state that came earlier is applied again.
    if (state_.present()) rechargeChangeInfo(state_);
}

void RechargeViewNew::rechargeChangeInfo(const Json& state) {
    // Stored before anything else because `updateVipInfo`, called at the end, reads it from here.
    state_ = state;
    // The server has answered, so the locks are set from the flags below. A timer left running
    // would later reopen both offers regardless of them.
    onceSchedule_.cancel();
    const Json flags = state["flags"];
    specialRechargeChangeInfo_ = Json::array();
    std::map<int, Json> gridFlags;
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
        if (i < kSpecialOffers) {
            specialRechargeChangeInfo_.push(flags[i]);
        } else {
            // Flag index 2 becomes grid position 1, index 3 position 2, and so on.
            gridFlags[i - kSpecialOffers + 1] = flags[i];
        }
    }
    flagTb_ = gridFlags;
    for (const auto& [position, entry] : gridFlags) {
        const auto cell = grid_.find(position);
        // Flags may come before the grid is built, or name a position it lacks; such entries stay
        // in `flagTb_` but draw nothing.
        const Ref<Node> node = cell == grid_.end() ? nullptr : cell->second.cell.lock();
        if (!node) continue;
        const bool bonus = entry["flag"] == kBonusOpen;
        node->find("node").setVisible(bonus);
        if (!bonus) node->find<RichText>("text_des").setString(cell->second.record["desp"].asText());
    }

    bool bandNeeded = false;
    const bool anyOffer = !specialRechargeChangeInfo_.empty();
    // With no offer flags at all both offers stay locked, and the band is hidden below because
    // nothing sets `bandNeeded`.
    canBuySpecial_[0] = canBuySpecial_[1] = anyOffer;
    for (int position = 1; position <= static_cast<int>(specialRechargeChangeInfo_.size()); ++position) {
        const bool bought = specialRechargeChangeInfo_[position - 1]["flag"] == kBought;
        find(fmt::format("Panel_specialItem/Panel_{}/Panel_black", position)).setVisible(bought);
        if (bought) {
            canBuySpecial_[position - 1] = false;
        } else {
            bandNeeded = true;
        }
    }
    Node& band = find("Panel_specialItem");
    band.setVisible(bandNeeded);
    Node& scroll = find("ScrollView_grid");
    // Computed from the layout's height, not the present one, so repeated replies do not add the
    // band's height again. A grid of 400 with a band of 150 becomes 550 while the band is hidden
    // and returns to 400 when it shows.
    scroll.setContentSize(
        {scroll.getContentSize().width, gridHeight_ + (bandNeeded ? 0 : band.getContentSize().height)});
    updateVipInfo();
}

void RechargeViewNew::onClickRecharge(int position) {
    if (position < 1 || position > kSpecialOffers || !canBuySpecial_[position - 1]) return;
    const Json entry = specialRechargeChangeInfo_[position - 1];
    if (entry.absent()) return;
    if (entry["flag"] == kBought) return showTip("该物品已购买");
    // The flag entry names its product by "idx"; without a matching record nothing is bought and
    // the offer is not locked.
    const Json record = specialRechargeBaseInfo_.findBy("idx", entry["idx"]);
    if (record.absent()) return;
    buy(record);
    canBuySpecial_[position - 1] = false;
    onceSchedule_.cancel();
    // One timer serves both offers, and a new click restarts it. If the first is clicked at 0 s
    // and the second at 20 s, both are freed at 50 s.
    onceSchedule_ = after(kSpecialLockSeconds, guarded(&RechargeViewNew::freeSpecialLocks));
}

void RechargeViewNew::freeSpecialLocks() {
    // Also unlocks an offer already bought; `onClickRecharge` still refuses that one by its flag.
    canBuySpecial_[0] = canBuySpecial_[1] = true;
}

void RechargeViewNew::clickGridProduct(int position) const {
    // Until a purchase state has arrived the click does nothing, as it is not yet known what was
    // bought.
    if (!flagTb_) return;
    const auto entry = flagTb_->find(position);
    const auto cell = grid_.find(position);
    if (entry == flagTb_->end() || cell == grid_.end()) return;
    if (entry->second["flag"] == kBought) return showTip("该物品已购买");
    buy(cell->second.record);
}

void RechargeViewNew::buy(const Json& record) const {
    IAPManagerModel::getInstance().doAction_buy(record["needrmb"].asReal(), record["itemid"].asInt());
}

void RechargeViewNew::updateVipInfo() {
    Node& block = find("Node_VIPInfo");
    if (ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_VIP)) return block.setVisible(false);
    const int level = MainPlayerModel::getInstance().getVipLevel();
    block.find<Label>("label_curLv").setNumber(level);
    auto& need = block.find<Label>("text_needRecharge");
    auto& bar = block.find<ProgressBar>("LoadingBar_1");
    if (level >= kTopVipLevel) {
        need.setVisible(false);
        block.find<Label>("label_nextLv").setNumber(kTopVipLevel);
        // At the top level the bar is filled only once a state is known; until then it keeps its
        // earlier look.
        if (state_.present()) bar.setPercent(100);
        return;
    }
    block.find<Label>("label_nextLv").setNumber(level + 1);
    need.setVisible(true);
    // Before the first state a fixed amount stands in, and the bar is left alone.
    const std::string amount = state_.present() ? yuan(state_["needrecharge"]) : "200元";
    Label_setColorString(need, {{"再充值", GameColorDefine::White},
                                {amount, GameColorDefine::Green_1},
                                {"可成为", GameColorDefine::White},
                                {fmt::format("皇族特权{}", level + 1), kNextLevelColor}});
    if (state_.present()) {
        const double next = state_["nextviprecharge"].asReal();
        // "needrecharge" is what is still missing and "nextviprecharge" the whole sum. With 200
        // missing of 500, the bar shows 300 of 500, which is 60 percent.
        bar.setPercent(percentOf(next - state_["needrecharge"].asReal(), next));
    }
}
